// The conversion run: the text file read at Start, the pages each tick writes with the
// settings the controls hold at that moment, their names, quality and date, the progress, and
// the ways a run ends early.
#include <sys/stat.h>

#include <QDateTime>
#include <QFileInfo>
#include <cmath>

#include "file_size_limit.h"
#include "jpeg_markers.h"
#include "solo_window_fixture.h"
#include "user_input.h"
#include "vcl/application.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtSlider;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using SoloRun = SoloWindowTest;

// Drives the window through whole conversion runs and checks what they leave on disk, on the
// display and in the window's fields. Start writes the text file and clicks the button; pages come
// later, one per timer tick, once RunToEnd turns the event loop. The fixture records each tick and
// then calls afterTick, where a test can change settings between two pages. Expected pages are
// rendered separately, and those read back from JPEG files are compared with a tolerance. A run
// must end before the next Start, because Button1 is disabled while it lasts.
constexpr PageGeometry kPsp{480, 272, 2, 16, 0};

// Reads the first entry of table 0, which tells the quality apart. libjpeg scales its base value
// 16 by the quality: 85 gives a scale of 200 - 2 * 85 = 30 percent, and (16 * 30 + 50) / 100 is 5.
int LuminanceQuant(const std::string& path) {
  return ParseJpegMarkers(ReadFileBytes(path)).quantTables.at(0)[0];
}

TEST_F(SoloRun, WritesOnePageAPerTickNumberedFromOne) {
  const AnsiString text = Lines(40);  // 17 lines a page: three pages
  Start(text);
  EXPECT_TRUE(Running());
  // The click runs the Start handler directly, and no event loop has turned yet, so the timer
  // cannot have fired.
  EXPECT_TRUE(ticks.empty()) << "Start makes no page itself";
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(PageFiles(), (QStringList{"book001.jpg", "book002.jpg", "book003.jpg"}));
  // Pages lays out one running text over the three geometries, so each expected page begins where
  // the one before it stopped: 17, 17 and 6 lines.
  const std::vector<QImage> expected = Pages(text, {kPsp, kPsp, kPsp});
  for (int i = 0; i < 3; ++i) {
    const QImage page = PageFile(PageFiles()[i].toStdString());
    EXPECT_EQ(page.size(), QSize(480, 272));
    // JPEG is lossy, so a page read from its file only comes close; the display is a bitmap that
    // was never compressed and is compared exactly below.
    EXPECT_LT(Difference(page, expected[i], page.rect()), 3) << i;
    EXPECT_EQ(LuminanceQuant(Path(PageFiles()[i].toStdString())), 5) << "quality 85";
  }
  EXPECT_EQ(Display(), expected[2]) << "the display shows the last page";
  // The number is that of the next page to make, so it stands one past the last file.
  EXPECT_EQ(window->pagenumber, 4);
  EXPECT_TRUE(window->resttext.IsEmpty());
  EXPECT_TRUE(dialogs.shown.empty());
  // Every file carries the moment of Start, its seconds rounded down to an even number.
  const QDateTime start = QDateTime(QDate(1899, 12, 30), QTime(0, 0))
                              .addMSecs(std::llround(window->starttime * 86400000.0));
  // Integer division drops the odd second: 11 / 2 * 2 is 10.
  const qint64 seconds = start.toSecsSinceEpoch() / 2 * 2;
  for (const QString& f : PageFiles())
    EXPECT_EQ(QFileInfo(dir.filePath(f)).lastModified().toSecsSinceEpoch(), seconds)
        << f.toStdString();
}

