#include "timer.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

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
  timer->timer_ = new QTimer(QCoreApplication::instance());
  timer->timer_->setTimerType(Qt::PreciseTimer);
  timer->timer_->setInterval(static_cast<int>(std::clamp(std::lround(milliseconds), 1L, 1L << 30)));
  QObject::connect(timer->timer_, &QTimer::timeout, timer->timer_,
                   [raw = timer.get()] { raw->Fire(); });
  timer->timer_->start();
  return timer;
}

// The Qt timer may be in the middle of its own timeout: it is stopped, cut off and freed later.
NSTimer::~NSTimer() {
  timer_->stop();
  timer_->disconnect();
  timer_->deleteLater();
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
  timer_->stop();
  // The event loop's reference goes last: it may be the only one.
  const std::shared_ptr<NSTimer> last = std::move(held_);
}
