// The preview and the conversion run: the files a run writes, their names and headers, the
// controls during and after it, the progress at each tick, and the faults a run can meet.
#include <QFileInfo>

#include "file_size_limit.h"
#include "jpeg_markers.h"
#include "main_window_fixture.h"
#include "user_input.h"
#include "vcl/application.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtWidget;

namespace pw::test {
namespace {

// The form's timer handler is wrapped so that each test can look at the run tick by tick. Start
// only sets the run going; pages are made while the event loop turns, in RunToEnd or RunUntil.
class RunTest : public MainWindowTest {
 protected:
  // What each tick left: the progress it set, whether the controls were as a run wants them.
  struct Tick {
    int progress;
    // The length of the text still to be drawn when the tick began, before its page used some of
    // it.
    std::size_t restBefore;
  };

  RunTest() {
    window->Timer1->OnTimer = [this](TObject* sender) {
      // This has to be read before the handler is called, which shortens resttext by one page.
      const std::size_t rest = window->resttext.Length();
      window->Timer1Timer(sender);
      ticks.push_back({window->ProgressBar1->Position(), rest});
      // The last tick stops the timer and gives the controls back, so their state during a run is
      // checked only while the timer is still on.
      if (window->Timer1->Enabled()) {
        EXPECT_FALSE(window->Button1->Enabled());
        EXPECT_TRUE(window->ProgressBar1->Visible());
      }
    };
  }

  // The click goes through the button, so Start works only while Button1 is enabled. It returns
  // before the first page is made.
  void Start(const AnsiString& text) {
    window->Notebook->SetText(text);
    UserClick(window->Button1);
  }

  std::vector<Tick> ticks;
};

TEST_F(RunTest, WritesOnePageFilePerTickWithTheHeaderNumberInTheName) {
  const struct {
    int pagestart, pagestep;
    QStringList files;
  } cases[] = {
      {1, 1, {"book001.jpg", "book002.jpg", "book003.jpg"}},
      {5, 2, {"book005.jpg", "book007.jpg", "book009.jpg"}},
  };
  for (const auto& c : cases) {
    // Both cases write into the same folder; without this the list for the second would still hold
    // the pages of the first.
    for (const QString& f : PageFiles()) QFile::remove(dir.filePath(f));
    window->settings.pagestart = c.pagestart;
    window->settings.pagestep = c.pagestep;
    Start(Lines(40));  // 17 lines a page: three pages
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(PageFiles(), c.files);
    for (int i = 0; i < c.files.size(); ++i) {
      const int number = c.pagestart + i * c.pagestep;
      const QImage page = LoadJpeg(dir.filePath(c.files[i]).toStdString());
      // Where the headers of this number and the next differ, the page matches its own.
      const QImage own = PageOf("", number), next = PageOf("", number + 1);
      QRect field;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 100; ++x)
          if (own.pixel(x, y) != next.pixel(x, y)) field |= QRect(x, y, 1, 1);
      EXPECT_LT(Difference(page, own, field) * 3, Difference(page, next, field)) << number;
    }
  }
}

// Only Start and the menus are locked. The preview button, the editor and the folder stay usable,
// so their handlers can run in the middle of a run and must cope with that.
TEST_F(RunTest, ControlsAreDisabledDuringTheRunAndComeBackAfterIt) {
  Start(Lines(40));
  EXPECT_TRUE(Running());
  EXPECT_FALSE(window->Button1->Enabled());
  for (TMenuItem* menu : {window->File1, window->Edit10, window->Help1})
    EXPECT_FALSE(menu->Enabled());
  // The item itself is not disabled, but it cannot be reached through its disabled menu.
  EXPECT_FALSE(UserChoose(window->OpenTextfile1));
  for (TWinControl* usable : std::initializer_list<TWinControl*>{
           window->PreviewButton, window->Notebook, window->EditOutputDir})
    EXPECT_TRUE(usable->Enabled());
  EXPECT_TRUE(window->ProgressBar1->Visible());
  EXPECT_EQ(window->ProgressBar1->Position(), 0);
  EXPECT_TRUE(ticks.empty()) << "Start makes no page itself";
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(window->Button1->Enabled());
  for (TMenuItem* menu : {window->File1, window->Edit10, window->Help1})
    EXPECT_TRUE(menu->Enabled());
  EXPECT_FALSE(window->ProgressBar1->Visible());
  EXPECT_EQ(ticks.size(), 3u);
}

// Qt passes the focus of a control that is being disabled to the next one in the tab order. If
// that happened with Button1, the keys typed after Enter would go into the text; the focus has to
// go to the window instead.
TEST_F(RunTest, StartFromTheKeyboardLeavesTheFocusWithTheWindow) {
  // A widget has the application's focus only in the active window, so this comes before SetFocus.
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  window->Notebook->SetText(Lines(40));
  window->Button1->SetFocus();
  Keys({"<enter>"});
  ASSERT_TRUE(Running());
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window));
  Keys({"x"});
  EXPECT_EQ(window->Notebook->Text(), Lines(40));
  ASSERT_TRUE(RunToEnd());
}

