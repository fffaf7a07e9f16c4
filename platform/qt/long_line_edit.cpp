#include "qt/long_line_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

namespace pw {
namespace {

// Where the piece that starts at start ends in a line that ends at end: after the last space
// of its second half, else at kPieceLength characters, moved back so that a surrogate pair
// or a character and its marks stay together.
qsizetype PieceEnd(const QString& text, qsizetype start, qsizetype end) {
  const qsizetype limit = start + LongLineEdit::kPieceLength;
  if (end <= limit) return end;
  for (qsizetype i = limit; i > start + LongLineEdit::kPieceLength / 2; --i)
    if (text[i - 1].isSpace()) return i;
  qsizetype cut = limit;
  while (cut > start + 1 && (text[cut - 1].isHighSurrogate() || text[cut].isMark())) --cut;
  return cut;
}

bool IsLineEnd(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

bool HasLongLine(const QString& text) {
  qsizetype length = 0;
  for (const QChar c : text) {
    length = IsLineEnd(c) ? 0 : length + 1;
    if (length > LongLineEdit::kPieceLength) return true;
  }
  return false;
}

// The text as the document holds it, one character for each line break, with a line break
// inserted at each joint; the joints' positions, counted from offset, are added to joints. A
// text without a long line comes back as it is.
QString Pieces(QString text, int offset, std::vector<int>& joints) {
  if (!HasLongLine(text)) return text;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QString cut;
  cut.reserve(text.size() + text.size() / LongLineEdit::kPieceLength + 1);
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype lineEnd = start;
    while (lineEnd < text.size() && !IsLineEnd(text[lineEnd])) ++lineEnd;
    for (;;) {
      const qsizetype end = PieceEnd(text, start, lineEnd);
      cut.append(QStringView(text).sliced(start, end - start));
      start = end;
      if (end == lineEnd) break;
      joints.push_back(offset + static_cast<int>(cut.size()));
      cut.append(u'\n');
    }
    if (lineEnd < text.size()) cut.append(text[start++]);
  }
  return cut;
}

}  // namespace

LongLineEdit::LongLineEdit() {
  connect(document(), &QTextDocument::contentsChange, this, &LongLineEdit::Follow);
}

void LongLineEdit::SetText(const QString& text) {
  std::vector<int> joints;
  setPlainText(Pieces(text, 0, joints));
  joints_ = std::move(joints);
  removed_.clear();
  undoState_ = 0;
}

QString LongLineEdit::Text() const { return WithoutJoints(toPlainText(), 0); }

QString LongLineEdit::WithoutJoints(QString text, int from) const {
  auto joint = std::lower_bound(joints_.begin(), joints_.end(), from);
  if (joint == joints_.end() || *joint - from >= text.size()) return text;
  QChar* data = text.data();
  qsizetype read = 0, write = 0;
  for (; joint != joints_.end() && *joint - from < text.size(); ++joint) {
    const qsizetype at = *joint - from;
    std::copy(data + read, data + at, data + write);
    write += at - read;
    read = at + 1;
  }
  std::copy(data + read, data + text.size(), data + write);
  text.truncate(write + text.size() - read);
  return text;
}

// Joints inside a removed range go with it; those after it move. A change that removes as
// many characters as it adds may be a change of format only: a joint it covers stays when
// a block separator is still there. The joints a change removes come back with the undo that
// puts its text back: the change that brings the document back to the undo state before it,
// adding as many characters at the same place.
void LongLineEdit::Follow(int from, int removed, int added) {
  const int undoState = document()->availableUndoSteps();
  const auto first = std::lower_bound(joints_.begin(), joints_.end(), from);
  const auto last = std::lower_bound(first, joints_.end(), from + removed);
  if (removed == added) {
    joints_.erase(std::remove_if(first, last,
                                 [this](int joint) {
                                   return document()->characterAt(joint) !=
                                          QChar::ParagraphSeparator;
                                 }),
                  last);
  } else {
    if (first != last) {
      RemovedJoints gone{undoState_, from, removed, {}};
      for (auto joint = first; joint != last; ++joint) gone.offsets.push_back(*joint - from);
      removed_.push_back(std::move(gone));
    }
    for (auto moved = joints_.erase(first, last); moved != joints_.end(); ++moved)
      *moved += added - removed;
    const auto undone = std::find_if(removed_.begin(), removed_.end(), [&](const auto& gone) {
      return gone.undoState == undoState && gone.from == from && gone.length == added;
    });
    if (undone != removed_.end()) {
      for (const int offset : undone->offsets)
        if (document()->characterAt(from + offset) == QChar::ParagraphSeparator)
          joints_.insert(std::lower_bound(joints_.begin(), joints_.end(), from + offset),
                         from + offset);
      removed_.erase(undone);
    }
  }
  undoState_ = undoState;
}

bool LongLineEdit::IsJoint(int position) const {
  return std::binary_search(joints_.begin(), joints_.end(), position);
}

void LongLineEdit::keyPressEvent(QKeyEvent* event) {
  QTextCursor cursor = textCursor();
  const int at = cursor.position();
  if (!cursor.hasSelection() && event->modifiers() == Qt::NoModifier) {
    if (event->key() == Qt::Key_Backspace && IsJoint(at - 1)) cursor.setPosition(at - 1);
    if (event->key() == Qt::Key_Delete && IsJoint(at)) cursor.setPosition(at + 1);
    if (cursor.position() != at) setTextCursor(cursor);
  }
  QPlainTextEdit::keyPressEvent(event);
  // A joint's two sides are one place in the line: a move by one character that stops on
  // the end of a piece goes on to the start of the next one, or back before the end's
  // character, so that each arrow press moves the cursor over one character.
  const bool left = event->matches(QKeySequence::MoveToPreviousChar) ||
                    event->matches(QKeySequence::SelectPreviousChar);
  const bool right = event->matches(QKeySequence::MoveToNextChar) ||
                     event->matches(QKeySequence::SelectNextChar);
  cursor = textCursor();
  if ((left || right) && IsJoint(cursor.position())) {
    const auto mode = event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor
                                                             : QTextCursor::MoveAnchor;
    cursor.movePosition(left ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter, mode);
    setTextCursor(cursor);
  }
}

QMimeData* LongLineEdit::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto* data = new QMimeData;
  data->setText(WithoutJoints(cursor.selection().toPlainText(), cursor.selectionStart()));
  return data;
}

// Pasted or dropped text gets its long lines cut as a loaded text does, in one step to undo.
void LongLineEdit::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText() || !HasLongLine(source->text())) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QTextCursor cursor = textCursor();
  std::vector<int> joints;
  const QString text = Pieces(source->text(), cursor.selectionStart(), joints);
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  cursor.insertText(text);
  cursor.endEditBlock();  // the document's change reaches Follow here
  setTextCursor(cursor);
  ensureCursorVisible();
  joints_.insert(std::lower_bound(joints_.begin(), joints_.end(), joints.front()), joints.begin(),
                 joints.end());
}

}  // namespace pw
