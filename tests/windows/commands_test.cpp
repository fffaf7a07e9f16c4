// The main window's commands, each with its dialog confirmed, cancelled and failing: text
// files, dropped files, backgrounds, sizes, the page font, the folder chooser, the editor
// commands and their shortcuts.
#include <sys/stat.h>

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "main_window_fixture.h"
#include "user_input.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtClientWidget;
using pw::vcl::QtEditor;
using pw::vcl::QtImage;
using pw::vcl::QtLineEdit;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using Commands = MainWindowTest;

// Gives the main window's commands through menu items, shortcuts, buttons and dropped files, and
// checks the editor's text, the settings and the page shown. Replies are queued in dialogs before
// the action that opens a dialog, and dialogs.shown and Messages are read afterwards. Previews
// tells whether the action passed to it led to a preview, and PageOf gives the page to compare
// with. Backgrounds, FolderButton and EditorCommands each add a starting state of their own to the
// shared fixture.
constexpr char kTextFilter[] = "open text files |*.*";
// An open dialog is recognised in dialogs.shown by its filter, so both texts have to match the
// window's exactly.
constexpr char kJpegFilter[] = "open JPEG files (*.jpg)|*.JPG";

TEST_F(Commands, OpenTextfileLoadsWithCrLfAndPreviews) {
  const std::string file = WriteFile("a.txt", "first\nsecond\n");
  dialogs.OpenFile(file);
  EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->OpenTextfile1)); }));
  EXPECT_EQ(window->Notebook->Text(), "first\r\nsecond\r\n");
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{kTextFilter});
  EXPECT_EQ(Preview(), PageOf("first\r\nsecond\r\n", 1));
}

// The preview follows the command and not the answer: nothing was loaded, yet the page is drawn
// again.
TEST_F(Commands, OpenTextfileCancelledKeepsTheTextAndStillPreviews) {
  dialogs.CancelOpenFile();
  EXPECT_TRUE(Previews([&] { window->OpenTextfile1Click(window); }));
  EXPECT_EQ(window->Notebook->Text(), "Put your text.");
}

// A memo that fails to load keeps its text, so emptying the editor is the window's own doing, and
// the preview then shows an empty page.
TEST_F(Commands, OpenTextfileOfAMissingFileEmptiesTheEditorWithAMessage) {
  dialogs.OpenFile(Path("missing.txt"));
  EXPECT_TRUE(Previews([&] { window->OpenTextfile1Click(window); }));
  EXPECT_EQ(window->Notebook->Text(), "");
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"TextFile read Error."});
  EXPECT_EQ(Preview(), PageOf("", 1));
}

TEST_F(Commands, DroppedFilesLoadTheFirstOnlyWithoutAPreview) {
  const std::string first = WriteFile("first.txt", "one\rtwo");
  const std::string second = WriteFile("second.txt", "other");
  window->PreviewButtonClick(window);
  // Drawn from the old text just before the drop, so an equal image afterwards shows that the new
  // text was not drawn.
  const QImage before = Preview();
  EXPECT_FALSE(Previews([&] {
    EXPECT_TRUE(DropFiles(QtWidget(*window->Notebook), {first, second}));
  }));
  EXPECT_EQ(window->Notebook->Text(), "one\r\ntwo");
  EXPECT_EQ(Preview(), before);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(Commands, OpenTextfileOfAPipeOrADeviceFailsAtOnceWithAMessage) {
  // Neither may block the window: a pipe with no writer, a device that never ends.
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& file : {fifo, std::string("/dev/zero")}) {
    window->Notebook->SetText("before");
    dialogs.OpenFile(file);
    EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->OpenTextfile1)); }));
    EXPECT_EQ(window->Notebook->Text(), "") << file;
  }
  // One message for each of the two files, with nothing else reported in between.
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>(2, "TextFile read Error."));
}

TEST_F(Commands, DroppedFolderPipeDeviceOrTooLongNameEmptiesTheEditorWithAMessage) {
  // A file whose full name is 255 characters: it arrives cut to 254 and is not found.
  const std::string prefix = dir.path().toStdString() + "/";
  // The prefix counts towards the 255: with a folder path of 20 characters including the slash,
  // the name gets 235 letters. The file does exist, so only the cut name can make the load fail.
  const std::string longName = WriteFile(std::string(255 - prefix.size(), 'n'), "text");
  ASSERT_EQ(longName.size(), 255u);
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& dropped :
       {dir.path().toStdString(), longName, fifo, std::string("/dev/zero")}) {
    window->Notebook->SetText("before");
    // Puts "before" on the page, so that the emptied editor and the unchanged preview can be told
    // apart.
    window->PreviewButtonClick(window);
    const QImage before = Preview();
    // The drop lands on the folder field, yet it is the editor that loads the file; the field does
    // not take the path for itself.
    EXPECT_TRUE(DropFiles(QtWidget(*window->EditOutputDir), {dropped}));
    EXPECT_EQ(window->Notebook->Text(), "") << dropped;
    EXPECT_EQ(Preview(), before) << "the preview still shows the page it showed";
  }
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>(4, "TextFile read Error."));
}

