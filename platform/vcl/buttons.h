// The speed button: a small button with a picture that never takes the focus.
#pragma once

#include "vcl/controls.h"

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  // The picture, shown at its own size; the disabled look is made from it.
  void SetGlyph(const TGraphic& glyph);
  void Click();
  TNotifyEvent OnClick;
};
