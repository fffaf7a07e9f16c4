// Controls: numbers read from text fields, pop-up lists, menu items that keep their state,
// the progress bar's range, and the text view's text and styling.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <climits>

#include "controls.h"
#include "menu_item.h"
#include "text_view.h"

namespace {

struct Receiver : NSObject {
  std::vector<id> senders;
  void act(id sender) { senders.push_back(sender); }
};

TEST(NSTextFieldTest, IntValueReadsALeadingDecimalNumber) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"480", 480},      {"  -12x", -12},      {"+7", 7},
               {"abc", 0},        {"", 0},              {" 3 4", 3},
               {"0x10", 0},       {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
               {"\t 272px", 272}, {"- 5", 0}};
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
  popup.addItemWithTitle("same");
  popup.addItemWithTitle("same");
  popup.addItemWithTitle("third");
  EXPECT_EQ(popup.numberOfItems(), 3);
  popup.selectItemAtIndex(2);
  EXPECT_EQ(popup.indexOfSelectedItem(), 2);
  popup.selectItemAtIndex(7);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
  EXPECT_TRUE(receiver.senders.empty());  // the program's choices send nothing

  emit popup.comboBox()->activated(1);  // the user's choice
  ASSERT_EQ(receiver.senders.size(), 1u);
  EXPECT_EQ(receiver.senders[0], &popup);
  popup.removeAllItems();
  EXPECT_EQ(popup.numberOfItems(), 0);
  EXPECT_EQ(popup.indexOfSelectedItem(), -1);
}

TEST(NSMenuItemTest, ChoosingSendsTheActionAndLeavesTheStateAlone) {
  Receiver receiver;
  NSMenuItem item("Page Number");
  item.setTag(2);
  item.setTarget_action(&receiver, &Receiver::act);
  for (const NSInteger state : {NSOnState, NSOffState, NSMixedState}) {
    item.setState(state);
    item.action()->trigger();
    EXPECT_EQ(item.state(), state);
    EXPECT_EQ(item.action()->isChecked(), state != NSOffState);
  }
  EXPECT_EQ(receiver.senders, (std::vector<id>(3, &item)));
  EXPECT_EQ(receiver.senders[0]->tag(), 2);

  NSMenuItem alone("No action");  // choosing an item without an action does nothing
  alone.action()->trigger();
  EXPECT_EQ(alone.state(), NSOffState);
}

TEST(NSProgressIndicatorTest, ValueAgainstTheRange) {
  NSProgressIndicator bar;
  bar.setIndeterminate(false);
  bar.setMinValue(0);
  bar.setMaxValue(400);
  bar.setDoubleValue(100);
  EXPECT_EQ(bar.doubleValue(), 100);
  EXPECT_EQ(bar.bar()->value(), NSProgressIndicator::kSteps / 4);
  bar.setMaxValue(0);  // an empty range shows an empty bar
  EXPECT_EQ(bar.bar()->value(), 0);
  bar.startAnimation(nullptr);
  EXPECT_TRUE(bar.isAnimating());
  bar.stopAnimation(nullptr);
  EXPECT_FALSE(bar.isAnimating());
  bar.setIndeterminate(true);
  bar.startAnimation(nullptr);
  EXPECT_EQ(bar.bar()->maximum(), 0);  // Qt's busy bar
}

TEST(NSTextViewTest, StringComesBackAsGivenUntilTheUserEdits) {
  NSTextView view;
  EXPECT_EQ(view.string(), NSString(""));
  const NSString text(u"a\r\nb\n\rc\rd\ne");
  view.setString(text);
  EXPECT_EQ(view.string(), text);
  EXPECT_EQ(view.textEdit()->toPlainText(), QString("a\nb\nc\nd\ne"));
  view.textEdit()->appendPlainText("f");  // as typing does
  EXPECT_EQ(view.string(), NSString("a\nb\nc\nd\ne\nf"));
}

TEST(NSTextViewTest, FontColoursAndTypingAttributes) {
  NSTextView view;
  ASSERT_NE(view.font(), nullptr);
  EXPECT_EQ(view.font()->pointSize(), 12);
  EXPECT_EQ(*view.textColor(), *NSColor::blackColor());
  EXPECT_EQ(*view.backgroundColor(), *NSColor::whiteColor());

  const auto red = NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1);
  const auto font = NSFont::fontWithName_size("Arial", 20);
  view.setTextColor(red);
  view.setBackgroundColor(NSColor::blackColor());
  view.setFont(font);
  EXPECT_EQ(view.textColor(), red);
  EXPECT_EQ(view.textEdit()->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(view.textEdit()->palette().color(QPalette::Base), QColor(0, 0, 0));
  const NSDictionary typing = view.typingAttributes();
  ASSERT_NE(typing.objectForKey<NSFont>(NSFontAttributeName), nullptr);
  EXPECT_EQ(*typing.objectForKey<NSFont>(NSFontAttributeName), *font);
  EXPECT_EQ(*typing.objectForKey<NSColor>(NSForegroundColorAttributeName), *red);

  view.setTextColor(nullptr);  // no colour: none handed back, none among the attributes
  EXPECT_EQ(view.textColor(), nullptr);
  EXPECT_EQ(view.typingAttributes().objectForKey(NSForegroundColorAttributeName), nullptr);
}

TEST(NSViewTest, AWrapperThatGoesFirstTakesItsWidgetAlong) {
  QWidget window;
  auto button = std::make_unique<NSButton>("Start", &window);
  QPointer<QWidget> widget = button->widget();
  button->setHidden(true);
  EXPECT_TRUE(button->isHidden());
  button->setEnabled(false);
  EXPECT_FALSE(button->isEnabled());
  button.reset();
  EXPECT_TRUE(widget.isNull());
}

}  // namespace