TEST_F(SoloRun, OnlyStartAndFontAreDisabledAndTheProgressShowsTheShareBeforeEachPage) {
  const AnsiString text = Lines(40);
  // The callback runs after the tick's own work, so on the last tick the run has already ended and
  // the controls are back; that tick is skipped here.
  afterTick = [&](std::size_t) {
    if (!Running()) return;
    EXPECT_FALSE(window->Button1->Enabled());
    EXPECT_FALSE(window->BitBtn1->Enabled());
    EXPECT_TRUE(window->ProgressBar1->Visible());
  };
  Start(text);
  EXPECT_EQ(window->ProgressBar1->Position(), 0);
  EXPECT_TRUE(window->ProgressBar1->Visible());
  // These stay enabled because a change to them during the run is meant to reach the next page.
  for (TControl* usable : std::initializer_list<TControl*>{
           window->Edit1, window->Edit2, window->Edit3, window->Edit4, window->Edit5, window->Edit6,
           window->Edit7, window->EditJComp, window->TrackBar1, window->RadioButton1,
           window->RadioButton2, window->RadioButton3, window->SpeedButton1, window->SpeedButton2,
           window->SpeedButton3})
    EXPECT_TRUE(usable->Enabled());
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(ticks.size(), 3u);
  // The rest is measured before the tick takes its page, so the first share is 0 and the last
  // stays below 100. With lines of equal length the third page shows 34 * 100 / 40 = 85.
  for (const Tick& t : ticks)
    EXPECT_EQ(t.progress, static_cast<int>((text.size() - t.restBefore) * 100 / text.size()));
  EXPECT_EQ(ticks[0].progress, 0);
  EXPECT_GT(ticks[2].progress, ticks[1].progress);
  EXPECT_LT(ticks[2].progress, 100);
  EXPECT_TRUE(window->Button1->Enabled());
  EXPECT_TRUE(window->BitBtn1->Enabled());
  EXPECT_FALSE(window->ProgressBar1->Visible());
}

// Enter disables the very button that holds the focus, and Qt then moves the focus on. It has to
// end on the window itself, or the next key would change a margin box.
TEST_F(SoloRun, StartFromTheKeyboardKeepsTheFocusOffTheMargins) {
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  // The box is filled by hand, since the fixture's Start would click the button instead of using
  // the keyboard.
  window->Edit1->SetText(WriteFile("text.txt", Lines(40)));
  window->Button1->SetFocus();
  Keys({"<enter>"});
  ASSERT_TRUE(Running());
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window));
  // Had a margin box taken the focus, this digit would show in its text.
  Keys({"7"});
  EXPECT_EQ(window->Edit5->Text(), "2");
  EXPECT_EQ(window->Edit6->Text(), "16");
  ASSERT_TRUE(RunToEnd());
}

TEST_F(SoloRun, SettingsChangedDuringTheRunReachTheNextPage) {
  const AnsiString text = Lines(40);
  WriteJpeg(Elsewhere("blue.jpg"), 480, 272, Qt::blue);
  // The argument counts finished ticks, so the branch for 1 runs between the first and second page
  // and the branch for 2 between the second and third.
  afterTick = [&](std::size_t n) {
    if (n == 1) {
      UserPaste(window->Edit3, "next");
      UserClick(window->RadioButton2);  // QVGA, 240 x 320
      UserPaste(window->Edit6, "40");
      QtSlider(*window->TrackBar1)->setValue(10);
    } else if (n == 2) {
      // The scripted answer has to be queued before the click that opens the dialog.
      dialogs.OpenFile(Elsewhere("blue.jpg"));
      UserClick(window->SpeedButton2);  // the chooser stays usable during the run
    }
  };
  Start(text);
  ASSERT_TRUE(RunToEnd());
  // A new prefix does not restart the numbering; the second file is still number 2.
  EXPECT_EQ(PageFiles(), (QStringList{"book001.jpg", "next002.jpg", "next003.jpg"}));
  const PageGeometry qvga{240, 320, 2, 40, 0};
  // The layout is repeated with the geometry each page met, because the narrower second page also
  // decides where the third one begins. The third is not compared as a whole, as its background is
  // blue.
  const std::vector<QImage> expected = Pages(text, {kPsp, qvga, qvga});
  const QImage second = PageFile("next002.jpg");
  EXPECT_EQ(second.size(), QSize(240, 320));
  EXPECT_LT(Difference(second, expected[1], second.rect()), 3);
  EXPECT_EQ(LuminanceQuant(Path("book001.jpg")), 5);   // quality 85
  EXPECT_EQ(LuminanceQuant(Path("next002.jpg")), 80);  // quality 10
  // The picture is 480 x 272 and the page 240 x 320, so the point must lie above row 272 to hit
  // the picture at all.
  const QColor third = PageFile("next003.jpg").pixelColor(230, 260);
  EXPECT_TRUE(third.blue() > 200 && third.red() < 60) << "the background chosen during the run";
  EXPECT_EQ(window->mainscreen->Width(), 240);
  EXPECT_EQ(window->mainscreen->Height(), 320);
  EXPECT_EQ(window->pagebitmap->Width(), 240);
}

