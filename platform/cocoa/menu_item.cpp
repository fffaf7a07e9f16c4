#include "menu_item.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QStyle>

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

const QIcon& MarkFor(NSInteger state) {
  static const QIcon on = Mark(NSOnState), off = Mark(NSOffState), mixed = Mark(NSMixedState);
  return state == NSOnState ? on : state == NSOffState ? off : mixed;
}

}  // namespace

NSMenuItem::NSMenuItem(const NSString& title, const QKeySequence& keyEquivalent)
    : action_(new QAction(title.qString())) {
  action_->setShortcut(keyEquivalent);
  // Not checkable: Qt would draw a check box and flip it on a choice; the mark is the item's
  // own icon and follows only its state.
  action_->setIconVisibleInMenu(true);
  QObject::connect(action_, &QAction::triggered, action_, [this] { send(this); });
  ShowState();
}

NSMenuItem::~NSMenuItem() { delete action_; }

void NSMenuItem::setState(NSInteger state) {
  state_ = state;
  ShowState();
}

void NSMenuItem::ShowState() { action_->setIcon(MarkFor(state_)); }

void NSMenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }

bool NSMenuItem::isEnabled() const { return action_->isEnabled(); }

NSString NSMenuItem::title() const { return NSString(action_->text()); }
