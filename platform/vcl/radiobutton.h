// Radio buttons: one selected among the buttons of the same parent control, which form one
// group for the keyboard too.
#pragma once

#include "vcl/controls.h"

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

 private:
  // The arrow keys: focus and select the group's button before (-1) or after (+1) this one
  // in the tab order, round at the ends, whether or not it is a tab stop.
  void MoveInGroup(int step);
};
