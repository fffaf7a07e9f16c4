#include "vcl/trackbar.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <functional>

#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtSlider;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::Raise;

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

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new TrackSlider)) {
  QtSlider(*this)->setRange(0, 10);
  QtSlider(*this)->setTickPosition(QSlider::TicksBelow);
  QtSlider(*this)->setTickInterval(1);
  QtSlider(*this)->setPageStep(2);
  // The program's own moves hold the signal; what arrives here is the user's.
  auto report = [this] { Guarded([this] { Raise(OnChange, this); }); };
  QObject::connect(QtSlider(*this), &QSlider::valueChanged, QtSlider(*this), report);
  static_cast<TrackSlider*>(QtSlider(*this))->steppedInPlace = report;
}

QSlider* pw::vcl::QtSlider(const TTrackBar& bar) { return static_cast<QSlider*>(QtWidget(bar)); }

template <class Change>
void TTrackBar::Move(Change change) {
  const int before = Position();
  {
    const QSignalBlocker blocker(QtSlider(*this));
    change();
  }
  if (Position() != before) Raise(OnChange, this);
}

int TTrackBar::Min() const { return QtSlider(*this)->minimum(); }
int TTrackBar::Max() const { return QtSlider(*this)->maximum(); }
void TTrackBar::SetMin(int value) {
  Move([&] { QtSlider(*this)->setMinimum(value); });
}
void TTrackBar::SetMax(int value) {
  Move([&] { QtSlider(*this)->setMaximum(value); });
}

int TTrackBar::Position() const { return QtSlider(*this)->value(); }

void TTrackBar::SetPosition(int value) {
  Move([&] { QtSlider(*this)->setValue(std::clamp(value, Min(), Max())); });
}

int TTrackBar::Frequency() const { return QtSlider(*this)->tickInterval(); }
void TTrackBar::SetFrequency(int value) { QtSlider(*this)->setTickInterval(value); }