// The 40 lines fill three pages, and all three are still written after the drop, so the run works
// on the text it had when it began.
TEST_F(Commands, FileDroppedDuringARunReplacesTheTextButNotTheRun) {
  window->Notebook->SetText(Lines(40));
  UserClick(window->Button1);
  EXPECT_TRUE(DropFiles(QtClientWidget(*window), {WriteFile("short.txt", "short")}));
  EXPECT_EQ(window->Notebook->Text(), "short");
  // The timer is enabled for as long as the run lasts. RunUntil keeps the event loop going for it
  // and gives up after five seconds, which ends the test here.
  ASSERT_TRUE(RunUntil([&] { return !window->Timer1->Enabled(); }));
  EXPECT_EQ(PageFiles(), (QStringList{"book001.jpg", "book002.jpg", "book003.jpg"}));
}

class Backgrounds : public MainWindowTest {
 protected:
  Backgrounds() { WriteJpeg(Path("blue.jpg"), 480, 272, Qt::blue); }

  void Load(const std::string& file) {
    dialogs.OpenFile(file);
    EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->OpenBackground1)); }));
  }
  // JPEG compression shifts colours a little, so blue is accepted within limits and not as exactly
  // 0, 0, 255.
  bool Blue(QPoint at) const {
    const QColor c = Preview().pixelColor(at);
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
  }
};

TEST_F(Backgrounds, LoadedJpegIsDrawnOnEveryPage) {
  Load(Path("blue.jpg"));
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{kJpegFilter});
  EXPECT_TRUE(Blue({400, 200}));
  ASSERT_NE(window->backbitmap, nullptr);
  EXPECT_EQ(window->backbitmap->Width(), 480);
}

// A good picture is loaded first, to show that a failed load replaces it. The result is a white
// bitmap and not a null one, which is what purging leaves.
TEST_F(Backgrounds, NotAJpegGivesAMessageAndAWhiteBackground) {
  Load(Path("blue.jpg"));
  Load(WriteFile("not.jpg", "plain text"));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Background JPEG read Error."});
  ASSERT_NE(window->backbitmap, nullptr);
  EXPECT_TRUE(AllWhite(QtImage(*window->backbitmap), QtImage(*window->backbitmap).rect()));
  EXPECT_FALSE(Blue({400, 200}));
}

TEST_F(Backgrounds, CancelledKeepsTheBackgroundAndStillPreviews) {
  Load(Path("blue.jpg"));
  dialogs.CancelOpenFile();
  EXPECT_TRUE(Previews([&] { window->OpenBackground1Click(window); }));
  EXPECT_TRUE(Blue({400, 200}));
}

// The picture is 480 x 272 and the page 240 x 320: the right half is cut off, and rows 272 to 319,
// 48 of them, stay white. The bitmap itself is not resized.
TEST_F(Backgrounds, KeepsItsSizeAndIsCutOrLeftWhiteOnAnotherPage) {
  Load(Path("blue.jpg"));
  window->QVGAV1Click(window);
  EXPECT_EQ(Preview().size(), QSize(240, 320));
  EXPECT_TRUE(Blue({230, 260}));
  EXPECT_TRUE(AllWhite(Preview(), QRect(0, 272, 240, 48)));
  EXPECT_EQ(window->backbitmap->Height(), 272);
}

// The white area starts 10 pixels beyond the picture's edges and reaches the page's corner, 110 +
// 370 = 480 and 60 + 212 = 272.
TEST_F(Backgrounds, SmallerJpegLeavesTheRestWhite) {
  WriteJpeg(Path("small.jpg"), 100, 50, Qt::blue);
  Load(Path("small.jpg"));
  EXPECT_TRUE(Blue({90, 40}));
  EXPECT_TRUE(AllWhite(Preview(), QRect(110, 60, 370, 212)));
}

TEST_F(Backgrounds, PurgeDropsItAndPreviewsAlsoWithoutOne) {
  Load(Path("blue.jpg"));
  EXPECT_TRUE(Previews([&] { window->PurgeBackground1Click(window); }));
  EXPECT_EQ(window->backbitmap, nullptr);
  EXPECT_FALSE(Blue({400, 200}));
  // The second purge finds the pointer already null and must still preview.
  EXPECT_TRUE(Previews([&] { window->PurgeBackground1Click(window); }));
}

