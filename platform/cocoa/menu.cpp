/*
 * Keeps each item twice, in items_ for callers and in a QMenu for display, both in the order of
 * the addItem calls.
 */
#include "cocoa/menu.h"

#include "cocoa/qt/qt_access.h"

using pw::cocoa::QActionOf;
using pw::cocoa::QMenuOf;

NSMenu::NSMenu(const NSString& title) : handle_(std::make_unique<NSMenuHandle>()) {
  handle_->menu = std::make_unique<QMenu>(pw::cocoa::QStringOf(title));
}

NSMenu::~NSMenu() = default;

void NSMenu::addItem(NSMenuItem* item) {
  items_.push_back(item);
  // Read only now: a submenu set after the item was added does not appear.
  if (NSMenu* submenu = item->submenu())
    handle_->menu->addMenu(QMenuOf(*submenu));
  else
    handle_->menu->addAction(QActionOf(*item));
}

NSString NSMenu::title() const { return pw::cocoa::NSStringFrom(handle_->menu->title()); }
