// Controls: numbers read from text fields, pop-up lists, menu items that keep their state,
// the progress bar's range, and the text view's text and styling.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <climits>
#include <cstdlib>

#include "cocoa/controls.h"
#include "cocoa/menu_item.h"
#include "cocoa/qt/qt_access.h"
#include "cocoa/text_view.h"
#include "user_input.h"
#include "visual_lines.h"

using pw::cocoa::QActionOf;
using pw::cocoa::QWidgetOf;

namespace {

// A target that records who sent each action, so a test can check both the number of actions and
// their senders.
struct Receiver : NSObject {
  std::vector<id> senders;
  void act(id sender) { senders.push_back(sender); }
};

TEST(NSTextFieldTest, IntValueReadsALeadingDecimalNumber) {
  // Reading skips leading blanks, takes one sign and stops at the first character that is no
  // digit, so "0x10" gives 0 and " 3 4" gives 3. A blank after the sign leaves no number, and
  // values beyond int stop at its ends.
  const struct {
    const char* text;
    int value;
  } cases[] = {{"480", 480},
               {"  -12x", -12},
               {"+7", 7},
               {"abc", 0},
               {"", 0},
               {" 3 4", 3},
               {"0x10", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"\t 272px", 272},
               {"- 5", 0}};
  NSTextField field;
  for (const auto& c : cases) {
    field.setStringValue(c.text);
    EXPECT_EQ(field.intValue(), c.value) << c.text;
  }
  field.setIntValue(-220);
  EXPECT_EQ(field.stringValue(), NSString("-220"));
}

TEST(NSPopUpButtonTest, ItemsSelectionAndTheUsersChoice) {
  Receiver receiver;
  NSPopUpButton popup;
  popup.setTarget_action(&receiver, &Receiver::act);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
  // Two items share a title; the count of 3 below shows that the second is added beside the first
  // and does not replace it.
  popup.addItemWithTitle("same");
  popup.addItemWithTitle("same");
  popup.addItemWithTitle("third");
  EXPECT_EQ(popup.numberOfItems(), 3);
  popup.selectItemAtIndex(2);
  EXPECT_EQ(popup.indexOfSelectedItem(), 2);
  // With three items the valid indexes are 0 to 2. An index beyond them clears the selection
  // instead of keeping the old one.
  popup.selectItemAtIndex(7);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
  EXPECT_TRUE(receiver.senders.empty());  // the program's choices send nothing

  // QComboBox emits activated only for a choice by the user, not for a change of the index by
  // code, so emitting it by hand stands in for the click.
  emit QWidgetOf<QComboBox>(popup)->activated(1);  // the user's choice
  ASSERT_EQ(receiver.senders.size(), 1u);
  EXPECT_EQ(receiver.senders[0], &popup);
  popup.removeAllItems();
  EXPECT_EQ(popup.numberOfItems(), 0);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
}

// The mark an item shows beside its title, as pixels.
QImage MarkOf(const NSMenuItem& item) {
  // The fixed pixel format lets two marks be compared and their alpha be read. An item without an
  // icon gives a null image, in which HasInk finds nothing.
  return QActionOf(item)->icon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

// A checkable QAction would flip its own checked state on each trigger. The item's state has to
// change through setState alone, so the action must not be checkable and the mark is drawn as an
// icon.
TEST(NSMenuItemTest, ChoosingSendsTheActionAndLeavesTheStateAlone) {
  Receiver receiver;
  NSMenuItem item("Page Number");
  item.setTag(2);
  item.setTarget_action(&receiver, &Receiver::act);
  EXPECT_FALSE(QActionOf(item)->isCheckable());  // no check box of Qt's own
  std::vector<QImage> marks;
  // The order matters below: marks[0] belongs to on, marks[1] to off and marks[2] to mixed.
  for (const NSInteger state : {NSOnState, NSOffState, NSMixedState}) {
    item.setState(state);
    QActionOf(item)->trigger();
    EXPECT_EQ(item.state(), state);
    marks.push_back(MarkOf(item));
    EXPECT_EQ(HasInk(marks.back()), state != NSOffState) << state;
  }
  EXPECT_NE(marks[0], marks[2]);  // a check mark for on, another mark for mixed
  // One action for each of the three triggers, all sent by the item itself; setting the state sent
  // none.
  EXPECT_EQ(receiver.senders, (std::vector<id>(3, &item)));
  EXPECT_EQ(receiver.senders[0]->tag(), 2);

  NSMenuItem alone("No action");  // choosing an item without an action does nothing
  QActionOf(alone)->trigger();
  EXPECT_EQ(alone.state(), NSOffState);
}

TEST(NSProgressIndicatorTest, ValueAgainstTheRange) {
  NSProgressIndicator bar;
  bar.setIndeterminate(false);
  bar.setMinValue(0);
  bar.setMaxValue(400);
  bar.setDoubleValue(100);
  EXPECT_EQ(bar.doubleValue(), 100);
  // The widget counts in kSteps rather than in the bar's own units: 100 in a range of 0 to 400 is
  // a quarter of the steps.
  EXPECT_EQ(QWidgetOf<QProgressBar>(bar)->value(), NSProgressIndicator::kSteps / 4);
  bar.setMaxValue(0);  // an empty range shows an empty bar
  EXPECT_EQ(QWidgetOf<QProgressBar>(bar)->value(), 0);
  bar.startAnimation(nullptr);
  EXPECT_TRUE(bar.isAnimating());
  bar.stopAnimation(nullptr);
  EXPECT_FALSE(bar.isAnimating());
  bar.setIndeterminate(true);
  bar.startAnimation(nullptr);
  // Qt draws a moving busy bar when a progress bar's minimum and maximum are both 0.
  EXPECT_EQ(QWidgetOf<QProgressBar>(bar)->maximum(), 0);  // Qt's busy bar
}

TEST(NSTextViewTest, StringComesBackAsGivenUntilTheUserEdits) {
  NSTextView view;
  EXPECT_EQ(view.string(), NSString(""));
  // Four kinds of line end in one text: CR LF, LF CR, CR and LF. The view hands them back
  // unchanged, while the editor shows each as a single line break.
  const NSString text(u"a\r\nb\n\rc\rd\ne");
  view.setString(text);
  EXPECT_EQ(view.string(), text);
  EXPECT_EQ(QWidgetOf<QPlainTextEdit>(view)->toPlainText(), QString("a\nb\nc\nd\ne"));
  QWidgetOf<QPlainTextEdit>(view)->appendPlainText("f");  // as typing does
  // After an edit the string comes from the editor, so the original line ends are gone and each
  // one is a plain "\n".
  EXPECT_EQ(view.string(), NSString("a\nb\nc\nd\ne\nf"));
}

TEST(NSTextViewTest, AnUnbrokenLineIsShownWrappedAtTheWidthAndTakesTyping) {
  std::string line;
  while (line.size() < 50000) line += "abcdefghij";
  NSTextView view(NSMakeRect(0, 0, 200, 100));
  auto* editor = QWidgetOf<QPlainTextEdit>(view);
  editor->show();
  view.setString(NSString(line.c_str()));
  EXPECT_EQ(view.string(), NSString(line.c_str()));
  EXPECT_TRUE(pw::test::LinesFullToTheEdge(*editor));
  // 50000 / 50 asks for more than 1000 rows, that is, fewer than 50 characters a row on average.
  EXPECT_GT(pw::test::VisualLines(*editor).size(), line.size() / 50);
  editor->moveCursor(QTextCursor::End);
  pw::test::Type(editor, "xyz");
  // The typed text must reach the string as well as the last visible row, with no line breaks
  // added where the view wraps.
  EXPECT_EQ(view.string(), NSString((line + "xyz").c_str()));
  EXPECT_TRUE(pw::test::VisualLines(*editor).back().text.endsWith("xyz"));
}

TEST(NSTextViewTest, FontColoursAndTypingAttributes) {
  NSTextView view;
  ASSERT_NE(view.font(), nullptr);
  // The text's own font, not the narrow one of the captions.
  EXPECT_EQ(view.font()->fontName(), NSString("Helvetica"));
  // The view keeps the font name it was given, while the widget draws with the family that stands
  // in for it.
  EXPECT_EQ(QWidgetOf<QPlainTextEdit>(view)->font().family(), QString("Liberation Sans"));
  EXPECT_EQ(view.font()->pointSize(), 12);
  EXPECT_EQ(*view.textColor(), *NSColor::blackColor());
  EXPECT_EQ(*view.backgroundColor(), *NSColor::whiteColor());

  const auto red = NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1);
  const auto font = NSFont::fontWithName_size("Arial", 20);
  view.setTextColor(red);
  view.setBackgroundColor(NSColor::blackColor());
  view.setFont(font);
  // Compared without dereferencing: the view hands back the very colour object it was given, not
  // just an equal one.
  EXPECT_EQ(view.textColor(), red);
  EXPECT_EQ(QWidgetOf<QPlainTextEdit>(view)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(QWidgetOf<QPlainTextEdit>(view)->palette().color(QPalette::Base), QColor(0, 0, 0));
  const NSDictionary typing = view.typingAttributes();
  ASSERT_NE(typing.objectForKey<NSFont>(NSFontAttributeName), nullptr);
  EXPECT_EQ(*typing.objectForKey<NSFont>(NSFontAttributeName), *font);
  EXPECT_EQ(*typing.objectForKey<NSColor>(NSForegroundColorAttributeName), *red);

  view.setTextColor(nullptr);  // no colour: none handed back, none among the attributes
  EXPECT_EQ(view.textColor(), nullptr);
  EXPECT_EQ(view.typingAttributes().objectForKey(NSForegroundColorAttributeName), nullptr);
}

// A red picture of the size, as the page image makes its pixels.
std::shared_ptr<NSImage> RedPicture(float width, float height) {
  auto picture = std::make_shared<NSImage>(NSMakeSize(width, height));
  picture->lockFocus();
  NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1)->set();
  NSRectFill(NSMakeRect(0, 0, width, height));
  picture->unlockFocus();
  return picture;
}

// Where the view shows red, as a rectangle.
QRect RedArea(QWidget* widget) {
  const QImage shown = widget->grab().toImage();
  QRect area;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixelColor(x, y) == QColor(255, 0, 0)) area |= QRect(x, y, 1, 1);
  return area;
}

