// The plain-text editor with long lines: held in pieces that wrap as Qt wraps a line, read
// back, copied and edited as one line.
#include "qt/long_line_edit.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextBlock>

#include "user_input.h"
#include "visual_lines.h"

namespace pw::test {
namespace {

constexpr qsizetype kPiece = LongLineEdit::kPieceLength;

QString Repeated(const QString& unit, qsizetype length) {
  QString text;
  while (text.size() < length) text += unit;
  return text.left(length);
}

class LongLineEditTest : public testing::Test {
 protected:
  LongLineEditTest() {
    edit.setFont(QFont("DejaVu Sans Mono", 10));
    edit.resize(300, 200);
    edit.show();
  }

  LongLineEdit edit;
};

TEST_F(LongLineEditTest, ReadsBackEveryShapeOfTextAsGiven) {
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"an unbroken line", Repeated("abcdefghij", 3 * kPiece + 5)},
      {"a line of words", Repeated("lorem ipsum dolor sit amet ", 3 * kPiece)},
      {"kana", Repeated(QString::fromUtf8("かなカナ"), 2 * kPiece + 1)},
      {"surrogate pairs", Repeated(QString::fromUtf8("😀"), 2 * kPiece + 1)},
      {"letters with marks", Repeated(QString::fromUtf8("e\u0301\u0302"), 2 * kPiece + 1)},
      {"long lines among short ones", "a\n" + Repeated("xy", 2 * kPiece) + "\n\nb\n"},
      {"short lines only", "a\nb"},
  };
  for (const auto& c : cases) {
    edit.SetText(c.text);
    EXPECT_EQ(edit.Text(), c.text) << c.name;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
      ASSERT_LE(block.length() - 1, kPiece) << c.name;
      const QString text = block.text();
      if (text.isEmpty()) continue;
      EXPECT_FALSE(text.front().isLowSurrogate() || text.front().isMark()) << c.name;
    }
  }
}

TEST_F(LongLineEditTest, AnUnbrokenLineBreaksAtTheEdge) {
  edit.SetText(Repeated("abcdefghij", 3 * kPiece + 5));
  EXPECT_TRUE(LinesFullToTheEdge(edit));
  EXPECT_EQ(edit.document()->blockCount(), 4);
  EXPECT_GT(VisualLines(edit).size(), 4u * 3);
}

TEST_F(LongLineEditTest, ALineOfWordsBreaksAtSpaces) {
  const QString text = Repeated("lorem ipsum dolor sit amet ", 2 * kPiece + 100);
  edit.SetText(text);
  const QFontMetricsF metrics(edit.font());
  const std::vector<VisualLine> lines = VisualLines(edit);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const VisualLine& line = lines[i];
    EXPECT_LE(line.width, line.lineWidth);
    EXPECT_TRUE(line.text.endsWith(u' ')) << line.text.toStdString();
    if (line.lastOfBlock) continue;
    const QString nextWord = lines[i + 1].text.section(u' ', 0, 0);
    EXPECT_GT(line.width + metrics.horizontalAdvance(u' ' + nextWord), line.lineWidth);
  }
}

// Typing, a line break typed and undone, an edit before the joints, a format change over
// them: the text reads back as the same edits on one line give it.
TEST_F(LongLineEditTest, EditsReadBackAsOnOneLine) {
  QString text = Repeated("abcdefghij", 3 * kPiece);
  edit.SetText(text);
  edit.moveCursor(QTextCursor::End);
  Type(&edit, "xy");
  text += "xy";
  EXPECT_EQ(edit.Text(), text);

  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(100);
  edit.setTextCursor(cursor);
  PressKey(&edit, Qt::Key_Return, Qt::NoModifier, "\r");
  EXPECT_EQ(edit.Text(), QString(text).insert(100, u'\n'));
  edit.undo();
  EXPECT_EQ(edit.Text(), text);
  edit.redo();
  edit.undo();
  EXPECT_EQ(edit.Text(), text);

  cursor.setPosition(kPiece + 3);  // past the first joint
  edit.setTextCursor(cursor);
  PressKey(&edit, Qt::Key_Backspace);
  text.remove(kPiece + 1, 1);
  EXPECT_EQ(edit.Text(), text);

  // Where two pieces meet, Backspace and Delete remove the character beyond the joint.
  const int blocks = edit.document()->blockCount();
  cursor.setPosition(kPiece + 1);  // the start of the second piece
  edit.setTextCursor(cursor);
  PressKey(&edit, Qt::Key_Backspace);
  text.remove(kPiece - 1, 1);
  EXPECT_EQ(edit.Text(), text);
  cursor.setPosition(kPiece - 1);  // the end of the first piece
  edit.setTextCursor(cursor);
  PressKey(&edit, Qt::Key_Delete);
  text.remove(kPiece - 1, 1);
  EXPECT_EQ(edit.Text(), text);
  EXPECT_EQ(edit.document()->blockCount(), blocks);

  cursor.select(QTextCursor::Document);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
  EXPECT_EQ(edit.Text(), text);
}

// Each press of an arrow moves over one character, also where two pieces meet; Shift takes
// the one character into the selection.
TEST_F(LongLineEditTest, ArrowsPassOverAJointAsOverNoCharacter) {
  const QString text = Repeated("abcdefghij", 2 * kPiece);
  edit.SetText(text);
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(kPiece - 1);  // before the first piece's last character
  edit.setTextCursor(cursor);
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int position;
  } presses[] = {
      {Qt::Key_Right, Qt::NoModifier, kPiece + 1},  // the start of the second piece
      {Qt::Key_Right, Qt::NoModifier, kPiece + 2},
      {Qt::Key_Left, Qt::NoModifier, kPiece + 1},
      {Qt::Key_Left, Qt::NoModifier, kPiece - 1},
      {Qt::Key_Right, Qt::ShiftModifier, kPiece + 1},
  };
  for (const auto& press : presses) {
    PressKey(&edit, press.key, press.modifiers);
    EXPECT_EQ(edit.textCursor().position(), press.position) << press.key << " " << press.position;
  }
  edit.copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text.mid(kPiece - 1, 1));
}

TEST_F(LongLineEditTest, TheClipboardTakesAndGivesOneLine) {
  const QString text = Repeated("abcdefghij", 2 * kPiece);
  edit.SetText(text);
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(kPiece - 5);
  cursor.setPosition(kPiece + 6, QTextCursor::KeepAnchor);  // over the joint
  edit.setTextCursor(cursor);
  edit.copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text.mid(kPiece - 5, 10));
  edit.cut();
  EXPECT_EQ(edit.Text(), QString(text).remove(kPiece - 5, 10));
  edit.undo();
  EXPECT_EQ(edit.Text(), text);
  edit.redo();
  EXPECT_EQ(edit.Text(), QString(text).remove(kPiece - 5, 10));
  edit.undo();
  EXPECT_EQ(edit.Text(), text);

  edit.SetText("[]");
  cursor.setPosition(1);
  edit.setTextCursor(cursor);
  QGuiApplication::clipboard()->setText(text);
  edit.paste();
  EXPECT_EQ(edit.Text(), "[" + text + "]");
  EXPECT_EQ(edit.document()->blockCount(), 2);  // the line pasted in two pieces
  edit.undo();
  EXPECT_EQ(edit.Text(), "[]");
}

}  // namespace
}  // namespace pw::test
