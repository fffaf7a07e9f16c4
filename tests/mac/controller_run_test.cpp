// The conversion run: page files in the chosen folder, progress, Cancel, the controls during
// a run, the timer waiting while a panel is open, and the runs that cannot go on.
#include <QAction>
#include <QMenuBar>
#include <QPushButton>

#include "cocoa/qt/qt_access.h"
#include "controller_fixture.h"
#include "file_size_limit.h"
#include "mac_program_start.h"
#include "pointer_input.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QActionOf;
using pw::cocoa::QWidgetOf;
using pw::cocoa::QWindowOf;

namespace pw::test {
namespace {

// Drives the page-writing run through the window and checks the JPEG files it leaves, the
// controller's fields and the controls. A test fills the editor and calls Start, which queues the
// panel's answer before starting the run, then pumps events with RunUntil or RunToEnd, since pages
// are written on timer ticks and not inside Start. Running follows c.buildTimer, so a run counts
// as over once that is null. Tests that do not wait for the end stop the run with Cancel. Numbered
// builds the expected names in the order PageFiles lists them: "b", 1, 2 gives b000001.jpg,
// b000002.jpg.
QStringList Numbered(const QString& prefix, int from, int to) {
  QStringList names;
  for (int i = from; i <= to; ++i) names += prefix + QString::asprintf("%06d.jpg", i);
  return names;
}

TEST_F(ControllerTest, RunWritesEveryPageIntoTheFolderWithThePrefix) {
  const NSString text = MacLines(40);
  c.editArea->setString(text);
  // PagesOf makes the layout calls itself, apart from the run, so the expected count follows the
  // window's font and size instead of being a fixed number.
  const int pages = PagesOf(text);
  ASSERT_GT(pages, 2);
  const QString out = Path("out");
  QDir().mkdir(out);

  std::vector<double> progress;
  std::vector<bool> locked;
  Start(out, "book");
  EXPECT_EQ(panels.shown, std::vector<std::string>{"open folders +create +accessory"});
  EXPECT_EQ(c.output_directory, NSStringFrom(out));
  EXPECT_EQ(c.page, 1);
  // The bar measures characters, not pages: 9 lines of 7 and 31 of 8, LF included, make a maximum
  // of 311 here.
  EXPECT_EQ(c.restBar->maxValue(), static_cast<double>(text.length()));
  EXPECT_FALSE(c.restBar->isIndeterminate());
  EXPECT_TRUE(c.restBar->isAnimating());
  EXPECT_TRUE(PageFiles(out).isEmpty());  // the first page comes with the first tick
  // The condition doubles as a sampler: each poll during the run records the bar and the state of
  // the controls, and nothing is recorded once the run is over.
  ASSERT_TRUE(RunUntil([&] {
    if (Running()) {
      progress.push_back(c.restBar->doubleValue());
      locked.push_back(!c.popupSize->isEnabled() && !c.previewButtonItem->isEnabled() &&
                       !c.cancelButton->isHidden() && !c.restBar->isHidden() &&
                       QWidgetOf(*c.sizeWidth)->isVisible());
    }
    return !Running();
  }));
  EXPECT_EQ(PageFiles(out), Numbered("book", 1, pages));
  // c.page is the number of the next page to write, so it ends one past the last file: 3 pages
  // leave it at 4.
  EXPECT_EQ(c.page, pages + 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_GT(progress.back(), 0);
  // The last sample was taken while the run still had a page to write, so the bar has moved but is
  // short of the full length.
  EXPECT_LT(progress.back(), text.length());
  EXPECT_EQ(std::count(locked.begin(), locked.end(), false), 0);
  // Idle again: the bar hidden where it stood, Cancel hidden, the controls enabled.
  EXPECT_TRUE(c.restBar->isHidden());
  EXPECT_FALSE(c.restBar->isAnimating());
  EXPECT_TRUE(c.cancelButton->isHidden());
  EXPECT_TRUE(c.popupSize->isEnabled());
  EXPECT_TRUE(c.previewButtonItem->isEnabled());

  // Each file is a JPEG of the page's size; the last is the page shown.
  for (const QString& name : PageFiles(out)) {
    QFile file(QDir(out).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Naming the format keeps other picture types from loading; a failed load gives a null image,
    // whose size 0 x 0 fails the check below.
    const QImage page = QImage::fromData(bytes, "JPEG");
    EXPECT_EQ(page.size(), QSize(480, 272)) << name.toStdString();
  }
}

TEST_F(ControllerTest, EmptyPrefixEmptyTextAndTheLastPageOfAnExactText) {
  Start(dir.path(), "");
  EXPECT_EQ(c.restBar->maxValue(), 0);
  // No characters still make one page, so the run has to end after its first file, not before it.
  ASSERT_TRUE(RunToEnd());
  EXPECT_EQ(PageFiles(dir.path()), QStringList{"000001.jpg"});  // the header alone
}

TEST_F(ControllerTest, PageNumbersPastAMillionTakeSevenDigits) {
  c.editArea->setString(MacLines(40));
  Start(dir.path(), "p");
  // Has to come after Start, which sets the page to 1, and before any events run, so that the
  // first file written is number 999999.
  c.page = 999999;
  ASSERT_TRUE(RunToEnd());
  const QStringList files = PageFiles(dir.path());
  ASSERT_GE(files.size(), 2);
  // %06d pads to six digits but never cuts, and sorting by name puts "1" before "9", so the later
  // page is listed first.
  EXPECT_EQ(files.first(), "p1000000.jpg");
  EXPECT_EQ(files.last(), "p999999.jpg");
}

TEST_F(ControllerTest, CancelStopsTheRunAndTheNextStartBeginsAgain) {
  // Long enough that the run is still going when Cancel is clicked after two files.
  c.editArea->setString(MacLines(400));
  Start(dir.path());
  ASSERT_TRUE(RunUntil([&] { return PageFiles(dir.path()).size() >= 2; }));
  QWidgetOf<QPushButton>(*c.cancelButton)->click();
  EXPECT_FALSE(Running());
  const QStringList written = PageFiles(dir.path());
  const std::int32_t position = c.render_position;
  const std::int32_t page = c.page;
  // Gives a timer that survived Cancel the time to tick, which would show as a new file or a moved
  // position or page.
  RunEventsFor(100);
  EXPECT_EQ(PageFiles(dir.path()), written);
  EXPECT_EQ(c.render_position, position);
  EXPECT_EQ(c.page, page);
  EXPECT_TRUE(c.restBar->isHidden());
  EXPECT_TRUE(c.cancelButton->isHidden());
  EXPECT_TRUE(c.popupSize->isEnabled());
  EXPECT_TRUE(c.previewButtonItem->isEnabled());

  // Cancel with no run leaves everything idle.
  c.renderCancel(nullptr);
  EXPECT_TRUE(c.restBar->isHidden());

  const QString again = Path("again");
  QDir().mkdir(again);
  Start(again, "b");
  // Checked before any events run: the reset is done by the start itself, not by the first tick.
  EXPECT_EQ(c.page, 1);
  EXPECT_EQ(c.render_position, 0);
  ASSERT_TRUE(RunUntil([&] { return !PageFiles(again).isEmpty(); }));
  c.renderCancel(nullptr);
  EXPECT_EQ(PageFiles(again).first(), "b000001.jpg");
  // One panel for each Start; cancelling a run shows none.
  EXPECT_EQ(panels.shown.size(), 2u);
}

TEST_F(ControllerTest, StartCancelledInThePanelChangesNothing) {
  panels.Cancel();
  c.renderStart(nullptr);
  EXPECT_FALSE(Running());
  EXPECT_FALSE(c.output_directory.has_value());
  EXPECT_TRUE(c.restBar->isHidden());
  EXPECT_TRUE(c.popupSize->isEnabled());
  // Still the idle value; a run that had begun would have set it to 1.
  EXPECT_EQ(c.page, 0);
}

TEST_F(ControllerTest, TheRunWaitsWhileAPanelIsOpen) {
  c.editArea->setString(MacLines(400));
  Start(dir.path());
  ASSERT_TRUE(RunUntil([&] { return !PageFiles(dir.path()).isEmpty(); }));
  qsizetype during = -1, before = -1;
  // The callback runs inside openBackground, so both counts are taken before that call returns.
  panels.Cancel([&](NSView*) {
    before = PageFiles(dir.path()).size();
    RunEventsFor(150);  // the panel is open: several ticks fall due
    during = PageFiles(dir.path()).size();
  });
  c.openBackground(nullptr);
  EXPECT_EQ(during, before);
  // Counted afresh once the panel has closed; more files after this show that the run was held and
  // not ended.
  const qsizetype after = PageFiles(dir.path()).size();
  ASSERT_TRUE(RunUntil([&] { return PageFiles(dir.path()).size() > after; }));
  c.renderCancel(nullptr);
}

// A menu opened from the window's menu bar holds the run, as a panel does.
TEST_F(ControllerTest, TheRunWaitsWhileAMenuIsOpen) {
  c.editArea->setString(MacLines(400));
  Start(dir.path());
  ASSERT_TRUE(RunUntil([&] { return !PageFiles(dir.path()).isEmpty(); }));
  QMenuBar* bar = QWindowOf(*main.window())->menuBar();
  QAction* format = bar->actions().at(2);
  // Guards the position used above: a menu added before Format would otherwise have the test click
  // the wrong one.
  ASSERT_EQ(format->text(), QString("F&ormat"));
  MouseClick(bar, bar->actionGeometry(format).center());
  ASSERT_TRUE(RunUntil([&] { return format->menu()->isVisible(); }));
  // Counted only once the menu is visible, since pages may still be written until then.
  const qsizetype before = PageFiles(dir.path()).size();
  RunEventsFor(150);
  EXPECT_EQ(PageFiles(dir.path()).size(), before);
  format->menu()->close();
  ASSERT_TRUE(RunUntil([&] { return PageFiles(dir.path()).size() > before; }));
  c.renderCancel(nullptr);
}

// Cancel and the progress bar come and go in room the window keeps for them.
TEST_F(ControllerTest, TheWindowKeepsItsSizeThroughARun) {
  // Lets the newly shown window settle its layout before its size is taken as the reference.
  RunEventsFor(20);
  const QSize before = QWindowOf(*main.window())->size();
  c.editArea->setString(MacLines(40));
  Start(dir.path());
  // Page 2 being next means that page 1 is written and the run is under way, with Cancel and the
  // bar showing.
  ASSERT_TRUE(RunUntil([&] { return c.page >= 2; }));
  RunEventsFor(20);
  EXPECT_EQ(QWindowOf(*main.window())->size(), before);
  ASSERT_TRUE(RunToEnd());
  RunEventsFor(20);
  EXPECT_EQ(QWindowOf(*main.window())->size(), before);
}

TEST_F(ControllerTest, ChangesDuringARunApplyFromTheNextPage) {
  c.editArea->setString(NSStringFrom(QString(" \n").repeated(2000)));  // lines without ink
  Start(dir.path(), "a");
  ASSERT_TRUE(RunUntil([&] { return c.page >= 3; }));
  const std::int32_t position = c.render_position;
  const std::int32_t page = c.page;
  QActionOf(*c.nombleFlag)->trigger();  // shows page 1 without touching the run
  EXPECT_EQ(c.render_position, position);
  EXPECT_EQ(c.page, page);
  // Once c.page passes the noted number, that page is on disk. If 3 was noted, a000002.jpg is from
  // before the change and a000003.jpg from after it.
  ASSERT_TRUE(RunUntil([&] { return c.page > page; }));
  c.renderCancel(nullptr);
  // The page written after the change has no header; the one before has.
  const QImage before = QImage(QDir(dir.path()).filePath(QString::asprintf("a%06d.jpg", page - 1)));
  const QImage after = QImage(QDir(dir.path()).filePath(QString::asprintf("a%06d.jpg", page)));
  ASSERT_FALSE(after.isNull());
  // Looks for dark pixels in the header's box instead of comparing with pure white, because JPEG
  // compression can shift the white around it slightly.
  auto dark = [](const QImage& image) {
    for (int y = 2; y < 12; ++y)
      for (int x = 8; x < 70; ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  EXPECT_TRUE(dark(before));
  EXPECT_FALSE(dark(after));
}

TEST_F(ControllerTest, TextShortenedDuringARunEndsItWithAHeaderPage) {
  c.editArea->setString(MacLines(400));
  Start(dir.path());
  ASSERT_TRUE(RunUntil([&] { return c.page >= 3; }));
  // Two pages in, the run's position already lies beyond these five characters.
  c.editArea->setString("short");
  ASSERT_TRUE(RunToEnd());
  // Each number used has its file, the page written after the text shrank included.
  EXPECT_EQ(PageFiles(dir.path()).size(), static_cast<qsizetype>(c.page - 1));
}

TEST_F(ControllerTest, AStartDuringARunLeavesOneTimer) {
  c.editArea->setString(MacLines(400));
  Start(dir.path());
  // Holding a reference keeps the first timer alive for the check after the controller has
  // replaced it.
  const std::shared_ptr<NSTimer> first = c.buildTimer;
  const QString second = Path("second");
  QDir().mkdir(second);
  Start(second);
  EXPECT_FALSE(first->isValid());
  ASSERT_TRUE(RunUntil([&] { return PageFiles(second).size() >= 3; }));
  c.renderCancel(nullptr);
  // No events ran between the two starts, so the first run never had a tick in which to write.
  EXPECT_TRUE(PageFiles(dir.path()).isEmpty());
  EXPECT_EQ(PageFiles(second).first(), "book000001.jpg");
}

// The prefix is used as it stands: one naming a subfolder writes there.
TEST_F(ControllerTest, APrefixWithAFolderWritesIntoIt) {
  QDir(dir.path()).mkdir("sub");
  c.editArea->setString(MacLines(40));
  Start(dir.path(), "sub/p");
  ASSERT_TRUE(RunToEnd());
  EXPECT_TRUE(panels.Alerts().empty());
  EXPECT_EQ(PageFiles(Path("sub")), Numbered("p", 1, PagesOf(MacLines(40))));
  // PageFiles does not look into subfolders, so this shows that no page landed beside "sub".
  EXPECT_TRUE(PageFiles(dir.path()).isEmpty());
}

// Runs that cannot go on end at their first failing page with an alert.
TEST_F(ControllerTest, RunsThatCannotGoOnEndWithAnAlert) {
  const struct {
    const char* name;
    QString folder;
    QString prefix;
    const char* width;
    const char* alert;
  } cases[] = {
      {"missing folder", Path("missing"), "book", "480", "could not be written"},
      {"prefix naming a missing folder", dir.path(), "nosuch/p", "480", "could not be written"},
      {"prefix with a NUL", dir.path(), QString("bo") + QChar(0) + "ok", "480", "NUL"},
      {"width 0", dir.path(), "book", "abc", "cannot be made"},
      {"width too large", dir.path(), "book", "9000", "cannot be made"},
  };
  c.editArea->setString(MacLines(40));
  // Choice 4 unlocks the size fields and leaves their values, so each case can type its own width.
  c.sizeSelect->selectItemAtIndex(4);
  c.sizeChange(c.sizeSelect);
  for (const auto& test : cases) {
    c.sizeWidth->setStringValue(test.width);
    // Without this, the alerts of earlier cases would be counted again and the second case would
    // find two.
    panels.shown.clear();
    Start(test.folder, test.prefix);
    ASSERT_TRUE(RunToEnd()) << test.name;
    ASSERT_EQ(panels.Alerts().size(), 1u) << test.name;
    EXPECT_NE(panels.Alerts()[0].find(test.alert), std::string::npos) << panels.Alerts()[0];
    EXPECT_TRUE(c.popupSize->isEnabled());
    EXPECT_TRUE(c.cancelButton->isHidden());
  }
  EXPECT_TRUE(PageFiles(dir.path()).isEmpty());
}

// With the signal as the program's start-up leaves it, a file-size limit ends the run as a
// full disk does: one alert naming the page, the old page byte for byte, nothing beside it.
TEST_F(ControllerTest, AFileSizeLimitEndsTheRunAsAFullDiskDoes) {
  DefaultFileSizeSignal();
  ASSERT_EQ(StartAsTheMacProgramDoes(), 0);
  const QByteArray old(3000, 'o');
  const QString page = WriteFile("book000001.jpg", old);
  c.editArea->setString(MacLines(40));
  {
    FileSizeLimit limit(1024);
    Start(dir.path());
    ASSERT_TRUE(RunToEnd());
  }
  ASSERT_EQ(panels.Alerts().size(), 1u);
  EXPECT_NE(panels.Alerts()[0].find(page.toStdString()), std::string::npos) << panels.Alerts()[0];
  QFile kept(page);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"book000001.jpg"});
}

}  // namespace
}  // namespace pw::test
