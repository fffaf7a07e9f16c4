// The Qt side of the stand-in's controls: the widget behind each control's handle, and the
// widgets its controls are made of. Only the stand-in itself and its tests include this.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "vcl/menus.h"
#include "vcl/qt/radio_widget.h"

class QAction;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class TControl;
class TEdit;
class TForm;
class TGroupBox;
class TMainMenu;
class TMemo;
class TRadioButton;
class TRadioGroup;
class TScrollBox;
class TTrackBar;
class TWinControl;

namespace pw::vcl {

// Gives the frame the sunken edge of a scroll box: two lines on each side, darker at the top
// and left; the inner ones, beside what the box shows, are greys that show against white.
void SetSunkenEdge(QFrame& frame);

}  // namespace pw::vcl

// What a control's handle stands for: its widget, which Qt may delete first (with the
// window it lies on).
struct TWidgetHandle {
  explicit TWidgetHandle(QWidget* widget) : widget(widget) {}
  QPointer<QWidget> widget;
};

// A handle for a new control's widget.
inline std::unique_ptr<TWidgetHandle> NewHandle(QWidget* widget) {
  return std::make_unique<TWidgetHandle>(widget);
}

QWidget* QtWidget(const TControl& control);
// Where the widgets of the control's children go.
QWidget* QtClientWidget(const TWinControl& control);
QScrollArea* QtScrollArea(const TScrollBox& box);
QLineEdit* QtLineEdit(const TEdit& edit);
QPlainTextEdit* QtEditor(const TMemo& memo);
QSlider* QtSlider(const TTrackBar& bar);
QGroupBox* QtBox(const TGroupBox& box);
pw::vcl::RadioWidget* QtButton(const TRadioButton& button);
pw::vcl::RadioWidget* QtItemButton(const TRadioGroup& group, int index);
QMenuBar* QtMenuBar(const TMainMenu& menu);
QAction* QtAction(const TMenuItem& item);
// The popup of the item's children, made with the first one.
QMenu* QtSubmenu(const TMenuItem& item);

// The shortcut a key press makes, or 0 for a key that makes none.
TShortCut ShortCutOfKey(const QKeyEvent& event);
// Matches a key pressed anywhere in the form against the menu's shortcuts, then against
// Enter and Escape; true when it was used.
bool PreviewFormKey(TForm& form, const QKeyEvent& event);
