// A framed box with a caption that holds other controls; their places are within the box.
#pragma once

#include "controls.h"

class QGroupBox;

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);

  QGroupBox* Box() const;
};
