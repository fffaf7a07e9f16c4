// The window of the Mac edition, as its interface file holds it: the text view, the page-size
// choice and fields, the preview, Start and Cancel with the progress bar, the menus with the
// choice items, the two views shown inside the panels, and the one controller, connected to
// all of them.
#pragma once

#include <memory>
#include <vector>

#include "MainDialog.h"
#include "cocoa/object.h"
#include "cocoa/window.h"

class MainWindow : public NSObject, public NSWindowDelegate {
 public:
  // Makes the window and its controller and connects them; show() puts it on the screen.
  MainWindow();
  ~MainWindow() override;

  void show();
  NSWindow* window() const { return window_.get(); }
  MainDialog& controller() { return *controller_; }

  // Quit: a run ends before the program does, so that no tick comes between Quit and the end
  // of the event loop and every page written so far is whole.
  void terminate(id sender);
  // Font...: the text view's font, which the pages are drawn in.
  void orderFrontFontPanel(id sender);
  // Closing the window does what Quit does: on this desktop the menu bar, and Quit in it, go
  // with the window.
  void windowWillClose(NSWindow* window) override;

  // The commands of the menus that are no outlets, for the keys and for tests.
  NSMenuItem* newItem = nullptr;
  NSMenuItem* openTextItem = nullptr;
  NSMenuItem* openBackgroundItem = nullptr;
  NSMenuItem* startItem = nullptr;
  NSButton* startButton = nullptr;

 private:
  template <class T, class... Args>
  T* Make(Args&&... args);
  template <class T>
  T* Keep(std::unique_ptr<T> object);
  // A menu item sending the action to target, with its tag and state, appended to menu.
  template <class Target>
  NSMenuItem* AddItem(NSMenu* menu, const char* title, const char* key, Target* target,
                      void (Target::*action)(id), NSInteger tag = 0, NSInteger state = NSOffState);
  // A menu under its title, opened from an item of parent.
  NSMenu* AddMenu(NSMenu* parent, const char* title);
  // A label with the title at the frame, inside view.
  void AddLabel(NSView* view, const char* title, NSRect frame, NSUInteger mask);

  void BuildMenus();
  void BuildContent();
  void BuildAccessoryViews();

  std::unique_ptr<NSWindow> window_;
  std::unique_ptr<MainDialog> controller_;
  std::vector<std::unique_ptr<NSObject>> objects_;  // the window's objects, freed before it
};
