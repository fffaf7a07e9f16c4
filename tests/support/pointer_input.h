// Mouse input as the user gives it: presses, moves with the button held and releases,
// delivered through the application to the widget as the window system would deliver them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace pw::test {

inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

inline void MousePress(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
inline void MouseMoveHeld(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::LeftButton);
}
inline void MouseRelease(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
inline void MouseClick(QWidget* widget, QPoint at) {
  MousePress(widget, at);
  MouseRelease(widget, at);
}

}  // namespace pw::test