TEST_F(SoloRun, TextFileIsCutIntoLinesEachEndedByCrLf) {
  // A line feed followed by a carriage return counts as two line ends, which leaves an empty line,
  // while the usual pair counts as one. A zero byte ends the text; that case passes its length, 6,
  // because a plain C string would stop there.
  const struct {
    std::string bytes, text;
  } cases[] = {
      {"a\nb", "a\r\nb\r\n"},
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\n\rb", "a\r\n\r\nb\r\n"},
      {"a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n"},
      {std::string("ab\0cd\n", 6), "ab\r\n"},
      {Sjis("漢\n字"), Sjis("漢\r\n字\r\n")},
  };
  for (const auto& c : cases) {
    Start(c.bytes);
    // Checked before the event loop turns, while no tick has taken anything from the text yet.
    EXPECT_EQ(window->resttext.View(), c.text);
    // The length counts the converted bytes, not those of the file: "a\nb" has 3 and becomes 6.
    EXPECT_EQ(window->textlength, static_cast<std::int64_t>(c.text.size()));
    EXPECT_EQ(window->pagenumber, 1);
    ASSERT_TRUE(RunToEnd());
  }
}

TEST_F(SoloRun, EmptyTextWritesOneHeaderOnlyPage) {
  // The second file has 5 bytes but starts with a zero byte, so its text is as empty as that of
  // the first.
  for (const std::string& bytes : {std::string(), std::string("\0text", 5)}) {
    // Pages of the previous pass are removed, or the listing below could be satisfied by an old
    // file.
    for (const QString& f : PageFiles()) QFile::remove(dir.filePath(f));
    ticks.clear();
    Start(bytes);
    EXPECT_EQ(window->textlength, 0);
    ASSERT_TRUE(RunToEnd());
    ASSERT_EQ(ticks.size(), 1u);
    // With a length of 0 there is nothing to take a share of, and the bar stays at 0.
    EXPECT_EQ(ticks[0].progress, 0);
    EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"});
    EXPECT_EQ(Display(), PageOf("", 1));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

// A bad size is noticed before the page is touched, so the display keeps the previous page. A bad
// margin is noticed after the background is drawn and before the header, so the new background
// stands alone.
TEST_F(SoloRun, SizeOrMarginThatIsNoWholeNumberStopsTheRunBeforeThePageIsWritten) {
  WriteJpeg(Elsewhere("blue.jpg"), 480, 272, Qt::blue);
  const struct {
    TEdit* box;
    const char* typed;
    const char* message;
    bool drawn;  // the page is cleared and its background drawn
  } cases[] = {
      {window->Edit8, "48O", "Framebuffer size error.", false},
      {window->Edit9, "", "Framebuffer size error.", false},
      {window->Edit5, "2.5", "Margin size error.", true},
      {window->Edit6, "", "Margin size error.", true},
      {window->Edit7, "one", "Margin size error.", true},
  };
  auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
  // Custom enables the two size boxes that the first cases write to.
  UserClick(window->RadioButton3);
  for (const auto& c : cases) {
    for (const QString& f : PageFiles()) QFile::remove(dir.filePath(f));
    const AnsiString kept = c.box->Text();
    // The second page meets the setting; the page display then shows the first one.
    ticks.clear();
    QImage before;
    // The first page is made with good settings; the blue background and the bad value arrive
    // together for the second.
    afterTick = [&](std::size_t n) {
      if (n != 1) return;
      before = Display();
      window->Edit2->SetText(Elsewhere("blue.jpg"));
      UserPaste(c.box, c.typed);
    };
    Start(Lines(40));
    ASSERT_TRUE(RunToEnd());
    // Extra time for the event loop: a timer still firing would add another message or page.
    RunFor(30);
    // The callback holds references to variables of this pass, so it is dropped before they go out
    // of scope, and the second run below goes through unchanged.
    afterTick = nullptr;
    // Messages add up over the cases, so the expected count is the index of the case plus one.
    const std::size_t number = static_cast<std::size_t>(&c - cases) + 1;
    ASSERT_EQ(dialogs.Messages().size(), number) << "one message, " << c.typed;
    EXPECT_EQ(dialogs.Messages().back(), c.message) << c.typed;
    EXPECT_EQ(PageFiles(), QStringList{"book001.jpg"}) << c.typed;
    EXPECT_EQ(window->pagenumber, 2);
    // The failed page takes no text: what is left is everything after the first 17 lines.
    EXPECT_EQ(window->resttext.View(), Lines(40).substr(Lines(17).size()));
    EXPECT_TRUE(window->Button1->Enabled());
    EXPECT_TRUE(window->BitBtn1->Enabled());
    // A run stopped by an error leaves the bar visible, unlike one that reaches its end.
    EXPECT_TRUE(window->ProgressBar1->Visible());
    EXPECT_EQ(window->ProgressBar1->Position(),
              static_cast<int>(Lines(17).size() * 100 / Lines(40).size()))
        << "the share before the second page";
    if (c.drawn) {
      // Every second pixel in both directions is sampled.
      bool background = true;  // and nothing on it, not even the header
      for (int y = 0; y < 272; y += 2)
        for (int x = 0; x < 480; x += 2)
          background = background && blue(Display().pixelColor(x, y));
      EXPECT_TRUE(background) << c.typed;
    } else {
      EXPECT_EQ(Display(), before) << c.typed;
    }
    // A new Start begins again at the first page.
    UserPaste(c.box, QString::fromStdString(kept));
    window->Edit2->SetText("");
    // The setting is restored first, so this run shows that nothing of the stopped one is carried
    // over: the number, the bar and the text all start afresh.
    Start(Lines(40));
    EXPECT_EQ(window->pagenumber, 1);
    EXPECT_EQ(window->ProgressBar1->Position(), 0);
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(PageFiles().size(), 3);
  }
}

// With no page made before the error, the display is still white and the whole text is left.
TEST_F(SoloRun, SizeErrorOnTheFirstPageLeavesEverythingAtItsStart) {
  UserClick(window->RadioButton3);
  UserPaste(window->Edit8, "48O");
  Start(Lines(40));
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Framebuffer size error."});
  EXPECT_TRUE(PageFiles().isEmpty());
  EXPECT_EQ(window->pagenumber, 1);
  EXPECT_EQ(window->resttext.View(), Lines(40));
  EXPECT_TRUE(window->ProgressBar1->Visible());
  EXPECT_EQ(window->ProgressBar1->Position(), 0);
  EXPECT_TRUE(AllWhite(Display(), Display().rect()));
}

TEST_F(SoloRun, TextFileThatCannotBeReadOrIsNoRegularFileIsReportedNamingItAndNothingStarts) {
  // A value other than 1 shows that the number is reset even when reading the file fails.
  window->pagenumber = 7;
  // A pipe with no writer and a device that never ends fail at once, as a missing file does.
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path :
       {Path("missing.txt"), dir.path().toStdString(), fifo, std::string("/dev/zero")}) {
    window->Edit1->SetText(path);
    UserClick(window->Button1);
    // Asserted, since back() on an empty list is undefined.
    ASSERT_FALSE(dialogs.Errors().empty());
    EXPECT_NE(dialogs.Errors().back().find(path), std::string::npos) << dialogs.Errors().back();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(window->Button1->Enabled());
    EXPECT_TRUE(window->BitBtn1->Enabled());
    EXPECT_FALSE(window->ProgressBar1->Visible());
    EXPECT_TRUE(window->resttext.IsEmpty());
    EXPECT_EQ(window->pagenumber, 1);
  }
  EXPECT_EQ(dialogs.Errors().size(), 4u);
  // Gives a timer that was wrongly started the time to write a page.
  RunFor(30);
  EXPECT_TRUE(PageFiles().isEmpty());
}

// What the user reads when the text file or the background cannot be read: the file named
// once, and what is wrong with it in words.
TEST_F(SoloRun, MessagesNameTheFileOnceAndSayWhatIsWrong) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir.path().toStdString();
  const std::string missing = Path("x/nope.jpg");
  // The letters p and l are the bytes 0x70 and 0x6c that the JPEG message quotes.
  const std::string notJpeg = WriteFile("not.jpg", "plain text");
  const std::string stopped = "\nThe conversion has stopped.";
  const struct {
    TEdit* box;
    std::string path;
    std::string message;
  } cases[] = {
      {window->Edit1, missing, "Cannot open file \"" + missing + "\". No such file or directory"},
      {window->Edit1, folder, "Cannot open file \"" + folder + "\". Is a directory"},
      {window->Edit1, fifo, "Cannot open file \"" + fifo + "\". It is not a regular file"},
      {window->Edit1, "/dev/null", "Cannot open file \"/dev/null\". It is not a regular file"},
      {window->Edit2, missing,
       "Cannot open file \"" + missing + "\". No such file or directory" + stopped},
      {window->Edit2, folder, "Cannot open file \"" + folder + "\". Is a directory" + stopped},
      {window->Edit2, fifo,
       "Cannot open file \"" + fifo + "\". It is not a regular file" + stopped},
      {window->Edit2, "/dev/zero",
       "Cannot open file \"/dev/zero\". It is not a regular file" + stopped},
      {window->Edit2, notJpeg,
       notJpeg + ": JPEG error: Not a JPEG file: starts with 0x70 0x6c" + stopped},
  };
  for (const auto& c : cases) {
    window->Edit1->SetText(WriteFile("text.txt", Lines(40)));
    window->Edit2->SetText("");
    // Set after both boxes hold good values, so exactly one of them is wrong. In the background
    // cases the text file is readable and the run does begin.
    c.box->SetText(c.path);
    const std::size_t before = dialogs.shown.size();
    UserClick(window->Button1);
    // A bad text file is reported within the click, a bad background only when a tick draws the
    // page, so the loop may have to turn first.
    RunUntil([&] { return dialogs.shown.size() > before; }, 2000);
    ASSERT_EQ(dialogs.shown.size(), before + 1) << c.path;
    // The two failures arrive by different kinds of dialog, and the script records each with its
    // own prefix.
    const std::string kind = c.box == window->Edit1 ? "error " : "message ";
    EXPECT_EQ(dialogs.shown.back(), kind + c.message);
    EXPECT_FALSE(Running());
  }
}

