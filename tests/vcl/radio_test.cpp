// Radio groups, radio buttons and group boxes: which selection raises a click, and when.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <memory>
#include <vector>

#include "pointer_input.h"
#include "user_input.h"
#include "vcl/forms.h"
#include "vcl/groupbox.h"
#include "vcl/qt/widgets.h"
#include "vcl/radiobutton.h"
#include "vcl/radiogroup.h"

using pw::vcl::QtBox;
using pw::vcl::QtButton;
using pw::vcl::QtItemButton;
using pw::vcl::QtWidget;

namespace {

class RadioGroupTest : public testing::Test {
 protected:
  // The handler is set after the items are added, and the widget is shown last so that it can take
  // clicks and keys.
  RadioGroupTest() {
    group->SetCaption("Output Image Size");
    group->SetBounds(0, 0, 201, 89);
    for (const char* item : {"PSP (480x272)", "QVGA (320x240)", "QVGA (240x320)"})
      group->Items.Add(item);
    // Runs on each click in the tests below, so they also check that the buttons agree with
    // ItemIndex at that moment: one button checked, or none at -1.
    group->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, group.get());
      clicks.push_back(group->ItemIndex());
      // The selection is complete when the handler runs.
      for (int i = 0; i < group->Items.Count(); ++i)
        EXPECT_EQ(QtItemButton(*group, i)->isChecked(), i == group->ItemIndex()) << i;
    };
    QtWidget(*group)->show();
  }

  // Made without an owner, so the unique_ptr alone frees the group.
  std::unique_ptr<TRadioGroup> group = std::make_unique<TRadioGroup>(nullptr);
  std::vector<int> clicks;  // ItemIndex as each OnClick saw it
};

// The steps build on one another: whether a step clicks depends on the index left by the one
// before it.
TEST_F(RadioGroupTest, SettingItemIndexClicksInsideTheCallOnlyOnAChange) {
  struct Step {
    int set;
    int index;  // ItemIndex afterwards
    bool clicked;
  };
  // An index outside the three items selects nothing. 7 is set while the index is already -1, so
  // nothing changes and no click comes; 3, one past the last item, is set while 2 is selected, so
  // the index falls to -1 and clicks.
  const Step steps[] = {
      {0, 0, true},   {0, 0, false},   {2, 2, true},   {1, 1, true}, {1, 1, false},
      {-1, -1, true}, {-1, -1, false}, {7, -1, false}, {2, 2, true}, {3, -1, true},
  };
  EXPECT_EQ(group->ItemIndex(), -1);
  for (const Step& step : steps) {
    // Emptied before each step, so a click found afterwards was raised inside that very call.
    clicks.clear();
    group->SetItemIndex(step.set);
    EXPECT_EQ(group->ItemIndex(), step.index) << step.set;
    EXPECT_EQ(clicks, step.clicked ? std::vector<int>{step.index} : std::vector<int>{}) << step.set;
  }
}

TEST_F(RadioGroupTest, AUserClickOnAnotherItemSelectsItAndClicksOnce) {
  group->SetItemIndex(0);
  // Drops the click that setting the index from the program has just raised.
  clicks.clear();
  pw::test::ClickRadio(QtItemButton(*group, 2));
  EXPECT_EQ(clicks, std::vector<int>{2});
  EXPECT_EQ(group->ItemIndex(), 2);

  // The selected item stays selected and raises nothing.
  pw::test::ClickRadio(QtItemButton(*group, 2));
  EXPECT_EQ(clicks, std::vector<int>{2});
  EXPECT_TRUE(QtItemButton(*group, 2)->isChecked());
  EXPECT_FALSE(QtItemButton(*group, 0)->isChecked());
}

TEST_F(RadioGroupTest, ArrowKeysSelectTheNeighbourAndTheGroupIsOneTabStop) {
  struct Press {
    int key;
    int index;  // selected and focused afterwards
  };
  // The selection runs round both ends: Down from 2 goes to 0, and Up from 0 goes to 2. Right acts
  // as Down and Left as Up.
  const Press presses[] = {
      {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 0}, {Qt::Key_Up, 2}, {Qt::Key_Left, 1}};
  group->SetItemIndex(0);
  // Focus checks need an active window, and activation takes a while to arrive, hence the wait.
  QtWidget(*group)->activateWindow();
  ASSERT_TRUE(pw::test::RunUntil([&] { return QtWidget(*group)->isActiveWindow(); }));
  QtItemButton(*group, 0)->setFocus();
  clicks.clear();
  for (const Press& press : presses) {
    // Sent to whichever button has the focus, so each press goes on from where the last one ended.
    pw::test::PressKey(QApplication::focusWidget(), press.key);
    EXPECT_EQ(group->ItemIndex(), press.index);
    EXPECT_EQ(QApplication::focusWidget(), QtItemButton(*group, press.index));
    // The selected item alone can be reached by Tab; the stop has to move along with the
    // selection.
    for (int i = 0; i < group->Items.Count(); ++i)
      EXPECT_EQ(QtItemButton(*group, i)->focusPolicy() & Qt::TabFocus,
                i == press.index ? Qt::TabFocus : 0)
          << i;
  }
  EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0, 2, 1}));
}

