#include "menu_item.h"

#include <QAction>
#include <QSignalBlocker>

NSMenuItem::NSMenuItem(const NSString& title, const QKeySequence& keyEquivalent)
    : action_(new QAction(title.qString())) {
  action_->setShortcut(keyEquivalent);
  // Shown as checkable so that the mark can be drawn; Qt flips the mark on a choice, and the
  // item puts its own state back before it sends the action.
  action_->setCheckable(true);
  QObject::connect(action_, &QAction::triggered, action_, [this] {
    ShowState();
    send(this);
  });
  ShowState();
}

NSMenuItem::~NSMenuItem() { delete action_; }

void NSMenuItem::setState(NSInteger state) {
  state_ = state;
  ShowState();
}

void NSMenuItem::ShowState() {
  const QSignalBlocker quiet(action_);
  action_->setChecked(state_ != NSOffState);
}

void NSMenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }

bool NSMenuItem::isEnabled() const { return action_->isEnabled(); }

NSString NSMenuItem::title() const { return NSString(action_->text()); }
