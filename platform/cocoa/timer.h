// Timers on the user-interface event loop, in its default mode: while a modal panel or
// dialog, a menu or a pop-up list is open, no timer fires; one that fell due meanwhile fires at its
// next interval after the panel has closed.
#pragma once

#include <functional>
#include <memory>

#include "cocoa/object.h"

using NSTimeInterval = double;  // seconds

class NSTimer : public NSObject {
 public:
  // A timer that calls selector on target every interval seconds, the first time one interval
  // after it is made, until invalidate; one that does not repeat fires once. userInfo is
  // carried and not read. The event loop holds the timer until it is invalidated.
  template <class Target>
  static std::shared_ptr<NSTimer> scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      NSTimeInterval interval, Target* target, void (Target::*selector)(), void* userInfo,
      bool repeats) {
    return Schedule(
        interval, [target, selector] { (target->*selector)(); }, userInfo, repeats);
  }

  ~NSTimer() override;
  // Stops the timer for good: it never fires again.
  void invalidate();
  bool isValid() const { return valid_; }
  NSTimeInterval timeInterval() const { return interval_; }
  void* userInfo() const { return userInfo_; }

 private:
  NSTimer() = default;
  static std::shared_ptr<NSTimer> Schedule(NSTimeInterval interval, std::function<void()> fire,
                                           void* userInfo, bool repeats);
  void Fire();

  struct Clock;  // the toolkit timer that fires it
  std::unique_ptr<Clock> clock_;
  std::function<void()> fire_;
  std::shared_ptr<NSTimer> held_;  // the event loop's reference, until invalidate
  NSTimeInterval interval_ = 0;
  void* userInfo_ = nullptr;
  bool repeats_ = false;
  bool valid_ = true;
};

// Counts a modal panel as open for its lifetime, also one whose answer comes from a script.
class NSModalScope {
 public:
  NSModalScope();
  ~NSModalScope();
  NSModalScope(const NSModalScope&) = delete;
  NSModalScope& operator=(const NSModalScope&) = delete;
};

// Whether the event loop runs in its default mode: no modal panel or Qt modal dialog, and no
// menu or pop-up list, is open.
bool NSRunLoopInDefaultMode();
