// The controller's start state, its settings actions and its document actions.
#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <sys/stat.h>

#include "cocoa/qt/qt_access.h"
#include "cocoa/string_encoding.h"
#include "controller_fixture.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QActionOf;
using pw::cocoa::QWidgetOf;

namespace pw::test {
namespace {

// The header's box on page 1: "Page    1" 2 pixels below the top, from x = 8.
const QRect kHeader(8, 2, 60, 10);

TEST_F(ControllerTest, StartStateAndDefaults) {
  EXPECT_EQ(c.compressLevel, 1);
  EXPECT_EQ(c.spacerLevel, 1);
  EXPECT_EQ(c.nombleSwitch, 1);
  EXPECT_EQ(c.Background, nullptr);
  EXPECT_FALSE(c.output_directory.has_value());
  EXPECT_EQ(c.buildTimer, nullptr);
  EXPECT_EQ(c.render_position, 0);
  EXPECT_EQ(c.page, 0);
  // The window agrees with the controller.
  EXPECT_EQ(c.compressMedium->state(), NSOnState);
  // With off as 0 and on as 1, one marked item would already make the sum 1.
  EXPECT_EQ(c.compressLow->state() + c.compressHigh->state(), 0);
  EXPECT_EQ(c.spacerMedium->state(), NSOnState);
  EXPECT_EQ(c.nombleFlag->state(), NSOnState);
  EXPECT_EQ(c.sizeSelect->indexOfSelectedItem(), 0);
  EXPECT_EQ(c.sizeWidth->intValue(), 480);
  EXPECT_EQ(c.sizeHeight->intValue(), 272);
  EXPECT_FALSE(c.sizeWidth->isEnabled());
  EXPECT_TRUE(c.restBar->isHidden());
  EXPECT_TRUE(c.cancelButton->isHidden());
  EXPECT_TRUE(c.encodingView->isHidden());
  EXPECT_TRUE(c.prefixView->isHidden());
  EXPECT_EQ(c.imageScreen->image(), nullptr);  // no preview until an action shows one

  c.renderPreview(nullptr);
  ASSERT_NE(c.imageScreen->image(), nullptr);
  EXPECT_EQ(Shown().size(), QSize(480, 272));
  // The editor is empty, so ink in this box can only come from the page header.
  EXPECT_TRUE(HasInk(Shown(), kHeader));
  EXPECT_EQ(c.page, 0);  // the preview leaves the run's fields alone
}

TEST_F(ControllerTest, EverySettingChangeButTheCompressionPreviews) {
  // One answer for each of the two rows that open a panel; AllAnswered at the end shows that both
  // panels really came up.
  panels.Cancel().Cancel();
  const struct {
    const char* name;
    std::function<void()> action;
    bool previews;
  } cases[] = {
      {"compression", [&] { QActionOf(*c.compressLow)->trigger(); }, false},
      {"compression, other tag",
       [&] {
         // An item outside the menus, with a tag that belongs to none of the choices, handed
         // straight to the action.
         NSMenuItem item("x");
         item.setTag(5);
         c.clickCompress(&item);
       },
       false},
      {"spacing", [&] { QActionOf(*c.spacerLarge)->trigger(); }, true},
      {"spacing, other tag",
       [&] {
         NSMenuItem item("x");
         item.setTag(5);
         // Unlike the compression action, this one makes a new preview even when the tag matches
         // no spacing.
         c.clickSpacer(&item);
       },
       true},
      {"page number", [&] { QActionOf(*c.nombleFlag)->trigger(); }, true},
      {"size", [&] { emit QWidgetOf<QComboBox>(*c.sizeSelect)->activated(2); }, true},
      {"new", [&] { QActionOf(*main.newItem)->trigger(); }, true},
      {"background, cancelled", [&] { QActionOf(*main.openBackgroundItem)->trigger(); }, true},
      {"text, cancelled", [&] { QActionOf(*main.openTextItem)->trigger(); }, true},
      {"preview", [&] { QWidgetOf<QPushButton>(*c.previewButtonItem)->click(); }, true},
  };
  // Previews compares the address of the image, not its pixels, so a page drawn anew counts even
  // when it looks the same, as with a cancelled panel. The rows share one window and run in order.
  for (const auto& test : cases) EXPECT_EQ(Previews(test.action), test.previews) << test.name;
  EXPECT_TRUE(panels.AllAnswered());
}

TEST_F(ControllerTest, ChoiceGroupsTurnTheOthersOffAndSetTheLevel) {
  const struct {
    // Pointers to members let one loop work on both menus: c.*test.item is the item to choose and
    // c.*test.level the field it has to set.
    NSMenuItem* MainDialog::*item;
    std::int32_t MainDialog::*level;
    std::int32_t expected;
    // The chosen item comes first, then the two that must go off; the checks below rely on that
    // order.
    std::vector<NSMenuItem * MainDialog::*> group;
  } cases[] = {
      {&MainDialog::compressLow,
       &MainDialog::compressLevel,
       0,
       {&MainDialog::compressLow, &MainDialog::compressMedium, &MainDialog::compressHigh}},
      {&MainDialog::compressHigh,
       &MainDialog::compressLevel,
       2,
       {&MainDialog::compressHigh, &MainDialog::compressMedium, &MainDialog::compressLow}},
      {&MainDialog::compressMedium,
       &MainDialog::compressLevel,
       1,
       {&MainDialog::compressMedium, &MainDialog::compressLow, &MainDialog::compressHigh}},
      {&MainDialog::spacerSmall,
       &MainDialog::spacerLevel,
       0,
       {&MainDialog::spacerSmall, &MainDialog::spacerMedium, &MainDialog::spacerLarge}},
      {&MainDialog::spacerLarge,
       &MainDialog::spacerLevel,
       2,
       {&MainDialog::spacerLarge, &MainDialog::spacerMedium, &MainDialog::spacerSmall}},
      {&MainDialog::spacerMedium,
       &MainDialog::spacerLevel,
       1,
       {&MainDialog::spacerMedium, &MainDialog::spacerLarge, &MainDialog::spacerSmall}},
  };
  // Levels start at 1 and the rows of each group go to 0, 2 and 1, so every row has to change
  // something and none can pass on the state it found.
  for (const auto& test : cases) {
    QActionOf(*(c.*test.item))->trigger();  // the user's choice from the menu
    EXPECT_EQ(c.*test.level, test.expected);
    EXPECT_EQ((c.*test.group[0])->state(), NSOnState);
    EXPECT_EQ((c.*test.group[1])->state(), NSOffState);
    EXPECT_EQ((c.*test.group[2])->state(), NSOffState);
  }
  // Another tag changes no state and no level.
  NSMenuItem other("other");
  other.setTag(5);
  c.clickCompress(&other);
  c.clickSpacer(&other);
  EXPECT_EQ(other.state(), NSOffState);
  // The last row of each group chose the medium item, so 1 is what an ignored click leaves.
  EXPECT_EQ(c.compressLevel, 1);
  EXPECT_EQ(c.spacerLevel, 1);
  EXPECT_EQ(c.compressMedium->state(), NSOnState);
}

TEST_F(ControllerTest, PageNumberItemFlipsTheHeaderAndItsMark) {
  QActionOf(*c.nombleFlag)->trigger();
  EXPECT_EQ(c.nombleSwitch, 0);
  EXPECT_EQ(c.nombleFlag->state(), NSOffState);
  // There is no text either, so with the header off the box is blank.
  EXPECT_FALSE(HasInk(Shown(), kHeader));
  QActionOf(*c.nombleFlag)->trigger();
  EXPECT_EQ(c.nombleSwitch, 1);
  EXPECT_EQ(c.nombleFlag->state(), NSOnState);
  EXPECT_TRUE(HasInk(Shown(), kHeader));

  c.nombleFlag->setState(NSMixedState);  // a mixed state turns the header on
  // Set against the expected result, so the 1 below has to come from the click and cannot be left
  // over.
  c.nombleSwitch = 0;
  c.clickNomble(c.nombleFlag);
  EXPECT_EQ(c.nombleSwitch, 1);
  EXPECT_EQ(c.nombleFlag->state(), NSOnState);
}

TEST_F(ControllerTest, SizeChoicesFillAndLockTheFields) {
  // Does both halves of a user's choice: select the entry, then run the action that reads the
  // selection.
  auto choose = [&](int index) {
    c.sizeSelect->selectItemAtIndex(index);
    c.sizeChange(c.sizeSelect);
  };
  choose(3);
  EXPECT_EQ(c.sizeWidth->intValue(), 220);
  EXPECT_EQ(c.sizeHeight->intValue(), 176);
  EXPECT_FALSE(c.sizeWidth->isEnabled());
  EXPECT_FALSE(c.sizeHeight->isEnabled());
  EXPECT_EQ(Shown().size(), QSize(220, 176));
  choose(4);
  // The last choice brings no size of its own: the 220 of the choice before stays as the starting
  // value and the fields open for typing.
  EXPECT_EQ(c.sizeWidth->intValue(), 220);
  EXPECT_TRUE(c.sizeWidth->isEnabled());
  EXPECT_TRUE(c.sizeHeight->isEnabled());
  c.sizeWidth->setStringValue("100");
  c.sizeHeight->setStringValue("50");
  c.renderPreview(nullptr);
  // The preview reads the fields as typed, with no further size action needed.
  EXPECT_EQ(Shown().size(), QSize(100, 50));
  // Going back to a fixed size overwrites the typed 100 x 50 and locks the fields again.
  choose(1);
  EXPECT_EQ(c.sizeWidth->intValue(), 240);
  EXPECT_EQ(c.sizeHeight->intValue(), 320);
  EXPECT_FALSE(c.sizeWidth->isEnabled());
  choose(-1);  // none selected: only the preview
  // Runs the action once more with nothing selected: a new page appears, while the width and the
  // lock stay as choice 1 left them.
  EXPECT_TRUE(Previews([&] { c.sizeChange(c.sizeSelect); }));
  EXPECT_EQ(c.sizeWidth->intValue(), 240);
  EXPECT_FALSE(c.sizeWidth->isEnabled());
}

TEST_F(ControllerTest, NewDocumentClearsTextColoursAndBackground) {
  panels.Choose(NSStringFrom(WritePicture("blue.png", Qt::blue, {40, 30})));
  c.openBackground(nullptr);
  // Makes sure there is a background to clear; otherwise the null check after newDocument would
  // prove nothing.
  ASSERT_NE(c.Background, nullptr);
  const auto font = NSFont::fontWithName_size("Arial", 20);
  c.editArea->setFont(font);
  c.editArea->setString("some text");
  c.editArea->setTextColor(NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1));
  // Black paper and red text differ from the defaults, so either one surviving newDocument would
  // show in the checks below.
  c.editArea->setBackgroundColor(NSColor::blackColor());
  QActionOf(*c.nombleFlag)->trigger();  // no header: the page is all white

