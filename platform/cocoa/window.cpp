/*
 * Puts a content view into a QMainWindow and passes title, size, menu and focus calls on to Qt.
 * Closing runs the other way: an event filter on the window sees the close event first and calls
 * the delegate.
 */
#include "cocoa/window.h"

#include <QEvent>
#include <QMenuBar>
#include <cmath>

#include "cocoa/qt/qt_access.h"

using pw::cocoa::QMenuOf;
using pw::cocoa::QWidgetOf;

namespace {

// Tells the window's delegate of a close before the toolkit closes it.
class CloseWatcher : public QObject {
 public:
  CloseWatcher(QObject* window, std::function<void()> closing)
      : QObject(window), closing_(std::move(closing)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false afterwards lets the event travel on, so the delegate is told but cannot stop
    // the close here.
    if (event->type() == QEvent::Close) closing_();
    return false;
  }

 private:
  std::function<void()> closing_;
};

int Whole(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

NSWindow::NSWindow(NSRect contentRect)
    : handle_(std::make_unique<NSWindowHandle>()),
      contentView_(std::make_unique<NSView>(
          NSMakeRect(0, 0, contentRect.size.width, contentRect.size.height))) {
  handle_->window = std::make_unique<QMainWindow>();
  handle_->window->setCentralWidget(QWidgetOf(*contentView_));
  // The window is the watcher's parent and deletes it. delegate_ is read at each close, so one set
  // later still counts.
  new CloseWatcher(handle_->window.get(), [this] {
    if (delegate_) delegate_->windowWillClose(this);
  });
}

NSWindow::~NSWindow() = default;

void NSWindow::setTitle(const NSString& title) {
  handle_->window->setWindowTitle(pw::cocoa::QStringOf(title));
}

void NSWindow::setContentMinSize(NSSize size) {
  QWidgetOf(*contentView_)->setMinimumSize(Whole(size.width), Whole(size.height));
}

void NSWindow::setMenu(NSMenu* menu) {
  QMenuBar* bar = handle_->window->menuBar();
  // Clearing first makes a second call replace the menus; items without a submenu are left out.
  bar->clear();
  for (NSMenuItem* item : menu->itemArray())
    if (NSMenu* submenu = item->submenu()) bar->addMenu(QMenuOf(*submenu));
}

void NSWindow::makeKeyAndOrderFront(id) { handle_->window->show(); }

bool NSWindow::makeFirstResponder(NSView* view) {
  QWidget* widget = view ? QWidgetOf(*view) : nullptr;
  if (!widget) return false;
  widget->setFocus();
  return true;
}