TEST(NSImageViewTest, ALargerPictureIsScaledDownToFitAndASmallerOneShownAtItsSize) {
  // The 200 x 80 picture is halved to 100 x 40 and centred at top (80 - 40) / 2 = 20. The 50 x 160
  // one becomes 25 x 80, with its left edge at 37.5, given as 37.
  const struct {
    QSize picture;
    QRect shown;  // in a view of 100 x 80
  } cases[] = {
      {{200, 80}, {0, 20, 100, 40}},  // wider: fits the width
      {{50, 160}, {37, 0, 25, 80}},   // taller: fits the height
      {{40, 20}, {30, 30, 40, 20}},   // smaller: as it is, in the middle
      {{100, 80}, {0, 0, 100, 80}},
  };
  NSImageView view;
  QWidgetOf(view)->resize(100, 80);
  for (const auto& c : cases) {
    view.setImage(RedPicture(c.picture.width(), c.picture.height()));
    const QRect red = RedArea(QWidgetOf(view));
    // Scaled edges may blend with what lies around them by a pixel.
    EXPECT_LE(std::abs(red.left() - c.shown.left()) + std::abs(red.right() - c.shown.right()) +
                  std::abs(red.top() - c.shown.top()) + std::abs(red.bottom() - c.shown.bottom()),
              2)
        << c.picture.width() << "x" << c.picture.height();
  }
}

