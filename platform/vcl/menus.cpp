#include "menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

#include "cp932.h"

namespace {

// A menu bar the keyboard reaches as a Windows one: F10, or Alt pressed and released with
// no other key between, selects its first menu; Left and Right move along the menus, Down,
// Up, Enter and Space open the selected one with its first item active, the popup's own
// keys move and run its items, and Escape or F10 or a lone Alt again gives the focus back.
class MenuBarWidget : public QMenuBar {
 public:
  MenuBarWidget() {
    qApp->installEventFilter(this);
    connect(this, &QMenuBar::triggered, this, [this] { Leave(true); });
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !isVisible() || widget->window() != window()) return false;
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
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
        altAlone_ = false;
        return false;
      default:
        return false;
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!selected_) return QMenuBar::keyPressEvent(event);
    if (PopupOpen()) {
      // Left and Right that the open popup passes on: Qt moves to the next menu.
      QMenuBar::keyPressEvent(event);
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
    event->accept();
  }

  bool event(QEvent* event) override {
    // Tab would go to the next control; in menu mode it moves along the menus.
    if (selected_ && event->type() == QEvent::KeyPress) {
      keyPressEvent(static_cast<QKeyEvent*>(event));
      return true;
    }
    return QMenuBar::event(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QMenuBar::focusOutEvent(event);
    // A popup of the bar takes the keys for a while; anything else ends menu mode.
    if (event->reason() != Qt::PopupFocusReason) Leave(false);
  }

  void paintEvent(QPaintEvent* event) override {
    QMenuBar::paintEvent(event);
    if (!selected_ || PopupOpen()) return;
    QPainter painter(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, selected_);
    option.rect = actionGeometry(selected_);
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_MenuBarItem, &option, &painter, this);
  }

 private:
  bool PopupOpen() const {
    const QAction* active = activeAction();
    return active && active->menu() && active->menu()->isVisible();
  }

  std::vector<QAction*> Menus() const {
    std::vector<QAction*> menus;
    for (QAction* action : actions())
      if (action->isVisible() && !action->isSeparator()) menus.push_back(action);
    return menus;
  }

  void Toggle() {
    if (selected_) Leave(true);
    else Select();
  }

  void Select() {
    const std::vector<QAction*> menus = Menus();
    if (menus.empty()) return;
    QWidget* focus = window()->focusWidget();
    returnFocus_ = focus != this ? focus : nullptr;
    selected_ = menus.front();
    setFocus(Qt::MenuBarFocusReason);
    update();
  }

  // Ends menu mode; with giveBack the control that had the focus before gets it again.
  void Leave(bool giveBack) {
    if (!selected_) return;
    selected_ = nullptr;
    update();
    if (giveBack && hasFocus()) {
      if (returnFocus_) returnFocus_->setFocus(Qt::MenuBarFocusReason);
      else clearFocus();
    }
    returnFocus_ = nullptr;
  }

  void Step(int step) {
    const std::vector<QAction*> menus = Menus();
    const auto at = std::find(menus.begin(), menus.end(), selected_);
    const auto count = static_cast<std::ptrdiff_t>(menus.size());
    const std::ptrdiff_t index = at == menus.end() ? 0 : at - menus.begin();
    selected_ = menus[static_cast<std::size_t>((index + step + count) % count)];
    update();
  }

  // Opens the selected menu with its first item that can be chosen active.
  void Open() {
    QMenu* menu = selected_->menu();
    if (!menu || !selected_->isEnabled()) return;
    setActiveAction(selected_);
    for (QAction* item : menu->actions())
      if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
        menu->setActiveAction(item);
        break;
      }
  }

  QAction* selected_ = nullptr;
  QPointer<QWidget> returnFocus_;
  bool altAlone_ = false;
};

}  // namespace

TShortCut ShortCut(unsigned short key, TShiftState shift) {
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

TShortCut ShortCutOfKey(const QKeyEvent& event) {
  const int key = event.key();
  if (!((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
    return 0;
  TShiftState shift = 0;
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & Qt::ShiftModifier) shift |= ssShift;
  if (mods & Qt::ControlModifier) shift |= ssCtrl;
  if (mods & Qt::AltModifier) shift |= ssAlt;
  return ShortCut(static_cast<unsigned short>(key), shift);
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), action_(new QAction) {
  QObject::connect(action_, &QAction::triggered, action_,
                   [this] { pw::vcl::Guarded([this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  for (TMenuItem* item : items_) item->parent_ = nullptr;
  if (parent_) {
    auto& list = parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  delete action_;
  delete submenu_;
}

void TMenuItem::SetCaption(const AnsiString& caption) {
  caption_ = caption;
  action_->setSeparator(IsLine());
  UpdateText();
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  UpdateText();
}

void TMenuItem::UpdateText() {
  // A separator is a line only: the styles would draw its text beside it as a title.
  if (IsLine()) {
    action_->setText(QString());
    return;
  }
  // The shortcut is shown after a tab; the key itself is matched by the form, not by Qt.
  QString text = pw::cp932::ToUnicode(caption_).replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (shortCut_) text += QLatin1Char('\t') + QString::fromStdString(ShortCutToText(shortCut_));
  action_->setText(text);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  action_->setEnabled(enabled);
}

void TMenuItem::Add(TMenuItem* item) {
  if (item->parent_) {
    auto& list = item->parent_->items_;
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }
  item->parent_ = this;
  items_.push_back(item);
  if (bar_) {
    bar_->addAction(item->action_);
    return;
  }
  if (!submenu_) {
    submenu_ = new QMenu;
    action_->setMenu(submenu_);
  }
  submenu_->addAction(item->action_);
}

bool TMenuItem::Reachable() const {
  for (const TMenuItem* item = this; item; item = item->parent_)
    if (!item->enabled_) return false;
  return true;
}

void TMenuItem::Click() {
  if (enabled_) pw::vcl::Raise(OnClick, this);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  for (TMenuItem* item : items_) {
    if (item->shortCut_ == shortCut) return item;
    if (TMenuItem* inner = item->FindShortCut(shortCut)) return inner;
  }
  return nullptr;
}

TMainMenu::TMainMenu(TComponent* AOwner)
    : TComponent(AOwner), bar_(new MenuBarWidget), items_(new TMenuItem(this)) {
  bar_->setNativeMenuBar(false);
  items_->bar_ = bar_;
}

TMainMenu::~TMainMenu() {
  items_->bar_ = nullptr;
  delete bar_.data();
}

bool TMainMenu::IsShortCut(const QKeyEvent& event) {
  const TShortCut shortCut = ShortCutOfKey(event);
  if (!shortCut) return false;
  TMenuItem* item = items_->FindShortCut(shortCut);
  if (!item || !item->Reachable()) return false;
  pw::vcl::Guarded([item] { item->Click(); });
  return true;
}