// PSP1 stands twice in the list: the second time the size is already 480 x 272, and the preview
// has to come all the same.
TEST_F(Commands, SizePresetsSetTheSizeAndTheLabelAndPreviewEvenWhenUnchanged) {
  const struct {
    TMenuItem* item;
    int width, height;
    const char* label;
  } presets[] = {{window->QVGAH1, 320, 240, "320 x 240"},
                 {window->QVGAV1, 240, 320, "240 x 320"},
                 {window->PSP1, 480, 272, "480 x 272"},
                 {window->PSP1, 480, 272, "480 x 272"}};
  for (const auto& p : presets) {
    EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(p.item)); })) << p.label;
    EXPECT_EQ(window->settings.imagewidth, p.width);
    EXPECT_EQ(window->settings.imageheight, p.height);
    EXPECT_EQ(window->LabelImageSize->Caption(), p.label);
    EXPECT_EQ(Preview().size(), QSize(p.width, p.height));
    EXPECT_EQ(window->mainscreen->Width(), p.width);
  }
}

TEST_F(Commands, FontDialogConfirmedMakesItsOwnFontThePageFont) {
  window->Notebook->SetText("Put your text.");
  dialogs.CancelFont();
  EXPECT_FALSE(Previews([&] { EXPECT_TRUE(UserChoose(window->Font1)); }));
  // Null stands for the built-in page font, the one PageOf uses when it is given no font.
  EXPECT_EQ(window->userfont, nullptr);

  dialogs.ChooseFont();  // confirmed without a change
  EXPECT_TRUE(Previews([&] { window->BitBtn1Click(window); }));
  // The page font is the dialog's own font object and not a copy, so it lives as long as the
  // dialog, and a later change made there reaches the page without another assignment.
  EXPECT_EQ(window->userfont, &window->FontDialog1->Font);
  EXPECT_EQ(window->userfont->Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(window->userfont->Size(), 9);
  EXPECT_EQ(Preview(), PageOf("Put your text.", 1, 480, 272, window->userfont));
  EXPECT_NE(Preview(), PageOf("Put your text.", 1));

  // Both replies are queued at once: the first click takes the size 14, the second is cancelled.
  dialogs.ChooseFont([](TFont& f) { f.SetSize(14); }).CancelFont();
  window->BitBtn1Click(window);
  EXPECT_EQ(window->userfont, &window->FontDialog1->Font);
  EXPECT_EQ(window->userfont->Size(), 14);
  window->BitBtn1Click(window);  // cancelled: the page font stays
  EXPECT_EQ(window->userfont->Size(), 14);
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"font ＭＳ Ｐゴシック", "font ＭＳ Ｐゴシック",
                                      "font ＭＳ Ｐゴシック", "font ＭＳ Ｐゴシック"}));
}

// The current folder belongs to the whole process. The old one is saved before the switch and set
// back in the destructor, before the base class part is destroyed, so later tests do not start in
// this test's folder.
class FolderButton : public MainWindowTest {
 protected:
  FolderButton() : previous(QDir::currentPath()) {
    QDir::setCurrent(dir.path());
    window->EditOutputDir->SetText("before");
  }
  ~FolderButton() override { QDir::setCurrent(previous); }
  // The cast is not checked, so the speed button must stay backed by a QToolButton.
  void Press() { static_cast<QToolButton*>(QtWidget(*window->SpeedButton1))->click(); }
  QString previous;
};

// The same missing folder is chosen twice. Creating it is declined the first time and agreed to
// the second, so declining leads back to the choice. Neither "out" nor "pages" exists, so both
// levels have to be made.
TEST_F(FolderButton, MissingFolderIsAskedForCreatedAndWrittenIntoTheField) {
  const std::string missing = Path("out/pages");
  dialogs.ChooseFolder({missing, missing}).Answer(false).Answer(true);
  EXPECT_FALSE(Previews([&] { Press(); }));
  EXPECT_EQ(window->EditOutputDir->Text(), missing);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(missing)).isDir());
  EXPECT_EQ(dialogs.shown.front(), "folder " + dir.path().toStdString())
      << "opens at the current folder";
  EXPECT_TRUE(dialogs.AllAnswered());
}

// The empty name brings up one error, which the queued answer closes; the cancelled chooser brings
// up none. The field keeps "before" in both cases.
TEST_F(FolderButton, CancelledOrNamelessChangesNothing) {
  dialogs.CancelFolder();
  Press();
  dialogs.ChooseFolder({""}).Answer(true);
  Press();
  EXPECT_EQ(window->EditOutputDir->Text(), "before");
  ASSERT_EQ(dialogs.Errors().size(), 1u);
  EXPECT_NE(dialogs.Errors()[0].find("folder"), std::string::npos);
}