// A subview's frame counts from its superview's bottom-left corner, and follows the
// superview's size as its mask says: flexible parts share the change in proportion.
TEST(NSViewTest, SubviewsFollowTheSuperviewAsTheirMasksSay) {
  // The superview grows by 60 and 40. With both side margins flexible, the left one is 20 of 20 +
  // 130 = 150 and takes 60 * 20 / 150 = 8. With width and right margin flexible, the width is 50
  // of 180 and takes 60 * 50 / 180. A single flexible part takes the whole change.
  const struct {
    const char* name;
    NSUInteger mask;
    NSRect grown;  // after the superview went from 200 x 100 to 260 x 140
  } cases[] = {
      {"fixed", NSViewNotSizable, {{20, 10}, {50, 30}}},
      {"top right", NSViewMinXMargin | NSViewMinYMargin, {{80, 50}, {50, 30}}},
      {"both sides", NSViewWidthSizable | NSViewHeightSizable, {{20, 10}, {110, 70}}},
      {"margins",
       NSViewMinXMargin | NSViewMaxXMargin | NSViewMinYMargin | NSViewMaxYMargin,
       {{20 + 60 * 20 / 150.0f, 10 + 40 * 10 / 70.0f}, {50, 30}}},
      {"width and right margin",
       NSViewWidthSizable | NSViewMaxXMargin,
       {{20, 10}, {50 + 60 * 50 / 180.0f, 30}}},
  };
  for (const auto& c : cases) {
    NSView superview(NSMakeRect(0, 0, 200, 100));
    // Qt holds back the resize event of a hidden widget until it is shown, so the superview is
    // shown before its size changes.
    QWidgetOf(superview)->show();
    NSView view(NSMakeRect(20, 10, 50, 30));
    view.setAutoresizingMask(c.mask);
    superview.addSubview(&view);
    // Qt counts from the top: 100 - 10 - 30 = 60.
    EXPECT_EQ(QWidgetOf(view)->geometry(), QRect(20, 60, 50, 30)) << c.name;
    QWidgetOf(superview)->resize(260, 140);
    const NSRect frame = view.frame();
    EXPECT_FLOAT_EQ(frame.origin.x, c.grown.origin.x) << c.name;
    EXPECT_FLOAT_EQ(frame.origin.y, c.grown.origin.y) << c.name;
    EXPECT_FLOAT_EQ(frame.size.width, c.grown.size.width) << c.name;
    EXPECT_FLOAT_EQ(frame.size.height, c.grown.size.height) << c.name;
    const QRect placed = QWidgetOf(view)->geometry();
    // The frame keeps fractions, while the widget sits on whole pixels. In the margins case the
    // bottom is about 15.71, so the top is 94.29, rounded to 94.
    EXPECT_EQ(placed.top(), std::lround(140 - frame.origin.y - frame.size.height)) << c.name;
    EXPECT_EQ(placed.left(), std::lround(frame.origin.x)) << c.name;
  }
}

TEST(NSTextFieldTest, ALabelShowsItsStringAndReadsItsNumber) {
  const std::unique_ptr<NSTextField> label = NSTextField::labelWithString("272 pixels");
  EXPECT_EQ(label->stringValue(), NSString("272 pixels"));
  // A label reads its number by the same rule as an editable field and stops at the blank after
  // 272.
  EXPECT_EQ(label->intValue(), 272);
  label->setStringValue("x");
  EXPECT_EQ(QWidgetOf<QLabel>(*label)->text(), QString("x"));
}

TEST(NSViewTest, AWrapperThatGoesFirstTakesItsWidgetAlong) {
  NSView window(NSMakeRect(0, 0, 200, 100));
  auto button = std::make_unique<NSButton>("Start");
  window.addSubview(button.get());
  // A QPointer becomes null when its widget is destroyed, so it can be asked after the wrapper has
  // gone.
  QPointer<QWidget> widget = QWidgetOf(*button);
  button->setHidden(true);
  EXPECT_TRUE(button->isHidden());
  button->setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  // The superview is still alive here, so the widget's end comes from the button's wrapper and not
  // from its parent.
  button.reset();
  EXPECT_TRUE(widget.isNull());
}

}  // namespace
