// The main menu: menus of items with captions, separators, submenus and shortcuts.
#pragma once

#include <memory>
#include <vector>

#include "vcl/classes.h"

// The toolkit's parts of a menu item (its action and the popup of its children) and of a
// menu bar.
struct TMenuItemHandle;
struct TMenuBarHandle;

// A key with its modifiers: the key's code (the capital letter for a letter key) and the
// flags below.
using TShortCut = unsigned short;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

TShortCut ShortCut(unsigned short key, TShiftState shift);
// "Ctrl+O" and the like.
AnsiString ShortCutToText(TShortCut shortCut);

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  // "-" makes the item a separator line.
  AnsiString Caption() const { return caption_; }
  void SetCaption(const AnsiString& caption);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  void Add(TMenuItem* item);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(index); }
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const { return caption_ == "-"; }

  // The item and every menu above it are enabled, so the user can reach it.
  bool Reachable() const;
  // Raises OnClick when the item is enabled.
  void Click();
  TNotifyEvent OnClick;

  // The item's own item within the tree of the item's shortcut, or none.
  TMenuItem* FindShortCut(TShortCut shortCut);

 private:
  friend class TMainMenu;
  friend struct pw::vcl::QtAccess;
  void UpdateText();
  AnsiString caption_;
  TShortCut shortCut_ = 0;
  bool enabled_ = true;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
  std::unique_ptr<TMenuItemHandle> handle_;
};

// A form's menu bar. Its shortcuts are matched before the control with the focus gets the
// key; an item that cannot be reached (disabled, or under a disabled menu) does nothing
// and leaves the key to the control. F10, or Alt pressed and released alone, selects the
// bar; the arrows, Enter and Escape then move in it, open and run its items, and leave it.
class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* AOwner);
  ~TMainMenu() override;

  // The root: its items are the menus of the bar.
  TMenuItem* Items() const { return items_; }

  // Runs the reachable item with the shortcut; true when there was one (never for 0).
  bool IsShortCut(TShortCut shortCut);

 private:
  friend struct pw::vcl::QtAccess;
  std::unique_ptr<TMenuBarHandle> bar_;
  TMenuItem* items_;
};