// The editor has "one" selected and the field its whole text, so a command that reaches the wrong
// box shows in the clipboard or in that box's text.
class EditorCommands : public MainWindowTest {
 protected:
  EditorCommands() {
    window->Notebook->SetText("one two");
    QTextCursor cursor = QtEditor(*window->Notebook)->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    QtEditor(*window->Notebook)->setTextCursor(cursor);
    window->EditOutputDir->SetText("folder");
    QtLineEdit(*window->EditOutputDir)->selectAll();
    field = QtLineEdit(*window->EditOutputDir);
  }
  QLineEdit* field;
};

// The keys are sent to the field, yet Ctrl+C copies "one" and not "folder". The cut leaves the
// editor's caret at 0, so the paste goes in front of " two".
TEST_F(EditorCommands, ShortcutsInTheFolderFieldActOnTheEditor) {
  PressCtrl(field, 'C');
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "one");
  PressCtrl(field, 'X');
  EXPECT_EQ(window->Notebook->Text(), " two");
  QGuiApplication::clipboard()->setText("pasted");
  PressCtrl(field, 'V');
  EXPECT_EQ(window->Notebook->Text(), "pasted two");
  EXPECT_EQ(window->EditOutputDir->Text(), "folder");
  dialogs.CancelOpenFile();
  PressCtrl(field, 'O');
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{kTextFilter});
}

// While the run lasts, Ctrl+V is left to the box that has the keys, so "/x" is added to the field
// and the editor stays as it was. The page is still written, although the field's text has
// changed.
TEST_F(EditorCommands, CtrlRStartsARunAndCtrlVDuringItReachesTheField) {
  window->EditOutputDir->SetText(dir.path().toStdString());
  PressCtrl(field, 'R');
  EXPECT_TRUE(window->Timer1->Enabled());
  QGuiApplication::clipboard()->setText("/x");
  // Puts the caret at the end with nothing selected, so that the paste adds to the path and does
  // not replace it.
  field->end(false);
  PressCtrl(field, 'V');
  EXPECT_EQ(window->EditOutputDir->Text(), dir.path().toStdString() + "/x");
  EXPECT_EQ(window->Notebook->Text(), "one two");
  ASSERT_TRUE(RunUntil([&] { return !window->Timer1->Enabled(); }));
  EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"});
}

TEST_F(EditorCommands, EveryCommandIsReachedFromTheKeyboardThroughTheMenuBar) {
  // The key strokes below name no widget, so the window has to be the active one to get them.
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  window->Notebook->SetFocus();
  // F10, then Edit; its first item is Copy, All Clear the fourth.
  EXPECT_TRUE(Previews([&] {
    KeyStroke(Qt::Key_F10);
    KeyStroke(Qt::Key_Right);
    // The first Down opens the menu on Copy, and three more reach All Clear.
    for (int i = 0; i < 4; ++i) KeyStroke(Qt::Key_Down);
    KeyStroke(Qt::Key_Return);
  }));
  EXPECT_EQ(window->Notebook->Text(), "");
  // Leaving the menu must give the focus back to the editor, or the next keys would go astray.
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window->Notebook));
  // A lone Alt, Left round to Help, back to File, and its first item.
  dialogs.CancelOpenFile();
  LoneAlt();
  KeyStroke(Qt::Key_Left);
  KeyStroke(Qt::Key_Right);
  KeyStroke(Qt::Key_Down);
  KeyStroke(Qt::Key_Return);
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{kTextFilter});
}

TEST_F(EditorCommands, AltChordsTypeNothingIntoTheEditorOrTheFolderField) {
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  for (QWidget* box : {QtWidget(*window->Notebook), static_cast<QWidget*>(field)}) {
    box->setFocus();
    // Moves the caret to the end and drops the selection the fixture made, so a letter that
    // slipped through would show as an addition.
    KeyStroke(Qt::Key_End, Qt::ControlModifier);
    for (const char letter : {'F', 'E', 'H'}) {
      KeyDown(Qt::Key_Alt, Qt::AltModifier);
      // The stroke carries its letter as text, so a box that looked at the text alone would type
      // it.
      KeyStroke(letter, Qt::AltModifier, QString(QChar(letter).toLower()));
      KeyUp(Qt::Key_Alt);
    }
  }
  EXPECT_EQ(window->Notebook->Text(), "one two");
  EXPECT_EQ(window->EditOutputDir->Text(), "folder");
  EXPECT_TRUE(dialogs.shown.empty());
}

// The empty text still makes a page, the first, and the preview shows it.
TEST_F(EditorCommands, AllClearEmptiesTheEditorAndPreviews) {
  EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->AllClear1)); }));
  EXPECT_EQ(window->Notebook->Text(), "");
  EXPECT_EQ(Preview(), PageOf("", 1));
}

}  // namespace
}  // namespace pw::test
