// A framed box with a caption that holds other controls; their places are within the box.
#pragma once

#include "vcl/controls.h"

// The frame is an etched line whose top runs through the middle of the caption, which
// stands on it at the left, so the box's contents start below the caption.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);

  // The height of the caption's line of text, from the top of the box.
  int CaptionHeight() const;
};
