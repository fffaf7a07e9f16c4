// The multi-line plain-text editor both stand-ins show. Qt lays out a line as one block, and
// its wrap at a word boundary, else anywhere, looks for the end of a run without a break
// again for every visual line: a long unbroken run costs the square of its length, and every
// key typed into a long line lays out the whole line again. So a line longer than
// kPieceLength characters is held as pieces of at most that length, each a block of its own,
// cut after a space where the piece's second half has one. The joints between the pieces
// are no line breaks: the text read back, the clipboard and a drag leave them out, and they
// follow every edit. Each piece wraps as Qt wraps a line; a piece's last visual line can end
// short of the width.
#pragma once

#include <QPlainTextEdit>
#include <vector>

namespace pw {

class LongLineEdit : public QPlainTextEdit {
 public:
  static constexpr qsizetype kPieceLength = 2048;

  LongLineEdit();

  // Replaces the whole text, as setPlainText does, its long lines cut into pieces.
  void SetText(const QString& text);
  // The whole text as toPlainText gives it, without the joints.
  QString Text() const;

 protected:
  // Backspace just after a joint and Delete just before one remove the character beyond it;
  // Left and Right pass over a joint as over no character.
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void Follow(int from, int removed, int added);
  bool IsJoint(int position) const;
  // The text from the document position from on, without the joints.
  QString WithoutJoints(QString text, int from) const;

  // The document positions of the block separators that join two pieces, ascending.
  std::vector<int> joints_;
  // The joints removed with a range of text, for the undo that puts the text back: the undo
  // state before the removal, where the range started, its length, the joints in it.
  struct RemovedJoints {
    int undoState, from, length;
    std::vector<int> offsets;
  };
  std::vector<RemovedJoints> removed_;
  int undoState_ = 0;  // the undo state after the last change
};

}  // namespace pw
