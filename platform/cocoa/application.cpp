/*
 * Starts Qt, has the registered loader make the interface, and runs the event loop until terminate
 * ends it. Registration happens in a constructor, so it must come before NSApplicationMain is
 * called.
 */
#include "cocoa/application.h"

#include <QApplication>
#include <vector>

#include "core/file_write.h"

namespace {

NSMainInterface* mainInterface = nullptr;

}  // namespace

// The newest registration wins, and its destructor brings back the one before, so they must end in
// reverse order.
NSMainInterface::NSMainInterface(Loader loader)
    : loader_(std::move(loader)), previous_(mainInterface) {
  mainInterface = this;
}

NSMainInterface::~NSMainInterface() { mainInterface = previous_; }

int NSApplicationMain(int argc, const char* argv[]) {
  pw::IgnoreFileSizeSignal();
  std::unique_ptr<QApplication> started;
  if (!QCoreApplication::instance()) {
    // Qt keeps references to the count and the list for the application's life.
    static int count;
    static std::vector<char*> arguments;
    count = argc;
    arguments.clear();
    for (int i = 0; i < argc; ++i) arguments.push_back(const_cast<char*>(argv[i]));
    arguments.push_back(nullptr);
    started = std::make_unique<QApplication>(count, arguments.data());
  }
  if (!mainInterface || !mainInterface->loader_) return 1;
  QApplication::setQuitOnLastWindowClosed(false);
  int status = 0;
  {
    // The inner block destroys the interface before started goes, as Qt widgets must not outlive
    // their QApplication.
    const std::unique_ptr<NSObject> loaded = mainInterface->loader_();
    status = QApplication::exec();
  }
  return status;
}

void NSApplication::terminate(id) { QCoreApplication::exit(0); }
