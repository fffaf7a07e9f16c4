// The program's main interface: the window and its controller, loaded at start-up.
#include "cocoa/application.h"
#include "main_window.h"

namespace {

const NSMainInterface kMainInterface([] {
  auto window = std::make_unique<MainWindow>();
  window->show();
  return std::unique_ptr<NSObject>(std::move(window));
});

}  // namespace
