// Edits and the memo: change events, code page 932 texts, line breaks, clipboard, loading
// a file.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <fcntl.h>
#include <unistd.h>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstring>

#include "qt/cp932.h"
#include "test_folder.h"
#include "user_input.h"
#include "vcl/forms.h"
#include "vcl/qt/widgets.h"
#include "visual_lines.h"

using pw::vcl::QtEditor;
using pw::vcl::QtLineEdit;

namespace {

// Works a TEdit and a TMemo from two sides, through the VCL calls a program makes and through the
// Qt widget that takes the user's keys, and compares what each side then holds. Sjis turns the
// UTF-8 literals into the code page 932 bytes that Text is compared with. EditTest logs the text
// at each OnChange, so a test that needs a starting text clears the log after writing it; MemoTest
// writes files into a test folder and loads them.
AnsiString Sjis(const char* utf8) { return pw::cp932::FromUnicode(QString::fromUtf8(utf8)); }

// Members are initialised in the order they are declared, so the form must stay above the edit
// that is made from it.
class EditTest : public testing::Test {
 protected:
  EditTest() {
    edit->OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, edit);
      changes.push_back(edit->Text());  // the change is complete when the event comes
    };
  }
  ~EditTest() override { form->Free(); }

  TForm* form = new TForm(nullptr);
  TEdit* edit = NewControl<TEdit>(form, form, 0, 0, 100, 20);
  std::vector<AnsiString> changes;
};

// The second "16" equals the text and is silent, while "" differs and counts. "7" is written while
// read-only and "8" while disabled, and both are logged: those states do not hold back the
// program, and switching them adds no entry.
TEST_F(EditTest, WritingRaisesChangeAtOnceOnlyForADifferentText) {
  edit->SetText("16");
  edit->SetText("16");
  edit->SetText("");
  edit->SetReadOnly(true);
  edit->SetText("7");
  edit->SetEnabled(false);
  edit->SetText("8");
  edit->SetReadOnly(false);
  edit->SetEnabled(true);
  EXPECT_EQ(changes, (std::vector<AnsiString>{"16", "", "7", "8"}));
}

// From "16" with the caret at the end, typing gives "16a", two backspaces give "16" and "1", and
// the paste over the whole text gives "42" in one event, with no empty text logged in between.
TEST_F(EditTest, EachUserEditRaisesChangeOnceAfterIt) {
  form->Show();
  edit->SetText("16");
  changes.clear();
  QLineEdit* line = QtLineEdit(*edit);
  line->end(false);
  pw::test::Type(line, "a");
  pw::test::PressKey(line, Qt::Key_Backspace);
  pw::test::PressKey(line, Qt::Key_Backspace);
  QGuiApplication::clipboard()->setText("42");
  line->selectAll();
  pw::test::PressCtrl(line, 'V');
  line->selectAll();
  pw::test::PressCtrl(line, 'X');
  EXPECT_EQ(changes, (std::vector<AnsiString>{"16a", "16", "1", "42", ""}));
}

TEST_F(EditTest, AWriteInsideTheChangeEventNestsAndEndsWithTheLastText) {
  // A handler that puts the previous text back when the new one is no number.
  AnsiString previous = "16";
  edit->SetText("16");
  changes.clear();
  edit->OnChange = [&](TObject*) {
    changes.push_back(edit->Text());
    // StrToIntDef gives -1 for "16a", so SetText runs this handler again before it returns; the
    // inner call reads "16" and takes the other branch, which ends the nesting.
    if (StrToIntDef(edit->Text(), -1) < 0)
      edit->SetText(previous);
    else
      previous = edit->Text();
  };
  form->Show();
  QtLineEdit(*edit)->end(false);
  pw::test::Type(QtLineEdit(*edit), "a");
  EXPECT_EQ(edit->Text(), "16");
  EXPECT_EQ(changes, (std::vector<AnsiString>{"16a", "16"}));
}

TEST_F(EditTest, TextIsCodePage932) {
  edit->SetText(Sjis("出力"));
  EXPECT_EQ(QtLineEdit(*edit)->text(), QString::fromUtf8("出力"));
  EXPECT_EQ(edit->Text(), Sjis("出力"));
}

class MemoTest : public testing::Test, protected pw::test::TestFolder<std::string> {
 protected:
  ~MemoTest() override { form->Free(); }

  AnsiString Load(const std::string& bytes) {
    memo->Lines.LoadFromFile(WriteFile("text.txt", bytes));
    return memo->Text();
  }

  TForm* form = new TForm(nullptr);
  TMemo* memo = NewControl<TMemo>(form, form, 0, 0, 200, 100);
};

TEST_F(MemoTest, TextReadsWithCrLfAndInCodePage932) {
  memo->SetText(Sjis("一行目\r\n二行目"));
  EXPECT_EQ(QtEditor(*memo)->toPlainText(), QString::fromUtf8("一行目\n二行目"));
  EXPECT_EQ(memo->Text(), Sjis("一行目\r\n二行目"));
  memo->Clear();
  EXPECT_EQ(memo->Text(), "");
}

