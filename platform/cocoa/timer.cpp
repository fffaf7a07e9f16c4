#include "cocoa/timer.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

struct NSTimer::Clock {
  QTimer* timer;
};

namespace {

int modalPanels = 0;

}  // namespace

NSModalScope::NSModalScope() { ++modalPanels; }
NSModalScope::~NSModalScope() { --modalPanels; }

// An open menu or pop-up list tracks the mouse in a mode of its own, as a modal panel runs
// in its own.
bool NSRunLoopInDefaultMode() {
  return modalPanels == 0 && QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

std::shared_ptr<NSTimer> NSTimer::Schedule(NSTimeInterval interval, std::function<void()> fire,
                                           void* userInfo, bool repeats) {
  std::shared_ptr<NSTimer> timer(new NSTimer);
  // Cocoa takes an interval of 0 or less as 0.1 milliseconds; Qt counts whole milliseconds.
  const double milliseconds = std::isnan(interval) || interval <= 0 ? 0.1 : interval * 1000;
  timer->interval_ = interval;
  timer->fire_ = std::move(fire);
  timer->userInfo_ = userInfo;
  timer->repeats_ = repeats;
  timer->held_ = timer;
  // Parented to the application, so that a timer let go at the very end is still freed.
  timer->clock_ = std::make_unique<Clock>(Clock{new QTimer(QCoreApplication::instance())});
  timer->clock_->timer->setTimerType(Qt::PreciseTimer);
  timer->clock_->timer->setInterval(
      static_cast<int>(std::clamp(std::lround(milliseconds), 1L, 1L << 30)));
  QObject::connect(timer->clock_->timer, &QTimer::timeout, timer->clock_->timer,
                   [raw = timer.get()] { raw->Fire(); });
  timer->clock_->timer->start();
  return timer;
}

// The Qt timer may be in the middle of its own timeout: it is stopped, cut off and freed later.
NSTimer::~NSTimer() {
  clock_->timer->stop();
  clock_->timer->disconnect();
  clock_->timer->deleteLater();
}

void NSTimer::Fire() {
  if (!valid_ || !NSRunLoopInDefaultMode()) return;
  // The call may invalidate the timer and drop the last reference but the event loop's.
  const std::shared_ptr<NSTimer> alive = held_;
  if (!repeats_) invalidate();
  const auto fire = fire_;
  fire();
}

void NSTimer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  clock_->timer->stop();
  // The event loop's reference goes last: it may be the only one.
  const std::shared_ptr<NSTimer> last = std::move(held_);
}
