#include "trackbar.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <functional>

namespace {

// A slider whose keys move it as a track bar's do: Left and Up lower the position by one,
// Right and Down raise it, Page Up lowers it by a page, Page Down raises it, Home and End
// go to the ends. Qt's own slider raises on Up and Page Up.
class TrackSlider : public QSlider {
 public:
  TrackSlider() : QSlider(Qt::Horizontal) {}

  // Called after a key that did not move the thumb (it stood at that end already): the
  // bar reports every step it takes, moved or not.
  std::function<void()> steppedInPlace;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
      case Qt::Key_Right:
      case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
      case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
      case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
      case Qt::Key_Home:
        action = SliderToMinimum;
        break;
      case Qt::Key_End:
        action = SliderToMaximum;
        break;
      default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
    const int before = value();
    triggerAction(action);
    if (value() == before && steppedInPlace) steppedInPlace();
  }
};

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, new TrackSlider) {
  Slider()->setRange(0, 10);
  Slider()->setTickPosition(QSlider::TicksBelow);
  Slider()->setTickInterval(1);
  Slider()->setPageStep(2);
  // The program's own moves hold the signal; what arrives here is the user's.
  auto report = [this] { pw::vcl::Guarded([this] { pw::vcl::Raise(OnChange, this); }); };
  QObject::connect(Slider(), &QSlider::valueChanged, Slider(), report);
  static_cast<TrackSlider*>(Slider())->steppedInPlace = report;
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
