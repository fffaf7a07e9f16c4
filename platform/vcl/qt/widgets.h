// The Qt side of the stand-in's controls: the widget behind each control's handle, and the
// widgets its controls are made of. Only the stand-in itself and its tests include this.
#pragma once

#include "vcl/menus.h"
#include "vcl/qt/qt_access.h"
#include "vcl/qt/radio_widget.h"

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class TEdit;
class TForm;
class TGroupBox;
class TMemo;
class TRadioButton;
class TScrollBox;
class TTrackBar;

namespace pw::vcl {

inline QWidget* QtWidget(const TControl& control) { return QtAccess::Widget(control); }
// Where the widgets of the control's children go.
inline QWidget* QtClientWidget(const TWinControl& control) {
  return QtAccess::ClientWidget(control);
}
QScrollArea* QtScrollArea(const TScrollBox& box);
QLineEdit* QtLineEdit(const TEdit& edit);
QPlainTextEdit* QtEditor(const TMemo& memo);
QSlider* QtSlider(const TTrackBar& bar);
QGroupBox* QtBox(const TGroupBox& box);
detail::RadioWidget* QtButton(const TRadioButton& button);
detail::RadioWidget* QtItemButton(const TRadioGroup& group, int index);
inline QMenuBar* QtMenuBar(const TMainMenu& menu) { return QtAccess::MenuBar(menu); }
inline QAction* QtAction(const TMenuItem& item) { return QtAccess::Action(item); }
// The popup of the item's children, made with the first one.
inline QMenu* QtSubmenu(const TMenuItem& item) { return QtAccess::Submenu(item); }

}  // namespace pw::vcl

namespace pw::vcl::detail {

// Gives the frame the sunken edge of a scroll box: two lines on each side, darker at the top
// and left; the inner ones, beside what the box shows, are greys that show against white.
void SetSunkenEdge(QFrame& frame);

// The shortcut a key press makes, or 0 for a key that makes none.
TShortCut ShortCutOfKey(const QKeyEvent& event);
// Matches a key pressed anywhere in the form against the menu's shortcuts, then against
// Enter and Escape; true when it was used.
bool PreviewFormKey(TForm& form, const QKeyEvent& event);

}  // namespace pw::vcl::detail
