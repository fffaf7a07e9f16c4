// A horizontal track bar: a thumb moved along a range of whole numbers, with tick marks.
#pragma once

#include "vcl/controls.h"

class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* AOwner);

  int Min() const;
  int Max() const;
  // A range that leaves the position outside moves it to the nearer end, raising OnChange.
  void SetMin(int value);
  void SetMax(int value);

  // Always within Min..Max.
  int Position() const;
  // Clamps the value to Min..Max; when that differs from the position, moves the thumb
  // there and raises OnChange before returning, else nothing.
  void SetPosition(int value);
  // Raised by the program's moves above and after each movement by the user (a drag, a
  // click on the bar, a key), possibly more than once for the same position. Keys: Left
  // and Up lower the position by one, Right and Down raise it, Page Up lowers it by the
  // page size (2), Page Down raises it, Home and End go to Min and Max; each such key
  // raises OnChange, also at the end it would move past.
  TNotifyEvent OnChange;

  // A tick mark every Frequency positions.
  int Frequency() const;
  void SetFrequency(int value);
  // The thumb's length across the bar; the style draws the thumb at its own size.
  int ThumbLength = 20;

 private:
  // Runs a change of the range or position with the widget's own signal held, then raises
  // OnChange when the position moved.
  template <class Change>
  void Move(Change change);
};
