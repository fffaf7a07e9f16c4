// The progress bar.
#pragma once

#include "vcl/controls.h"

// A bar without text from Min to Max; Position is held within that range.
class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const;
  int Max() const;
  void SetRange(int min, int max);
  int Position() const;
  void SetPosition(int position);
};
