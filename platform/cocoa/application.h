// Application start-up: the main interface (what the program's interface file holds: its
// window, menus and controller) is loaded, and the event loop runs until the user quits.
// Closing a window does not end the program.
#pragma once

#include <functional>
#include <memory>

#include "cocoa/object.h"

// Names the program's main interface for NSApplicationMain while it lives; a program defines
// one at namespace scope. The loader makes the interface's objects, connects them and shows
// its window; they live until the event loop has ended.
class NSMainInterface {
 public:
  using Loader = std::function<std::unique_ptr<NSObject>()>;
  explicit NSMainInterface(Loader loader);
  ~NSMainInterface();
  NSMainInterface(const NSMainInterface&) = delete;
  NSMainInterface& operator=(const NSMainInterface&) = delete;

 private:
  Loader loader_;
  NSMainInterface* previous_;
  friend int NSApplicationMain(int argc, const char* argv[]);
};

// Makes a file-size limit a failed write rather than the end of the process, starts the
// toolkit with the arguments (when the program has not started it), loads the main
// interface and runs the event loop until terminate; returns the loop's exit status, or 1
// when the program names no main interface.
int NSApplicationMain(int argc, const char* argv[]);

class NSApplication {
 public:
  // Ends the event loop of NSApplicationMain (the Quit command).
  static void terminate(id sender);
};
