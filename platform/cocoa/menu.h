// Menus: a titled list of items, commands, separators and items that open a submenu.
#pragma once

#include <memory>
#include <vector>

#include "cocoa/menu_item.h"

struct NSMenuHandle;  // the toolkit menu that shows the items

class NSMenu : public NSObject {
 public:
  explicit NSMenu(const NSString& title);  // initWithTitle:
  ~NSMenu() override;
  NSMenu(const NSMenu&) = delete;
  NSMenu& operator=(const NSMenu&) = delete;

  // Appends the item, which its owner keeps alive while the menu lives.
  void addItem(NSMenuItem* item);
  const std::vector<NSMenuItem*>& itemArray() const { return items_; }
  NSString title() const;

 private:
  friend struct pw::cocoa::QtAccess;
  std::unique_ptr<NSMenuHandle> handle_;
  std::vector<NSMenuItem*> items_;
};
