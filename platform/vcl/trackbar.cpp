#include "trackbar.h"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, new QSlider(Qt::Horizontal)) {
  Slider()->setRange(0, 10);
  Slider()->setTickPosition(QSlider::TicksBelow);
  Slider()->setTickInterval(1);
  Slider()->setPageStep(2);
  // The program's own moves hold the signal; what arrives here is the user's.
  QObject::connect(Slider(), &QSlider::valueChanged, Slider(), [this] {
    pw::vcl::Guarded([this] { pw::vcl::Raise(OnChange, this); });
  });
}

QSlider* TTrackBar::Slider() const { return static_cast<QSlider*>(Widget()); }

template <class Change>
void TTrackBar::Move(Change change) {
  const int before = Position();
  {
    const QSignalBlocker blocker(Slider());
    change();
  }
  if (Position() != before) pw::vcl::Raise(OnChange, this);
}

int TTrackBar::Min() const { return Slider()->minimum(); }
int TTrackBar::Max() const { return Slider()->maximum(); }
void TTrackBar::SetMin(int value) { Move([&] { Slider()->setMinimum(value); }); }
void TTrackBar::SetMax(int value) { Move([&] { Slider()->setMaximum(value); }); }

int TTrackBar::Position() const { return Slider()->value(); }

void TTrackBar::SetPosition(int value) {
  Move([&] { Slider()->setValue(std::clamp(value, Min(), Max())); });
}

int TTrackBar::Frequency() const { return Slider()->tickInterval(); }
void TTrackBar::SetFrequency(int value) { Slider()->setTickInterval(value); }