TEST_F(RadioGroupTest, ItemsLieInsideTheBoxBelowItsCaption) {
  const QRect inside = QtBox(*group)->rect();
  // The first item must start below a line of caption text; after that the limit moves down to the
  // bottom of the item just checked.
  int previousBottom = QtBox(*group)->fontMetrics().height();
  for (int i = 0; i < group->Items.Count(); ++i) {
    const QRect item = QtItemButton(*group, i)->geometry();
    EXPECT_TRUE(inside.contains(item)) << i;
    EXPECT_GE(item.top(), previousBottom) << i;
    previousBottom = item.bottom();
  }
  EXPECT_EQ(group->Items.Strings(1), "QVGA (320x240)");
}

class RadioButtonTest : public testing::Test {
 protected:
  RadioButtonTest() {
    box->SetBounds(0, 0, 281, 97);
    other->SetBounds(0, 100, 281, 40);
    // Three buttons in one box at tops 16, 32 and 48; the outsider sits in the other box to show
    // that groups end at the parent.
    for (int i = 0; i < 3; ++i) buttons.push_back(Make(box.get(), 16 + 16 * i));
    outsider = Make(other.get(), 16);
    QtWidget(*box)->show();
  }

  // The parent is also the owner, so the box frees its buttons and the raw pointers in the fixture
  // are not deleted.
  TRadioButton* Make(TGroupBox* parent, int top) {
    auto* button = NewControl<TRadioButton>(parent, parent, 16, top, 105, 17);
    button->SetCaption("choice");
    button->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
    return button;
  }

  // Read from the controls at the time of the call, so a handler can use it to see the state in
  // the middle of a change.
  std::vector<bool> States() const {
    std::vector<bool> states;
    for (const TRadioButton* b : buttons) states.push_back(b->Checked());
    return states;
  }

  std::unique_ptr<TGroupBox> box = std::make_unique<TGroupBox>(nullptr);
  std::unique_ptr<TGroupBox> other = std::make_unique<TGroupBox>(nullptr);
  std::vector<TRadioButton*> buttons;
  TRadioButton* outsider = nullptr;
  std::vector<TObject*> clicks;
};

TEST_F(RadioButtonTest, CheckedTrueSelectsClearsSiblingsSilentlyAndClicksOnce) {
  outsider->SetChecked(true);
  clicks.clear();

  // States as the handler sees them: the new one selected, the old one already cleared.
  buttons[1]->OnClick = [this](TObject* sender) {
    clicks.push_back(sender);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  };
  buttons[0]->SetChecked(true);
  buttons[1]->SetChecked(true);
  // Two entries for two selections: button 0 was cleared by the second call without raising a
  // click.
  EXPECT_EQ(clicks, (std::vector<TObject*>{buttons[0], buttons[1]}));
  EXPECT_TRUE(outsider->Checked());  // another parent is another group

  clicks.clear();
  // No call here may click: the first changes nothing, the second clears a button that is already
  // clear, and the third clears the last selection, leaving the group with none.
  buttons[1]->SetChecked(true);   // already selected
  buttons[0]->SetChecked(false);  // not selected
  buttons[1]->SetChecked(false);  // selected: cleared without a click
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
}

TEST_F(RadioButtonTest, AUserClickActsAsCheckedTrue) {
  buttons[0]->SetChecked(true);
  clicks.clear();
  pw::test::ClickRadio(QtButton(*buttons[2]));
  EXPECT_EQ(clicks, std::vector<TObject*>{buttons[2]});
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));

  // Clicking the selected button neither clears it nor clicks again, so the log still holds one
  // entry.
  pw::test::ClickRadio(QtButton(*buttons[2]));
  EXPECT_EQ(clicks, std::vector<TObject*>{buttons[2]});
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