TEST_F(SoloRun, BackgroundIsReadForEveryPageCutOrLeftWhite) {
  WriteJpeg(Elsewhere("big.jpg"), 600, 400, Qt::blue);
  WriteJpeg(Elsewhere("small.jpg"), 100, 50, Qt::blue);
  window->Edit2->SetText(Elsewhere("big.jpg"));
  afterTick = [&](std::size_t n) {
    if (n == 1) window->Edit2->SetText(Elsewhere("small.jpg"));
    // The path stays the same and only the content changes, so a picture kept from the second page
    // would show blue on the third.
    if (n == 2) WriteJpeg(Elsewhere("small.jpg"), 100, 50, Qt::red);  // the same file, anew
  };
  Start(Lines(40));
  ASSERT_TRUE(RunToEnd());
  ASSERT_EQ(PageFiles().size(), 3);
  auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
  auto red = [](QColor c) { return c.red() > 200 && c.blue() < 60 && c.green() < 60; };
  const QImage first = PageFile("book001.jpg"), second = PageFile("book002.jpg"),
               third = PageFile("book003.jpg");
  EXPECT_EQ(first.size(), QSize(480, 272)) << "cut at the page edges";
  EXPECT_TRUE(blue(first.pixelColor(470, 265)));
  EXPECT_TRUE(blue(second.pixelColor(90, 40)));
  // The rectangle runs from (110, 60) to the page's far corner, 110 + 370 = 480 and 60 + 212 =
  // 272. It starts 10 pixels clear of the picture, since JPEG smears colour across edges.
  EXPECT_TRUE(AllWhite(second, QRect(110, 60, 370, 212)) ||
              Difference(second, PageOf("", 2), QRect(110, 60, 370, 212)) < 2)
      << "white beyond a smaller picture";
  EXPECT_TRUE(red(third.pixelColor(90, 40)));
}

