/*
 * Adds a keyboard-driven menu mode to QMenuBar, with selected_ as its state: it is non-null while
 * the mode is on. An event filter on the application watches the window's keys and turns the mode
 * on or off; turning it on moves the focus to the bar, whose key presses then step through the
 * menus, open one or leave. While a popup is open Qt does the moving, and selected_ follows Qt's
 * active action so that the selection is right once the popup closes.
 */
#include "vcl/qt/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace pw::vcl::detail {

KeyboardMenuBar::KeyboardMenuBar() {
  // F10 and Alt are watched across the whole window, whichever control has the focus.
  qApp->installEventFilter(this);
  connect(this, &QMenuBar::triggered, this, [this] { Leave(true); });
}

bool KeyboardMenuBar::eventFilter(QObject* object, QEvent* event) {
  // The filter sees the events of the whole application. Those of other windows pass untouched,
  // and so do keys in an open popup, since a QMenu is a window of its own.
  const auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || !isVisible() || widget->window() != window()) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = *static_cast<QKeyEvent*>(event);
      // Each key press decides this anew: with Alt, F, release of Alt, the F clears the flag and
      // the release does nothing. The Alt modifier itself is masked out, but Shift or Ctrl held
      // with Alt makes it no lone Alt.
      altAlone_ = key.key() == Qt::Key_Alt && !(key.modifiers() & ~Qt::AltModifier);
      if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier) {
        Toggle();
        return true;
      }
      return false;
    }
    case QEvent::KeyRelease:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt && altAlone_) {
        altAlone_ = false;
        Toggle();
        return true;
      }
      return false;
    case QEvent::MouseButtonPress:
      // Alt held during a click belongs to the click, so its release must not start menu mode.
      altAlone_ = false;
      return false;
    default:
      return false;
  }
}

bool KeyboardMenuBar::event(QEvent* event) {
  // Tab would go to the next control; in menu mode it moves along the menus.
  if (selected_ && event->type() == QEvent::KeyPress) {
    keyPressEvent(static_cast<QKeyEvent*>(event));
    return true;
  }
  return QMenuBar::event(event);
}

void KeyboardMenuBar::keyPressEvent(QKeyEvent* event) {
  if (!selected_) return QMenuBar::keyPressEvent(event);
  if (PopupOpen()) {
    // Left and Right that the open popup passes on: Qt moves to the next menu.
    QMenuBar::keyPressEvent(event);
    // Qt may have no active action at this point; the old selection then stays, as a null
    // selected_ would mean that menu mode is over.
    if (activeAction()) selected_ = activeAction();
    return;
  }
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Backtab:
      Step(-1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
      Step(+1);
      break;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Open();
      break;
    case Qt::Key_Escape:
      Leave(true);
      break;
    default:
      break;
  }
  // Keys without a use here are taken as well, so in menu mode they do not travel on to the parent
  // widget.
  event->accept();
}

void KeyboardMenuBar::focusOutEvent(QFocusEvent* event) {
  QMenuBar::focusOutEvent(event);
  // A popup of the bar takes the keys for a while; anything else ends menu mode.
  if (event->reason() != Qt::PopupFocusReason) Leave(false);
}

void KeyboardMenuBar::paintEvent(QPaintEvent* event) {
  QMenuBar::paintEvent(event);
  // With a popup open Qt highlights the active menu itself; otherwise the selected one is drawn
  // again over the normal bar, in its pressed look.
  if (!selected_ || PopupOpen()) return;
  QPainter painter(this);
  QStyleOptionMenuItem option;
  initStyleOption(&option, selected_);
  option.rect = actionGeometry(selected_);
  option.state |= QStyle::State_Selected | QStyle::State_Sunken;
  style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
}

bool KeyboardMenuBar::PopupOpen() const {
  const QAction* active = activeAction();
  return active && active->menu() && active->menu()->isVisible();
}

// Disabled menus stay in the list: the selection can rest on them, and Open refuses them.
std::vector<QAction*> KeyboardMenuBar::Menus() const {
  std::vector<QAction*> menus;
  for (QAction* action : actions())
    if (action->isVisible() && !action->isSeparator()) menus.push_back(action);
  return menus;
}

void KeyboardMenuBar::Toggle() {
  if (selected_)
    Leave(true);
  else
    Select();
}

void KeyboardMenuBar::Select() {
  const std::vector<QAction*> menus = Menus();
  if (menus.empty()) return;
  // The focus must be read before setFocus moves it to the bar.
  QWidget* focus = window()->focusWidget();
  returnFocus_ = focus != this ? focus : nullptr;
  selected_ = menus.front();
  setFocus(Qt::MenuBarFocusReason);
  update();
}

void KeyboardMenuBar::Leave(bool giveBack) {
  if (!selected_) return;
  // This is cleared before the focus moves, because setFocus leads to focusOutEvent and so to
  // Leave again, which then returns at once and leaves returnFocus_ alone. The hasFocus test keeps
  // the focus where it is if another control has already taken it.
  selected_ = nullptr;
  update();
  if (giveBack && hasFocus()) {
    if (returnFocus_)
      returnFocus_->setFocus(Qt::MenuBarFocusReason);
    else
      clearFocus();
  }
  returnFocus_ = nullptr;
}

void KeyboardMenuBar::Step(int step) {
  const std::vector<QAction*> menus = Menus();
  const auto at = std::find(menus.begin(), menus.end(), selected_);
  const auto count = static_cast<std::ptrdiff_t>(menus.size());
  const std::ptrdiff_t index = at == menus.end() ? 0 : at - menus.begin();
  // Adding count keeps the left operand from going negative: with three menus, a step of -1 from
  // the first gives (0 - 1 + 3) % 3 = 2, the last. A selection that has since been hidden counts
  // as index 0.
  selected_ = menus[static_cast<std::size_t>((index + step + count) % count)];
  update();
}

void KeyboardMenuBar::Open() {
  QMenu* menu = selected_->menu();
  if (!menu || !selected_->isEnabled()) return;
  setActiveAction(selected_);
  for (QAction* item : menu->actions())
    if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
      menu->setActiveAction(item);
      break;
    }
}

}  // namespace pw::vcl::detail
