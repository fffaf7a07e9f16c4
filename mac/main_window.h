// The window of the Mac edition, as its interface file holds it: the text view, the page-size
// choice and fields, the preview, Start and Cancel with the progress bar, the menus with the
// choice items, the two views shown inside the panels, and the one controller, connected to
// all of them.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "MainDialog.h"
#include "object.h"

class MainWindow : public NSObject {
 public:
  // Makes the window and its controller and connects them; show() puts it on the screen.
  MainWindow();
  ~MainWindow() override;

  void show();
  QMainWindow* window() const { return window_.get(); }
  MainDialog& controller() { return *controller_; }

  // The commands of the menus that are no outlets, for the keys and for tests.
  NSMenuItem* newItem = nullptr;
  NSMenuItem* openTextItem = nullptr;
  NSMenuItem* openBackgroundItem = nullptr;
  NSMenuItem* startItem = nullptr;
  NSButton* startButton = nullptr;

 private:
  template <class T, class... Args>
  T* Make(Args&&... args);

  std::unique_ptr<QMainWindow> window_;
  std::unique_ptr<MainDialog> controller_;
  std::vector<std::unique_ptr<NSObject>> objects_;  // the wrappers, freed before the window
};
