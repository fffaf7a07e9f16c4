// Start-up: the main interface is loaded, closing its window does not end the event loop,
// and the loop's end is the result.
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "cocoa/application.h"

namespace {

struct Interface : NSObject {
  QWidget window;
  ~Interface() override { *gone = true; }
  bool* gone = nullptr;
};

TEST(NSApplicationMainTest, RunsUntilTerminateAndNotUntilTheWindowCloses) {
  bool loaded = false, gone = false, stillRunningAfterClose = false;
  QWidget* window = nullptr;
  const NSMainInterface interface([&] {
    loaded = true;
    auto made = std::make_unique<Interface>();
    made->gone = &gone;
    made->window.show();
    window = &made->window;
    return std::unique_ptr<NSObject>(std::move(made));
  });
  QTimer::singleShot(10, [&] { window->close(); });
  QTimer::singleShot(60, [&] {
    stillRunningAfterClose = !gone;
    NSApplication::terminate(nullptr);
  });
  const char* argv[] = {"folimo-mac", nullptr};
  EXPECT_EQ(NSApplicationMain(1, argv), 0);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(stillRunningAfterClose);
  EXPECT_TRUE(gone);  // the interface's objects go once the loop has ended
}

TEST(NSApplicationMainTest, WithoutAMainInterfaceTheResultIsOne) {
  const char* argv[] = {"folimo-mac", nullptr};
  EXPECT_EQ(NSApplicationMain(1, argv), 1);
}

}  // namespace
