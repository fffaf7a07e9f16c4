// The Qt objects behind the stand-in's handles. Only the stand-in's own sources and its tests
// include this header; a program speaks to the classes alone.
#pragma once

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/menus.h"
#include "vcl/radiogroup.h"

// A control's widget, which Qt may delete first (with the window it lies on).
struct TWidgetHandle {
  explicit TWidgetHandle(QWidget* widget) : widget(widget) {}
  QPointer<QWidget> widget;
};

struct TMenuItemHandle {
  QAction* action = new QAction;
  QMenu* submenu = nullptr;
  QMenuBar* bar = nullptr;  // set on the root item of a main menu
};

struct TMenuBarHandle {
  QPointer<QMenuBar> bar;  // may go with the form's window first
};

struct TPixels {
  QImage image;
};

namespace pw::vcl {

struct QtAccess {
  static QWidget* Widget(const TControl& control) { return control.widget_->widget; }
  static QWidget* ClientWidget(const TWinControl& control) {
    return control.ClientHandle()->widget;
  }
  static QWidget* ItemWidget(const TRadioGroup& group, int index) {
    return group.buttons_.at(index)->widget;
  }
  static QAction* Action(const TMenuItem& item) { return item.handle_->action; }
  static QMenu* Submenu(const TMenuItem& item) { return item.handle_->submenu; }
  static QMenuBar* MenuBar(const TMainMenu& menu) { return menu.bar_->bar; }
  static const QImage& Image(const TGraphic& graphic) { return graphic.Pixels().image; }
};

// A handle for a new control's widget.
inline std::unique_ptr<TWidgetHandle> NewHandle(QWidget* widget) {
  return std::make_unique<TWidgetHandle>(widget);
}

}  // namespace pw::vcl