TEST_F(SoloRun, PageThatCannotBeMadeOrWrittenStopsTheRunWithOneMessageNamingIt) {
  // Kept in the subfolder, so that the listing of page files does not count it.
  const std::string notJpeg = WriteFile("pictures/not.jpg", "plain text");
  const struct {
    TEdit* box;
    std::string text;
    std::string named;
  } cases[] = {
      {window->Edit2, notJpeg, notJpeg},
      {window->Edit4, Path("missing"), Path("missing") + "/book001.jpg"},
      {window->Edit8, "0", "0 x 272"},
      {window->Edit9, "9000", "480 x 9000"},
  };
  UserClick(window->RadioButton3);
  for (const auto& c : cases) {
    const AnsiString kept = c.box->Text();
    c.box->SetText(c.text);
    ticks.clear();
    Start(Lines(40));
    ASSERT_TRUE(RunToEnd());
    RunFor(30);
    // One tick means that the run gave up at its first page and did not try again.
    ASSERT_EQ(ticks.size(), 1u) << c.text;
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_NE(dialogs.Messages().back().find(c.named), std::string::npos)
        << dialogs.Messages().back();
    EXPECT_TRUE(window->Button1->Enabled());
    EXPECT_TRUE(window->BitBtn1->Enabled());
    EXPECT_TRUE(PageFiles().isEmpty());
    c.box->SetText(kept);
  }
  EXPECT_EQ(dialogs.Messages().size(), 4u);
  // Failures during a run come as messages; the error dialog is for a text file that cannot be
  // read at Start.
  EXPECT_TRUE(dialogs.Errors().empty());
}