// A CR directly followed by LF is one break, but in LF CR each stands alone and gives its own.
// Breaks are sought between code page 932 characters, not bytes, so the LF after a lead byte is no
// break.
TEST_F(MemoTest, LoadingMakesEveryLineBreakCrLf) {
  const std::string lead = "\x82";  // a lead byte of code page 932
  const struct {
    const char* name;
    std::string file, text;
  } cases[] = {
      {"LF only", "a\nb\n", "a\r\nb\r\n"},
      {"CR only", "a\rb\r", "a\r\nb\r\n"},
      {"CR LF kept", "a\r\nb", "a\r\nb"},
      {"LF CR gives two breaks", "a\n\rb", "a\r\n\r\nb"},
      {"no break added at the end", "ab", "ab"},
      {"an empty file", "", ""},
      {"Shift-JIS bytes unchanged", Sjis("あい\nう"), Sjis("あい\r\nう")},
      {"a lead byte takes the LF after it", "a" + lead + "\nb",
       "a" + Sjis("・") + "b"},  // 82 0A is one character, with no glyph in the code page
  };
  // One memo takes all the cases, so the empty file also proves that the "ab" loaded before it is
  // gone.
  for (const auto& c : cases) EXPECT_EQ(Load(c.file), c.text) << c.name;
}

TEST_F(MemoTest, FailedLoadRaisesNamingTheFileAndKeepsTheText) {
  memo->SetText("kept");
  const std::string missing = dir.filePath("missing.txt").toStdString();
  const std::string folder = dir.path().toStdString();
  for (const std::string& path : {missing, folder}) {
    try {
      memo->Lines.LoadFromFile(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const EFOpenError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    EXPECT_EQ(memo->Text(), "kept");
  }
}

// A pipe with no writer would block the open, a device would be read without end, and a
// socket cannot be opened: each fails at once, in the memo and in the string list alike.
TEST_F(MemoTest, WhatIsNoRegularFileFailsAtOnce) {
  const std::string fifo = dir.filePath("fifo").toStdString();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string socketPath = dir.filePath("socket").toStdString();
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The array must also hold the closing zero that strcpy adds, hence less than and not equal.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  memo->SetText("kept");
  for (const std::string& path : {fifo, std::string("/dev/zero"), socketPath}) {
    try {
      memo->Lines.LoadFromFile(path);
      ADD_FAILURE() << path << " loaded";
    } catch (const EFOpenError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    TStringList lines;
    EXPECT_THROW(lines.LoadFromFile(path), EFOpenError) << path;
    EXPECT_EQ(memo->Text(), "kept");
  }
  ::close(sock);
}

TEST_F(MemoTest, AFileLockedForWritingElsewhereIsNotRead) {
  Load("first");
  const int fd = ::open(dir.filePath("text.txt").toLocal8Bit().constData(), O_RDWR);
  ASSERT_GE(fd, 0);
  // An flock lock belongs to the open file description, so the memo's own open of the file meets
  // it as a foreign lock although both are in one process.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  const std::string path = dir.filePath("text.txt").toStdString();
  try {
    memo->Lines.LoadFromFile(path);
    ADD_FAILURE() << "loaded";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + path + "\". It is being written by another program");
  }
  ::close(fd);
  EXPECT_EQ(Load("second"), "second");
}

TEST_F(MemoTest, AnUnbrokenLineLoadsWrappedAtTheWidthAndTakesTyping) {
  std::string line;
  while (line.size() < 50000) line += "abcdefghij";
  form->Show();
  EXPECT_EQ(Load(line), line);
  QPlainTextEdit* editor = QtEditor(*memo);
  EXPECT_TRUE(pw::test::LinesFullToTheEdge(*editor));
  // 50000 / 50 is 1000: more visual lines than that means fewer than 50 characters a line on
  // average in the 200 pixel wide memo.
  EXPECT_GT(pw::test::VisualLines(*editor).size(), line.size() / 50);
  editor->moveCursor(QTextCursor::End);
  pw::test::Type(editor, "xyz");
  EXPECT_EQ(memo->Text(), line + "xyz");
  EXPECT_TRUE(pw::test::LinesFullToTheEdge(*editor));
  EXPECT_TRUE(pw::test::VisualLines(*editor).back().text.endsWith("xyz"));
}

TEST_F(MemoTest, ClipboardCommandsActOnTheSelection) {
  memo->SetText("one two");
  QTextCursor cursor = QtEditor(*memo)->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(3, QTextCursor::KeepAnchor);
  // textCursor gives a copy, so the selection from 0 to 3, "one", takes effect only when the
  // cursor is set back.
  QtEditor(*memo)->setTextCursor(cursor);
  memo->CopyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "one");
  memo->CutToClipboard();
  EXPECT_EQ(memo->Text(), " two");
  QGuiApplication::clipboard()->setText(QString::fromUtf8("三"));
  memo->PasteFromClipboard();
  EXPECT_EQ(memo->Text(), Sjis("三 two"));
}

}  // namespace