// The progress is set from the text left before the tick's page is drawn. It is therefore 0 at the
// first tick and below 100 at the third, which starts with 34 of the 40 lines used.
TEST_F(RunTest, ProgressAtEachTickIsTheShareTheEarlierPagesUsed) {
  const AnsiString text = Lines(40);
  Start(text);
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0].progress, 0);
  for (const Tick& t : ticks)
    EXPECT_EQ(t.progress, static_cast<int>((text.size() - t.restBefore) * 100 / text.size()));
  EXPECT_GT(ticks[2].progress, ticks[1].progress);
  EXPECT_LT(ticks[2].progress, 100);
}

// 21474837 * 100 is 2147483700, just past the largest 32-bit integer, and 3000000000 does not fit
// in one at all. The share is rounded down, so one byte left of 3000000000 gives 99. A total of 0
// gives 0.
TEST(RunProgress, NoOverflowForHugeTextsAndNoDivisionForAnEmptyOne) {
  const struct {
    std::int64_t total, rest;
    int progress;
  } cases[] = {
      {100, 100, 0},       {100, 1, 99}, {21474837, 0, 100}, {3000000000, 1500000000, 50},
      {3000000000, 1, 99}, {0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(RunProgress(c.total, c.rest), c.progress) << c.total;
}

// The run ends when the text is used up, not at some page number. With a step of 0 the three ticks
// therefore write the same file three times.
TEST_F(RunTest, PageStepZeroReplacesOneFileAndStillEnds) {
  window->settings.pagestart = 3;
  window->settings.pagestep = 0;
  Start(Lines(40));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(PageFiles(), QStringList{"book003.jpg"});
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(RunTest, NoOutputFolderWritesIntoTheCurrentFolder) {
  const QString previous = QDir::currentPath();
  QDir::setCurrent(dir.path());
  window->EditOutputDir->SetText("");
  Start("one page");
  // The result is kept so that the current folder is restored before the ASSERT can leave the
  // test; later tests would otherwise run in a folder that has been deleted. The change has to
  // last until the run ends, since each page is written under a relative name.
  const bool ended = RunToEnd();
  QDir::setCurrent(previous);
  ASSERT_TRUE(ended);
  EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"});
}

// Start takes the text and the folder once. The edits come after the first tick, so the remaining
// two pages would show it if either were read again.
TEST_F(RunTest, EditingTheTextOrTheFolderDuringTheRunChangesNothingInIt) {
  Start(Lines(40));
  ASSERT_TRUE(RunUntil([&] { return ticks.size() == 1; }));
  window->Notebook->SetText("changed");
  window->EditOutputDir->SetText(Path("elsewhere"));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(PageFiles(), (QStringList{"book001.jpg", "book002.jpg", "book003.jpg"}));
  const QImage last = LoadJpeg(Path("book003.jpg"));
  EXPECT_LT(Difference(last, PageOf(Lines(40).substr(Lines(34).size()), 3), last.rect()), 3);
}

// The preview and the run share resttext and pagenumber. The preview sets the number back to
// pagestart and leaves only what follows its own page, here nothing, while the timer goes on with
// that state. The page already written as book001.jpg is replaced.
TEST_F(RunTest, PreviewDuringTheRunRestartsTheNumberingOnTheRestOfTheText) {
  Start(Lines(40));
  ASSERT_TRUE(RunUntil([&] { return ticks.size() == 1; }));
  window->Notebook->SetText("fits on one page");
  UserClick(window->PreviewButton);
  EXPECT_TRUE(Running());
  ASSERT_TRUE(RunToEnd());
  // The next tick wrote a page with only the header, under the number of the first page.
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"});
  const QImage page = LoadJpeg(Path("book001.jpg"));
  EXPECT_LT(Difference(page, PageOf("", 1), page.rect()), 2);
}

// Even without text a run makes its first page before it ends, and the progress must not divide by
// the text length of 0.
TEST_F(RunTest, EmptyEditorWritesOneHeaderOnlyPage) {
  Start("");
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0].progress, 0);
  EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"});
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RunTest, PageFileThatCannotBeWrittenStopsTheRunWithOneMessageNamingIt) {
  window->EditOutputDir->SetText(Path("missing"));
  Start(Lines(40));
  ASSERT_TRUE(RunToEnd());
  // The timer's interval is 10 milliseconds, so in this time a run that had not really stopped
  // would tick again and add a second message.
  RunFor(50);
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find(Path("missing") + "/book001.jpg"), std::string::npos)
      << dialogs.Messages()[0];
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_TRUE(window->Button1->Enabled());
  EXPECT_TRUE(window->File1->Enabled());
  EXPECT_FALSE(window->ProgressBar1->Visible());
}

