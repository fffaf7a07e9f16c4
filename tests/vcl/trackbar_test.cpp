// The track bar: clamped positions, change events from the program and from the user.
#include <gtest/gtest.h>

#include <QSlider>
#include <vector>

#include "pointer_input.h"
#include "user_input.h"
#include "vcl/qt/widgets.h"
#include "vcl/trackbar.h"

using pw::vcl::QtSlider;
using pw::vcl::QtWidget;

namespace {

// Starts a track bar at 85 with a maximum of 100, then moves it by program writes, a mouse drag
// and key presses, and compares the positions logged by OnChange. The handler is attached after
// the set-up writes, which keeps them out of the log. A test that first moves the bar to a
// starting point clears the log before it acts.
class TrackBarTest : public testing::Test {
 protected:
  TrackBarTest() {
    bar.SetBounds(0, 0, 201, 25);
    bar.SetMax(100);
    bar.SetFrequency(5);
    bar.SetPosition(85);
    bar.OnChange = [this](TObject* sender) {
      EXPECT_EQ(sender, &bar);
      changes.push_back(bar.Position());
    };
    QtWidget(bar)->show();
  }

  TTrackBar bar{nullptr};
  std::vector<int> changes;  // Position as each OnChange saw it
};

// The steps build on each other: 150 from 40 is cut to 100 and logged, then 1000 is cut to the
// same 100 and stays silent.
TEST_F(TrackBarTest, PositionClampsAndRaisesOnChangeOnlyWhenTheClampedValueDiffers) {
  struct Step {
    int set;
    int position;  // afterwards
    bool changed;
  };
  const Step steps[] = {
      {85, 85, false},   {40, 40, true}, {150, 100, true}, {1000, 100, false},
      {100, 100, false}, {-5, 0, true},  {-7, 0, false},   {55, 55, true},
  };
  for (const Step& step : steps) {
    changes.clear();
    bar.SetPosition(step.set);
    EXPECT_EQ(bar.Position(), step.position) << step.set;
    EXPECT_EQ(changes, step.changed ? std::vector<int>{step.position} : std::vector<int>{})
        << step.set;
  }
}

TEST_F(TrackBarTest, ANarrowerRangeMovesThePositionInsideIt) {
  bar.SetMax(50);
  EXPECT_EQ(changes, std::vector<int>{50});
  bar.SetMin(10);
  EXPECT_EQ(changes, std::vector<int>{50});
  bar.SetPosition(0);
  EXPECT_EQ(bar.Position(), 10);
}

// Starting at 50 leaves room for 60 pixels to the left on a bar 201 wide, so no movement is
// swallowed by an end.
TEST_F(TrackBarTest, EachMovementOfAUserDragRaisesOnChangeAfterIt) {
  bar.SetPosition(50);
  changes.clear();
  QPoint at = pw::test::SliderThumb(QtSlider(bar)).center();
  pw::test::MousePress(QtSlider(bar), at);
  for (int dx : {-30, -30, 45}) {
    at.rx() += dx;
    const int before = bar.Position();
    pw::test::MouseMoveHeld(QtSlider(bar), at);
    // Without a real move the comparison below could pass on the entry of the movement before.
    ASSERT_NE(bar.Position(), before) << dx;
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), bar.Position()) << dx;
  }
  pw::test::MouseRelease(QtSlider(bar), at);
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_LT(changes[1], changes[0]);
  EXPECT_GT(changes[2], changes[1]);
}

// Up and Page Up lower the position as Left does, and a page is 2 steps. A key at an end raises
// the event with an unchanged position, where SetPosition with an equal value raises none.
TEST_F(TrackBarTest, KeysMoveAsATrackBarsDoAndEachRaisesOnChange) {
  struct Press {
    int key;
    int from;
    int to;
  };
  const Press presses[] = {
      {Qt::Key_Left, 40, 39},
      {Qt::Key_Up, 40, 39},
      {Qt::Key_Right, 40, 41},
      {Qt::Key_Down, 40, 41},
      {Qt::Key_PageUp, 40, 38},
      {Qt::Key_PageDown, 40, 42},
      {Qt::Key_Home, 40, 0},
      {Qt::Key_End, 40, 100},
      // At an end the bar stays, and still reports the step.
      {Qt::Key_Right, 100, 100},
      {Qt::Key_PageUp, 0, 0},
  };
  for (const Press& press : presses) {
    bar.SetPosition(press.from);
    changes.clear();
    pw::test::PressKey(QtSlider(bar), press.key);
    EXPECT_EQ(bar.Position(), press.to) << press.key << " from " << press.from;
    EXPECT_EQ(changes, std::vector<int>{press.to}) << press.key << " from " << press.from;
  }
}

}  // namespace