// With the signal as the program's start-up leaves it, a file-size limit stops the run as a
// full disk does: one message naming the page, the old page byte for byte, nothing beside it.
TEST_F(SoloRun, AFileSizeLimitStopsTheRunAsAFullDiskDoes) {
  // The default action of this signal ends the process, so it is set first, and Initialize then
  // has to change it for the run to live on to its message.
  DefaultFileSizeSignal();
  Application->Initialize();
  // Longer than the limit of 1024 bytes, so an old page that was cut or rewritten would not
  // compare equal.
  const QByteArray old(3000, 'o');
  const std::string page = WriteFile("book001.jpg", old);
  // Written before the limit is in force, which the fixture's Start would not do.
  window->Edit1->SetText(WriteFile("text.txt", Lines(40)));
  {
    FileSizeLimit limit(1024);
    UserClick(window->Button1);
    ASSERT_TRUE(RunToEnd());
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find(page), std::string::npos) << dialogs.Messages()[0];
  EXPECT_EQ(ReadFileBytes(page), std::vector<unsigned char>(old.begin(), old.end()));
  // Hidden files are listed too, so a temporary file left behind would be seen. Folders are not,
  // so "pictures" does not appear.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"book001.jpg", "text.txt"}));
}

TEST_F(SoloRun, FileNamesFollowTheFolderAndThePrefix) {
  const QString previous = QDir::currentPath();
  // An empty or relative folder is taken from the current one, so that is moved to the test
  // folder.
  QDir::setCurrent(dir.path());
  const struct {
    const char* folder;
    const char* prefix;
    int first;
    const char* name;
  } cases[] = {
      {"", "book", 1, "book001.jpg"},
      {"", "", 1, "001.jpg"},
      {"sub", "pg", 1000, "sub/pg1000.jpg"},
  };
  QDir(dir.path()).mkdir("sub");
  for (const auto& c : cases) {
    window->Edit4->SetText(c.folder);
    window->Edit3->SetText(c.prefix);
    Start("one page");
    // Start sets the number to 1, so it is changed afterwards, before the first tick. Numbers are
    // padded to three digits and not cut: 1 gives 001, 1000 stays 1000.
    window->pagenumber = c.first;
    // Expected rather than asserted, so that a failure still reaches the line that restores the
    // current folder for the whole process.
    EXPECT_TRUE(RunToEnd());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(Path(c.name)))) << c.name;
  }
  QDir::setCurrent(previous);
}

