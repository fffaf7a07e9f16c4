// The widget of a radio button, for the stand-in's radio buttons and radio groups.
#pragma once

#include <QRadioButton>
#include <functional>

namespace pw::vcl::detail {

// A radio button widget that leaves its state alone when clicked: the stand-in decides what
// a click selects, unselects the others itself and raises the events.
class RadioWidget : public QRadioButton {
 public:
  RadioWidget();

  // When set, the arrow keys call it with -1 (up, left) or +1 (down, right) instead of
  // moving the focus.
  std::function<void(int step)> arrowed;

 protected:
  void nextCheckState() override {}
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace pw::vcl::detail
