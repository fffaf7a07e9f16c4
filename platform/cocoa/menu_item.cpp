#include "cocoa/menu_item.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

#include "cocoa/qt/qt_access.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QStringOf;

namespace {

// The mark beside an item, in the menu's column for icons: a check mark when on, a dash when
// mixed, and empty room when off, so that every item's title stands in the same place.
QIcon Mark(NSInteger state) {
  const int side = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
  QPixmap pixmap(side, side);
  pixmap.fill(Qt::transparent);
  if (state != NSOffState) {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::Text), side / 8.0, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    QPainterPath mark;
    if (state == NSOnState) {
      mark.moveTo(side * 0.2, side * 0.55);
      mark.lineTo(side * 0.42, side * 0.78);
      mark.lineTo(side * 0.82, side * 0.22);
    } else {
      mark.moveTo(side * 0.25, side * 0.5);
      mark.lineTo(side * 0.75, side * 0.5);
    }
    painter.drawPath(mark);
  }
  return QIcon(pixmap);
}

// The command key is Ctrl on this desktop; an upper-case letter adds Shift.
QKeySequence KeySequence(const QString& key) {
  if (key.size() != 1) return {};
  const QChar c = key.front();
  const bool shift = c.isUpper();
  const QKeyCombination combination(
      shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier,
      static_cast<Qt::Key>(c.toUpper().unicode()));
  return QKeySequence(combination);
}

const QIcon& MarkFor(NSInteger state) {
  static const QIcon on = Mark(NSOnState), off = Mark(NSOffState), mixed = Mark(NSMixedState);
  return state == NSOnState ? on : state == NSOffState ? off : mixed;
}

}  // namespace

NSMenuItem::NSMenuItem(const NSString& title, const NSString& keyEquivalent)
    : handle_(std::make_unique<NSMenuItemHandle>()) {
  handle_->action = std::make_unique<QAction>(QStringOf(title));
  QAction* action = handle_->action.get();
  action->setShortcut(KeySequence(QStringOf(keyEquivalent)));
  // Not checkable: Qt would draw a check box and flip it on a choice; the mark is the item's
  // own icon and follows only its state.
  action->setIconVisibleInMenu(true);
  QObject::connect(action, &QAction::triggered, action, [this] { send(this); });
  ShowState();
}

std::unique_ptr<NSMenuItem> NSMenuItem::separatorItem() {
  auto item = std::make_unique<NSMenuItem>("");
  item->handle_->action->setSeparator(true);
  return item;
}

bool NSMenuItem::isSeparatorItem() const { return handle_->action->isSeparator(); }

NSMenuItem::~NSMenuItem() = default;

void NSMenuItem::setState(NSInteger state) {
  state_ = state;
  ShowState();
}

void NSMenuItem::ShowState() { handle_->action->setIcon(MarkFor(state_)); }

void NSMenuItem::setEnabled(bool enabled) { handle_->action->setEnabled(enabled); }

bool NSMenuItem::isEnabled() const { return handle_->action->isEnabled(); }

NSString NSMenuItem::title() const { return NSStringFrom(handle_->action->text()); }
