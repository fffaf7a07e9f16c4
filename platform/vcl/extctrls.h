// Timers, images, bevels and panels.
#pragma once

#include <memory>

#include "vcl/controls.h"

// The toolkit's timer behind a TTimer.
struct TTimerHandle;

// Raises OnTimer every Interval milliseconds while Enabled, also inside modal windows.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  TNotifyEvent OnTimer;

 private:
  void Update();
  bool enabled_ = true;
  int interval_ = 1000;
  std::unique_ptr<TTimerHandle> timer_;
};

// Shows its picture at the top-left, or stretched to its own size.
class TImage : public TControl {
 public:
  explicit TImage(TComponent* AOwner);

  TPicture Picture;
  // The canvas of the picture's bitmap.
  TCanvas* Canvas() { return Picture.Bitmap()->Canvas(); }
  bool Stretch = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine };
enum TBevelStyle { bsLowered, bsRaised };

// A sunken or raised line or frame.
class TBevel : public TControl {
 public:
  explicit TBevel(TComponent* AOwner);

  void SetShape(TBevelShape shape);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle style);

 private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A container drawn with an outer and an inner bevel.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* AOwner);

  void SetBevels(TPanelBevel outer, TPanelBevel inner);

 private:
  TPanelBevel outer_ = bvRaised;
  TPanelBevel inner_ = bvNone;
};
