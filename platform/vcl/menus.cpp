/*
 * Keeps a tree of menu items, each driving a Qt action, and runs them by mouse or by shortcut. A
 * key event becomes a TShortCut that IsShortCut looks up from the root, while a chosen action
 * arrives through its triggered signal; both ways end in Click. The links between parents and
 * children own nothing, so an item's destructor has to undo them on both sides.
 */
#include "vcl/menus.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "qt/cp932.h"
#include "vcl/qt/menu_bar.h"
#include "vcl/qt/widgets.h"

using pw::vcl::detail::Guarded;
using pw::vcl::detail::KeyboardMenuBar;
using pw::vcl::detail::Raise;

TShortCut ShortCut(unsigned short key, TShiftState shift) {
  // The key takes the low bits and the flags sit above it: Ctrl with 'O' gives 0x4F | 0x4000 =
  // 0x404F.
  TShortCut result = key;
  if (shift & ssShift) result |= scShift;
  if (shift & ssCtrl) result |= scCtrl;
  if (shift & ssAlt) result |= scAlt;
  return result;
}

AnsiString ShortCutToText(TShortCut shortCut) {
  AnsiString text;
  if (shortCut & scCtrl) text += "Ctrl+";
  if (shortCut & scShift) text += "Shift+";
  if (shortCut & scAlt) text += "Alt+";
  const unsigned key = shortCut & 0xFF;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) text += static_cast<char>(key);
  return text;
}

TShortCut pw::vcl::detail::ShortCutOfKey(const QKeyEvent& event) {
  const int key = event.key();
  // Qt's codes for these keys equal the ASCII capitals and digits, so they pass to ShortCut
  // unchanged; other keys give 0, which IsShortCut refuses.
  if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))) return 0;
  TShiftState shift = 0;
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier) shift |= ssShift;
  if (mods & Qt::ControlModifier) shift |= ssCtrl;
  if (mods & Qt::AltModifier) shift |= ssAlt;
  return ShortCut(static_cast<unsigned short>(key), shift);
}

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner), handle_(std::make_unique<TMenuItemHandle>()) {
  QAction* action = handle_->action;
  QObject::connect(action, &QAction::triggered, action, [this] { Guarded([this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  // Children are detached, not deleted, so that none keeps a pointer to a dead parent.
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) {
    auto& list = parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete handle_->action;
  // QWidget::addAction takes no ownership, so the children's actions outlive this popup.
  delete handle_->submenu;
}

void TMenuItem::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  handle_->action->setSeparator(IsLine());
  UpdateText();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  UpdateText();
}

void TMenuItem::UpdateText() {
  // A separator is a line only: the styles would draw its text beside it as a title.
  if (IsLine()) {
    handle_->action->setText(QString());
    return;
  }
  // The shortcut is shown after a tab; the key itself is matched by the form, not by Qt.
  QString text = pw::cp932::ToUnicode(caption_).replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (shortCut_) text += QLatin1Char('\t') + QString::fromStdString(ShortCutToText(shortCut_));
  handle_->action->setText(text);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  handle_->action->setEnabled(enabled);
}

void TMenuItem::Add(TMenuItem* item) {
  if (item->parent_) {
    auto& list = item->parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
  item->parent_ = this;
  items_.push_back(item);
  if (handle_->bar) {
    handle_->bar->addAction(item->handle_->action);
    return;
  }
  // The popup is made with the first child, so an item without children stays a plain command.
  if (!handle_->submenu) {
    handle_->submenu = new QMenu;
    handle_->action->setMenu(handle_->submenu);
  }
  handle_->submenu->addAction(item->handle_->action);
}

bool TMenuItem::Reachable() const {
  for (const TMenuItem* item = this; item; item = item->parent_)
    if (!item->enabled_) return false;
  return true;
}

void TMenuItem::Click() {
  if (enabled_) Raise(OnClick, this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  // Depth first, in menu order: the first match wins even when it is disabled, and a later
  // duplicate is not tried.
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* inner = item->FindShortCut(shortCut)) return inner;
  }
  return nullptr;
}

TMainMenu::TMainMenu(TComponent* AOwner)
    : TComponent(AOwner),
      bar_(new TMenuBarHandle{new KeyboardMenuBar}),
      items_(new TMenuItem(this)) {
  bar_->bar->setNativeMenuBar(false);
  items_->handle_->bar = bar_->bar;
}

TMainMenu::~TMainMenu() {
  // The root item still exists here, so it must let go of the bar before the bar is deleted.
  items_->handle_->bar = nullptr;
  delete bar_->bar.data();
}

bool TMainMenu::IsShortCut(TShortCut shortCut) {
  // Items without a shortcut hold 0, so a search for 0 would find the first of them.
  if (!shortCut) return false;
  TMenuItem* item = items_->FindShortCut(shortCut);
  if (!item || !item->Reachable()) return false;
  Guarded([item] { item->Click(); });
  return true;
}