  c.newDocument(nullptr);
  EXPECT_EQ(c.editArea->string(), NSString(""));
  EXPECT_EQ(*c.editArea->textColor(), *NSColor::blackColor());
  EXPECT_EQ(*c.editArea->backgroundColor(), *NSColor::whiteColor());
  EXPECT_EQ(c.Background, nullptr);
  // The font is the one setting kept, checked as the very same object, whereas the colours above
  // are compared by value.
  EXPECT_EQ(c.editArea->font(), font);
  // One look at the whole page covers leftover text, paper colour and picture together, since any
  // of them would leave a pixel that is not white.
  EXPECT_FALSE(HasInk(Shown(), Shown().rect()));
}

TEST_F(ControllerTest, BackgroundOpenedCancelledAndUnreadable) {
  panels.Choose(NSStringFrom(WritePicture("blue.png", Qt::blue, {40, 30})));
  c.openBackground(nullptr);
  ASSERT_NE(c.Background, nullptr);
  EXPECT_EQ(Shown().pixel(0, 0), qRgb(0, 0, 255));
  // The 40 x 30 picture lies unscaled in the top left corner, so (39, 29) is its last pixel and
  // (41, 100) is already bare paper.
  EXPECT_EQ(Shown().pixel(39, 29), qRgb(0, 0, 255));
  EXPECT_EQ(Shown().pixel(41, 100), qRgb(255, 255, 255));

  const NSImage* kept = c.Background.get();
  panels.Cancel();
  c.openBackground(nullptr);
  // The same address means that cancelling keeps the loaded picture itself, without loading it
  // again.
  EXPECT_EQ(c.Background.get(), kept);

  panels.Choose(NSStringFrom(WriteFile("not-a-picture.png", "text")));
  c.openBackground(nullptr);
  // A file that was chosen but does not load removes the old background, whereas a cancelled panel
  // keeps it.
  EXPECT_EQ(c.Background, nullptr);
  EXPECT_EQ(Shown().pixel(0, 30), qRgb(255, 255, 255));
  EXPECT_EQ(panels.shown, std::vector<std::string>(3, "open files"));
}

TEST_F(ControllerTest, EncodingListIsFilledOnceWithMacJapaneseChosen) {
  panels.Cancel([](NSView* accessory) { EXPECT_NE(accessory, nullptr); });
  c.editArea->setString("kept");
  c.openText(nullptr);
  EXPECT_EQ(c.editArea->string(), NSString("kept"));
  NSInteger count = 0;
  // The list ends with 0, and the popup has to show the names in the same order, so count serves
  // as the index into both.
  for (const NSStringEncoding* list = NSString_availableStringEncodings(); *list; ++list) {
    EXPECT_EQ(c.popupEncoding->itemTitleAtIndex(count),
              NSString_localizedNameOfStringEncoding(*list));
    if (*list == kMacJapaneseStringEncoding) {
      EXPECT_EQ(c.popupEncoding->indexOfSelectedItem(), count);
    }
    ++count;
  }
  // Together with the titles checked above, this rules out extra entries after the last encoding.
  EXPECT_EQ(c.popupEncoding->numberOfItems(), count);

  // The user's choice stays for the next opening, and the list is not filled again.
  panels.Cancel([&](NSView*) { c.popupEncoding->selectItemAtIndex(0); });
  c.openText(nullptr);
  panels.Cancel();
  c.openText(nullptr);
  // The choice was made in a panel that was then cancelled, and it still holds two openings later.
  EXPECT_EQ(c.popupEncoding->indexOfSelectedItem(), 0);
  // Filling the list again would have added a second set of entries.
  EXPECT_EQ(c.popupEncoding->numberOfItems(), count);
  EXPECT_EQ(panels.shown, std::vector<std::string>(3, "open files +accessory"));
}

TEST_F(ControllerTest, TextIsDecodedWithTheEncodingChosenInThePanel) {
  const struct {
    NSStringEncoding encoding;
    // Written as stored in the file: the UTF-16 row has the low byte first, so 42 30 reads as
    // U+3042. Line ends are expected back unchanged, CR LF included.
    QByteArray bytes;
    // One bad sequence loses the whole text, not just the character: 82 A0 82 stops inside a
    // two-byte character and E9 lies above ASCII's 7F, so both rows expect none although their
    // first characters are readable.
    const char16_t* text;  // none: the editor ends up empty
  } cases[] = {
      {kMacJapaneseStringEncoding, "\x82\xA0\x82\xA2\r\nx", u"\u3042\u3044\r\nx"},
      // The bytes Mac OS Japanese has beyond Shift-JIS, and one of Apple's added rows.
      {kMacJapaneseStringEncoding, "\x80\xA0\xFD\xFE\xFF\x85\x40\x86\x40\n",
       u"\\\u00A0\u00A9\u2122\u2026\u2460\u339C\n"},
      {kMacJapaneseStringEncoding, "\x82\xA0\x82", nullptr},
      {NSUTF8StringEncoding, "\xE3\x81\x82\n", u"\u3042\n"},
      {NSJapaneseEUCStringEncoding, "\xA4\xA2", u"\u3042"},
      {NSUTF16LittleEndianStringEncoding, QByteArray("\x42\x30", 2), u"\u3042"},
      {NSISOLatin1StringEncoding, "\xE4", u"\u00E4"},
      {NSUTF8StringEncoding, "\xFF\xFE bad", nullptr},
      {NSASCIIStringEncoding, "caf\xE9", nullptr},
  };
  const NSStringEncoding* list = NSString_availableStringEncodings();
  int file = 0;
  for (const auto& test : cases) {
    // The popup follows the order of this list, so the position found is also the entry to select.
    // The search does not stop at the closing 0, so a new row must use an encoding that the list
    // contains.
    NSInteger index = 0;
    while (list[index] != test.encoding) ++index;
    // Text that must be gone afterwards, which tells an editor emptied by a failed decoding from
    // one never touched.
    c.editArea->setString("before");
    const QString path = WriteFile(QString("text%1.txt").arg(++file), test.bytes);
    // The entry is selected while the panel is up because the popup is filled on the first
    // openText; before that there would be nothing to select.
    panels.Choose(NSStringFrom(path), [&](NSView*) { c.popupEncoding->selectItemAtIndex(index); });
    c.openText(nullptr);
    EXPECT_EQ(c.editArea->string(), NSString(test.text ? test.text : u"")) << file;
  }
  // A file that cannot be read leaves the editor empty too, and page 1 shows no text.
  c.editArea->setString("before");
  // Turns the header off, so that any ink found on the page below would have to be text.
  QActionOf(*c.nombleFlag)->trigger();
  panels.Choose(NSStringFrom(Path("missing.txt")));
  c.openText(nullptr);
  EXPECT_EQ(c.editArea->string(), NSString(""));
  EXPECT_FALSE(HasInk(Shown(), Shown().rect()));
}

// A named pipe or a device is not read: the text or background is none at once, as for a file
// that cannot be read, instead of waiting for a writer or reading without end.
TEST_F(ControllerTest, WhatIsNoRegularFileIsNotRead) {
  const QString pipe = Path("pipe");
  // No writer ever opens this pipe, so code that opened it for plain reading would block here and
  // hang the test.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // The two fail differently when read: the pipe never delivers a byte, and /dev/zero never runs
  // out of them.
  for (const QString& path : {pipe, QString("/dev/zero")}) {
    c.editArea->setString("before");
    panels.Choose(NSStringFrom(path));
    c.openText(nullptr);
    EXPECT_EQ(c.editArea->string(), NSString("")) << path.toStdString();

    // Loaded afresh in each round, so that the null below means the background was removed and not
    // that there was none.
    panels.Choose(NSStringFrom(WritePicture("blue.png", Qt::blue, {40, 30})));
    c.openBackground(nullptr);
    ASSERT_NE(c.Background, nullptr);
    panels.Choose(NSStringFrom(path));
    c.openBackground(nullptr);
    EXPECT_EQ(c.Background, nullptr) << path.toStdString();
  }
}

// Every panel starts in the folder chosen last in any of them: that of a chosen file, or a
// chosen folder itself; a cancelled panel changes nothing.
TEST_F(ControllerTest, PanelsStartWhereTheUserLastChose) {
  for (const char* folder : {"texts", "pictures", "out"}) QDir(dir.path()).mkdir(folder);
  panels.Choose(NSStringFrom(WriteFile("texts/a.txt", "a")));
  c.openText(nullptr);
  // Cancelled, so it notes its start folder but chooses nothing; the next panel has to start in
  // "texts" as well.
  panels.Cancel();
  c.openBackground(nullptr);
  panels.Choose(NSStringFrom(WritePicture("pictures/bg.png", Qt::blue, {4, 4})));
  c.openBackground(nullptr);
  panels.Choose(NSStringFrom(Path("out")));
  c.renderStart(nullptr);
  // Stops the run before any events are pumped, since only the folder chosen in its panel matters
  // here.
  c.renderCancel(nullptr);
  panels.Cancel();
  c.openText(nullptr);
  // Five panels in the order opened; the first is not checked further, as nothing had been chosen
  // before it.
  ASSERT_EQ(panels.startFolders.size(), 5u);
  EXPECT_EQ(panels.startFolders[1], NSStringFrom(Path("texts")));
  EXPECT_EQ(panels.startFolders[2], NSStringFrom(Path("texts")));
  // This is the run's folder panel, starting where the picture was chosen: the start folder is
  // shared between kinds of panel.
  EXPECT_EQ(panels.startFolders[3], NSStringFrom(Path("pictures")));
  // A chosen folder is itself the next start, not the folder that contains it.
  EXPECT_EQ(panels.startFolders[4], NSStringFrom(Path("out")));
}

}  // namespace
}  // namespace pw::test