// With the signal as the program's start-up leaves it, a file-size limit stops the run as a
// full disk does: one message naming the page, the old page byte for byte, nothing beside it.
TEST_F(RunTest, AFileSizeLimitStopsTheRunAsAFullDiskDoes) {
  // An earlier test in the same process may already have changed the signal. Putting the default
  // back first means that Initialize itself has to turn it off.
  DefaultFileSizeSignal();
  Application->Initialize();
  // The old file is not a JPEG and is larger than the limit below, so any write into it or
  // shortening of it shows in the byte comparison.
  const QByteArray old(3000, 'o');
  const std::string page = WriteFile("book001.jpg", old);
  {
    FileSizeLimit limit(1024);
    Start(Lines(40));
    ASSERT_TRUE(RunToEnd());
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find(page), std::string::npos) << dialogs.Messages()[0];
  EXPECT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ReadFileBytes(page), std::vector<unsigned char>(old.begin(), old.end()));
  // Hidden files are listed as well, so a helper file whose name begins with a dot would be found.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book001.jpg"});
}

// The same refusal takes two ways: from the preview it arrives in the standard error box, counted
// by Errors, and from the run in a message box, counted by Messages. The one in the run also ends
// it, and no page is written.
TEST_F(RunTest, RefusedPageSizeGivesAMessageInThePreviewAndInTheRun) {
  window->settings.imagewidth = 0;
  UserClick(window->PreviewButton);
  ASSERT_EQ(dialogs.Errors().size(), 1u);
  EXPECT_NE(dialogs.Errors()[0].find("0 x 272"), std::string::npos) << dialogs.Errors()[0];
  window->settings.imagewidth = 9000;
  Start("text");
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("9000 x 272"), std::string::npos);
  EXPECT_TRUE(PageFiles().isEmpty());
}

// The modal window runs an event loop of its own, in which the timer must keep firing. RunToEnd is
// called inside the answer, so the box closes only after the whole run has ended behind it.
TEST_F(RunTest, PagesGoOnBeingWrittenWhileAModalWindowIsOpen) {
  window->Show();
  Start(Lines(40));
  dialogs.Modal([&](TForm& about) {
    EXPECT_TRUE(RunToEnd());
    about.SetModalResult(mrOk);
  });
  window->aboutdialog->ShowModal();
  EXPECT_EQ(PageFiles().size(), 3);
}

TEST_F(RunTest, PreviewDrawsTheFirstPageWithoutWritingOrMovingOn) {
  window->settings.pagestart = 7;
  window->Notebook->SetText(Lines(40));
  UserClick(window->PreviewButton);
  EXPECT_EQ(window->pagenumber, 7);
  EXPECT_EQ(window->textlength, static_cast<std::int64_t>(Lines(40).size()));
  EXPECT_EQ(window->resttext.View(), Lines(40).substr(Lines(17).size()));
  EXPECT_EQ(Preview(), PageOf(Lines(40), 7));
  EXPECT_TRUE(PageFiles().isEmpty());
  EXPECT_FALSE(Running());
  // Previewing an empty text has to remove the lines of the page before it and leave the header
  // alone.
  window->Notebook->SetText("");
  UserClick(window->PreviewButton);
  EXPECT_EQ(Preview(), PageOf("", 7));
}

}  // namespace
}  // namespace pw::test
