// The widget of a form's menu bar, which the keyboard reaches as a Windows one does.
#pragma once

#include <QMenuBar>
#include <QPointer>
#include <vector>

namespace pw::vcl::detail {

// F10, or Alt pressed and released with no other key between, selects the bar's first menu
// (menu mode). Left and Right then move along the menus; Down, Up, Enter and Space open the
// selected one with its first item active, and the popup's own keys move in it and run its
// items. Escape in a popup closes it and leaves the bar selected; Escape, F10 or a lone Alt
// in menu mode give the focus back to the control that had it. Running an item, or the
// focus going elsewhere, also ends menu mode.
class KeyboardMenuBar : public QMenuBar {
 public:
  KeyboardMenuBar();

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool PopupOpen() const;
  std::vector<QAction*> Menus() const;
  void Toggle();
  void Select();
  // Ends menu mode; with giveBack the control that had the focus before gets it again.
  void Leave(bool giveBack);
  void Step(int step);
  // Opens the selected menu with its first item that can be chosen active.
  void Open();

  QAction* selected_ = nullptr;  // the menu selected in menu mode, else none
  QPointer<QWidget> returnFocus_;
  bool altAlone_ = false;  // Alt is down and no other key came since
};

}  // namespace pw::vcl::detail
