// Menu items with a tag and a state shown as a mark beside the title (a check mark when on, a
// dash when mixed). Choosing an item sends its action and leaves its state alone: only
// setState: changes it.
#pragma once

#include <memory>

#include "cocoa/object.h"

class NSMenu;
struct NSMenuItemHandle;  // the toolkit action that stands for the item

class NSMenuItem : public NSObject, public NSActionSender {
 public:
  // keyEquivalent: the character typed with the command key (Ctrl on this desktop), an
  // upper-case letter with Shift as well; empty for none.
  explicit NSMenuItem(const NSString& title, const NSString& keyEquivalent = "");
  ~NSMenuItem() override;
  NSMenuItem(const NSMenuItem&) = delete;
  NSMenuItem& operator=(const NSMenuItem&) = delete;

  // The line between groups of items.
  static std::unique_ptr<NSMenuItem> separatorItem();
  bool isSeparatorItem() const;

  NSInteger tag() const override { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  // NSOnState, NSOffState or NSMixedState.
  NSInteger state() const override { return state_; }
  void setState(NSInteger state);
  void setEnabled(bool enabled);
  bool isEnabled() const;
  NSString title() const;

  // The menu the item opens, shown under the menu's own title; none for a command.
  NSMenu* submenu() const { return submenu_; }
  void setSubmenu(NSMenu* menu) { submenu_ = menu; }

 private:
  friend struct pw::cocoa::QtAccess;
  void ShowState();
  std::unique_ptr<NSMenuItemHandle> handle_;
  NSMenu* submenu_ = nullptr;
  NSInteger tag_ = 0;
  NSInteger state_ = NSOffState;
};
