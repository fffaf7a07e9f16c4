// Repeating timers: they fire at their interval until invalidated, and wait while a modal
// panel is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>

#include "cocoa/timer.h"
#include "user_input.h"

namespace {

struct Counter : NSObject {
  int ticks = 0;
  // ticks counts up from zero and cannot equal -1, so by default the counter does not stop its
  // timer.
  int stopAt = -1;
  std::shared_ptr<NSTimer> timer;
  void tick() {
    ++ticks;
    if (ticks == stopAt) {
      // Invalidate comes first, because after the reset there is no pointer left to call it
      // through.
      timer->invalidate();
      timer.reset();  // the last reference but the event loop's, inside its own callback
    }
  }
};

// Keeps the event loop running for the given time, which a plain sleep would not do, so timers can
// fire. The limit is a second longer, so normally the clock ends the wait and not the limit.
void RunFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  pw::test::RunUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
}

TEST(NSTimerTest, RepeatsUntilInvalidatedFromItsOwnCallback) {
  Counter counter;
  counter.stopAt = 3;
  counter.timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      0.005, &counter, &Counter::tick, nullptr, true);
  ASSERT_TRUE(pw::test::RunUntil([&] { return counter.ticks >= 3; }));
  // Ten more intervals, in which a timer still running would tick again.
  RunFor(50);
  EXPECT_EQ(counter.ticks, 3);
}

TEST(NSTimerTest, FirstFiresOneIntervalAfterItIsMadeAndOnceWhenNotRepeating) {
  Counter counter;
  const auto timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      0.01, &counter, &Counter::tick, nullptr, false);
  // Making the timer does not call the target; the event loop has not run yet.
  EXPECT_EQ(counter.ticks, 0);
  RunFor(80);
  EXPECT_EQ(counter.ticks, 1);
  EXPECT_FALSE(timer->isValid());
}

TEST(NSTimerTest, NoTickWhileAMenuIsOpen) {
  QWidget window;
  window.show();
  QMenu menu(&window);
  menu.addAction("Item");
  Counter counter;
  const auto timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      0.005, &counter, &Counter::tick, nullptr, true);
  // popup returns at once, so the test can go on while the menu is open.
  menu.popup(window.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(pw::test::RunUntil([&] { return menu.isVisible(); }));
  EXPECT_FALSE(NSRunLoopInDefaultMode());
  // Twelve intervals pass without a tick.
  RunFor(60);
  EXPECT_EQ(counter.ticks, 0);
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(QApplication::activePopupWidget(), &escape);  // the user closes it
  EXPECT_FALSE(menu.isVisible());
  EXPECT_TRUE(pw::test::RunUntil([&] { return counter.ticks > 0; }));
  // The event loop holds a reference of its own, so dropping ours would not stop the timer. It has
  // to stop before the counter it calls goes away.
  timer->invalidate();
}

TEST(NSTimerTest, NoTickWhileAModalPanelIsOpen) {
  Counter counter;
  const auto timer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      0.005, &counter, &Counter::tick, nullptr, true);
  {
    // The default mode returns when this scope closes, and the same timer then ticks again without
    // being rescheduled.
    const NSModalScope modal;
    EXPECT_FALSE(NSRunLoopInDefaultMode());
    RunFor(60);
    EXPECT_EQ(counter.ticks, 0);
  }
  EXPECT_TRUE(pw::test::RunUntil([&] { return counter.ticks > 0; }));
  timer->invalidate();
  const int ticks = counter.ticks;
  RunFor(30);
  EXPECT_EQ(counter.ticks, ticks);
}

}  // namespace
