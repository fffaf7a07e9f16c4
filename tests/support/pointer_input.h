// Mouse input as the user gives it: presses, moves with the button held, releases, clicks,
// delivered through the application to the widget as the window system would deliver them.
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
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

// A click on a radio button's indicator.
inline void ClickRadio(QRadioButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QRect indicator =
      button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
  MouseClick(button, indicator.center());
}

// Where the slider's thumb is drawn now, in the slider's coordinates.
inline QRect SliderThumb(const QSlider* slider) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.tickPosition = slider->tickPosition();
  option.tickInterval = slider->tickInterval();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.subControls = QStyle::SC_All;
  return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                         slider);
}

// Takes a horizontal slider's thumb and drags it a pixel at a time until it stands at the
// value, then lets go; false when it cannot get there.
inline bool DragSlider(QSlider* slider, int value) {
  QPoint at = SliderThumb(slider).center();
  MousePress(slider, at);
  const int step = value < slider->value() ? -1 : 1;
  for (int moves = 0; slider->value() != value && moves < 2000; ++moves) {
    at.rx() += step;
    MouseMoveHeld(slider, at);
  }
  MouseRelease(slider, at);
  return slider->value() == value;
}

}  // namespace pw::test
