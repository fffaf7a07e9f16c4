// Windows: a title, a content view that holds the window's views, the menu bar, and a
// delegate told when the window closes.
#pragma once

#include <memory>

#include "cocoa/controls.h"
#include "cocoa/menu.h"

class NSWindow;
struct NSWindowHandle;  // the toolkit window

class NSWindowDelegate {
 public:
  virtual ~NSWindowDelegate() = default;
  // The window is about to close: its close button, or the desktop's close command.
  virtual void windowWillClose(NSWindow* window) = 0;
};

class NSWindow : public NSObject {
 public:
  // initWithContentRect: a titled window whose content view has the rectangle's size; where
  // it first appears on the screen is the desktop's choice.
  explicit NSWindow(NSRect contentRect);
  ~NSWindow() override;
  NSWindow(const NSWindow&) = delete;
  NSWindow& operator=(const NSWindow&) = delete;

  void setTitle(const NSString& title);
  // Fills the window below its menu bar and follows its size.
  NSView* contentView() const { return contentView_.get(); }
  // The smallest size the user can give the content view.
  void setContentMinSize(NSSize size);
  // On this desktop the menu bar is the window's own: the submenus of the menu's items stand
  // in it under their titles.
  void setMenu(NSMenu* menu);
  void setDelegate(NSWindowDelegate* delegate) { delegate_ = delegate; }

  // Shows the window in front of the others, taking the keyboard.
  void makeKeyAndOrderFront(id sender);
  // The view that takes the keys typed into the window.
  bool makeFirstResponder(NSView* view);

 private:
  friend struct pw::cocoa::QtAccess;
  std::unique_ptr<NSWindowHandle> handle_;
  std::unique_ptr<NSView> contentView_;  // goes before the window it lies in
  NSWindowDelegate* delegate_ = nullptr;
};
