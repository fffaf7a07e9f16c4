// Radio buttons: one selected among the buttons of the same parent control, which form one
// group for the keyboard too.
#pragma once

#include <QRadioButton>
#include <functional>

#include "controls.h"

namespace pw::vcl {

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

}  // namespace pw::vcl

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* AOwner);

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);

  bool Checked() const;
  // True on a button that is not selected selects it, unselects the other radio buttons of
  // its parent (raising nothing for them) and raises OnClick before returning. False, or
  // true on the selected button, raises nothing. A user's click on a button that is not
  // selected does the same as true; a click on the selected one does nothing. Only the
  // selected button is a tab stop, so Tab reaches the group at it.
  void SetChecked(bool checked);
  TNotifyEvent OnClick;

  pw::vcl::RadioWidget* Button() const;

 private:
  // The arrow keys: focus and select the group's button before (-1) or after (+1) this one
  // in the tab order, round at the ends, whether or not it is a tab stop.
  void MoveInGroup(int step);
};
