// Menu items with a tag and a state shown as a mark beside the title (a check mark when on, a
// dash when mixed). Choosing an item sends its action
// and leaves its state alone: only setState: changes it.
#pragma once

#include <QKeySequence>

#include "object.h"

class QAction;

class NSMenuItem : public NSObject, public NSActionSender {
 public:
  // keyEquivalent: the shortcut, or none.
  explicit NSMenuItem(const NSString& title, const QKeySequence& keyEquivalent = {});
  ~NSMenuItem() override;
  NSMenuItem(const NSMenuItem&) = delete;
  NSMenuItem& operator=(const NSMenuItem&) = delete;

  NSInteger tag() const override { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  // NSOnState, NSOffState or NSMixedState.
  NSInteger state() const override { return state_; }
  void setState(NSInteger state);
  void setEnabled(bool enabled);
  bool isEnabled() const;
  NSString title() const;

  // The Qt action to put into a menu; choosing it is choosing the item.
  QAction* action() const { return action_; }

 private:
  void ShowState();
  QAction* action_;
  NSInteger tag_ = 0;
  NSInteger state_ = NSOffState;
};
