// The Mac edition's start-up as its main runs it, with a main interface that quits at once:
// the process is then as the program has it when its window opens.
#pragma once

#include <QTimer>
#include <memory>

#include "cocoa/application.h"

inline int StartAsTheMacProgramDoes() {
  NSMainInterface interface([] {
    QTimer::singleShot(0, [] { NSApplication::terminate(nullptr); });
    return std::unique_ptr<NSObject>();
  });
  const char* arguments[] = {"folimo-mac", nullptr};
  return NSApplicationMain(1, arguments);
}