// Radio buttons on a form as the keyboard meets them: an edit, then a group box holding
// the buttons A, C, B in tab order with an edit between them, then another edit.
class RadioKeysTest : public testing::Test {
 protected:
  // The controls join the box as A, edit, B, C. Moving C to place 1 makes the tab order A, C,
  // edit, B.
  RadioKeysTest() {
    form->SetClientSize(300, 200);
    before = NewControl<TEdit>(form, form, 8, 8, 100, 20);
    auto* box = NewControl<TGroupBox>(form, form, 8, 40, 200, 100);
    a = Make(box, "A", 16);
    inner = NewControl<TEdit>(form, box, 120, 16, 40, 20);
    b = Make(box, "B", 48);
    c = Make(box, "C", 32);
    c->SetTabOrder(1);
    // B starts out of the Tab chain; the Tab test selects it and expects it to become a stop
    // nonetheless.
    b->SetTabStop(false);
    after = NewControl<TEdit>(form, form, 8, 160, 100, 20);
    form->Show();
    EXPECT_TRUE(pw::test::MakeActive(QtWidget(*form)));
  }
  ~RadioKeysTest() override { form->Free(); }

  // Owner and parent differ here: the form frees the button, while the box decides which group it
  // belongs to.
  TRadioButton* Make(TGroupBox* box, const char* caption, int top) {
    auto* button = NewControl<TRadioButton>(form, box, 16, top, 90, 17);
    button->SetCaption(caption);
    // The caption is kept as a pointer, which holds because the callers pass string literals.
    button->OnClick = [this, caption](TObject*) { clicks += caption; };
    return button;
  }

  static QWidget* Focus() { return QApplication::focusWidget(); }

  TForm* form = new TForm(nullptr);
  TEdit *before, *inner, *after;
  TRadioButton *a, *b, *c;
  std::string clicks;
};

TEST_F(RadioKeysTest, ArrowsSelectTheNextButtonOfTheParentInTabOrderRoundTheEnds) {
  struct Press {
    int key;
    const char* selected;  // selected and focused afterwards
  };
  // The order followed is A, C, B, not the order of creation, and the edit between C and B is
  // passed over. Down from B returns to A, and Up from A goes to B.
  const Press presses[] = {{Qt::Key_Down, "C"},
                           {Qt::Key_Right, "B"},
                           {Qt::Key_Down, "A"},
                           {Qt::Key_Up, "B"},
                           {Qt::Key_Left, "C"}};
  a->SetChecked(true);
  a->SetFocus();
  // Selecting A above has already clicked once; that letter must not count.
  clicks.clear();
  for (const Press& press : presses) {
    pw::test::KeyStroke(press.key);
    for (TRadioButton* button : {a, b, c}) {
      const bool selected = button->Caption() == press.selected;
      EXPECT_EQ(button->Checked(), selected) << button->Caption();
      // Selection and focus have to move together: the two other buttons must have neither.
      EXPECT_EQ(Focus() == QtWidget(*button), selected) << button->Caption();
    }
  }
  // One letter for each press, so the buttons cleared on the way raised no click.
  EXPECT_EQ(clicks, "CBABC");
}

TEST_F(RadioKeysTest, TabReachesTheGroupAtItsSelectedButtonOnly) {
  // Tab order in the box: A, C, the edit, B.
  const std::pair<TRadioButton*, std::vector<TWinControl*>> cases[] = {
      {b, {inner, b, after}}, {c, {c, inner, after}}, {a, {a, inner, after}}};
  for (const auto& [selected, expected] : cases) {
    selected->SetChecked(true);
    // Starts again in front of the box, so that Tab enters the group from outside for each
    // selected button.
    before->SetFocus();
    std::vector<QWidget*> focus, want;
    for (const TWinControl* control : expected) {
      pw::test::Keys({"<tab>"});
      focus.push_back(Focus());
      want.push_back(QtWidget(*control));
    }
    EXPECT_EQ(focus, want) << selected->Caption();
  }
}

TEST(GroupBox, ChildControlsArePlacedWithinTheBox) {
  TGroupBox box(nullptr);
  box.SetCaption("JPEG Compress");
  box.SetBounds(16, 120, 281, 65);
  auto* button = NewControl<TRadioButton>(&box, &box, 16, 21, 41, 20);
  EXPECT_EQ(QtWidget(*button)->parentWidget(), QtWidget(box));
  // The position counts from the box's corner: the box's own place at (16, 120) must not be added
  // to it.
  EXPECT_EQ(QtWidget(*button)->geometry(), QRect(16, 21, 41, 20));
  EXPECT_EQ(box.Caption(), "JPEG Compress");
}

}  // namespace