TEST_F(SoloRun, QualityIsTheTrackBarPositionAndZeroActsAsOne) {
  // By libjpeg's scaling, 40 gives 5000 / 40 = 125 percent and so 20. At 1 the result, 800, is
  // capped at 255, and at 100 it would be 0 and is raised to 1.
  const struct { int position, quant; } cases[] = {{0, 255}, {1, 255}, {40, 20}, {100, 1}};
  for (const auto& c : cases) {
    window->TrackBar1->SetPosition(c.position);
    ASSERT_EQ(window->EditJComp->Text(), std::to_string(c.position));
    Start("one page");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(LuminanceQuant(Path("book001.jpg")), c.quant) << c.position;
  }
}

TEST_F(SoloRun, ConfirmedFontIsThePageFontOfEveryLaterPage) {
  const AnsiString text = Lines(40);
  dialogs.ChooseFont();  // the dialog's starting font, unchanged
  UserClick(window->BitBtn1);
  Start(text);
  ASSERT_TRUE(RunToEnd());
  const TFont* font = &window->FontDialog1->Font;
  const std::vector<QImage> chosen = Pages(text, {kPsp, kPsp, kPsp}, font);
  const std::vector<QImage> builtIn = Pages(text, {kPsp, kPsp, kPsp});
  ASSERT_EQ(PageFiles().size(), 3);
  for (int i = 0; i < 3; ++i) {
    const QImage page = PageFile(PageFiles()[i].toStdString());
    // The page must be over three times closer to the chosen font than to the built-in one: 2
    // against 7 passes, 2 against 6 does not. A ratio allows for JPEG loss and also proves that
    // the two fonts differ.
    EXPECT_LT(Difference(page, chosen[i], page.rect()) * 3,
              Difference(page, builtIn[i], page.rect()))
        << i;
  }
}

// Margins far outside the page are laid out as the numbers say, without failing: only the
// header lands on the page.
TEST_F(SoloRun, MarginsAtTheEndsOfTheNumberRangeStillEnd) {
  // These are the ends of the 32-bit signed range, where adding even 1 to a margin in that type
  // would overflow.
  const struct {
    const char *side, *top, *bottom;
  } cases[] = {
      {"2147483647", "2147483647", "-2147483648"},
      {"-2147483648", "-2147483648", "2147483647"},
  };
  for (const auto& c : cases) {
    window->Edit5->SetText(c.side);
    window->Edit6->SetText(c.top);
    window->Edit7->SetText(c.bottom);
    ticks.clear();
    Start("a few characters");
    ASSERT_TRUE(RunToEnd()) << c.side;
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(ticks.empty());
    // The header lies in the top 20 rows, which the rectangle leaves out: 20 + 252 = 272.
    EXPECT_TRUE(AllWhite(Display(), QRect(0, 20, 480, 252))) << c.side;
  }
}

}  // namespace
}  // namespace pw::test
