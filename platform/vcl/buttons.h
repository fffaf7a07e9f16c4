// The speed button: a small button with a picture that never takes the focus.
#pragma once

#include "controls.h"

class QToolButton;

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* AOwner);

  // The picture; the disabled look is made from it.
  void SetGlyph(const QImage& glyph);
  void Click();
  TNotifyEvent OnClick;

 private:
  QToolButton* button() const;
};
