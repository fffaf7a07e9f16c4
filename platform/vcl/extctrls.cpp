/*
 * Builds a timer and three painted controls on Qt objects. The image, the bevel and the panel each
 * give PaintedWidget a function that reads the control's current fields while painting, so a
 * setter only has to store its value and call update(). The timer's setters also store first, then
 * leave it to Update to bring the QTimer in line with both fields.
 */
#include "vcl/extctrls.h"

#include <QFrame>
#include <QPainter>
#include <QTimer>

#include "vcl/application.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtImage;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::Raise;

struct TTimerHandle {
  QTimer timer;
};

namespace {

// Draws the widget through a function, so that each control keeps its look in one place.
class PaintedWidget : public QWidget {
 public:
  // The function captures the control that owns the widget, so it must not run once that control
  // is gone.
  explicit PaintedWidget(std::function<void(QPainter&, const QRect&)> paint)
      : paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> paint_;
};

// A one-pixel-wide groove (lowered) or ridge (raised) from a to b: a dark line and a light
// one beside it.
void DrawEdgeLine(QPainter& painter, QPoint a, QPoint b, QPoint offset, bool raised) {
  const QColor dark(160, 160, 160), light(255, 255, 255);
  painter.setPen(raised ? light : dark);
  painter.drawLine(a, b);
  painter.setPen(raised ? dark : light);
  painter.drawLine(a + offset, b + offset);
}

// A rectangle edge: top and left in one colour, bottom and right in the other.
void DrawEdgeRect(QPainter& painter, const QRect& r, bool raised) {
  // The second pair of lines is drawn over the first, so the top-right and bottom-left corners
  // take the second colour.
  const QColor dark(160, 160, 160), light(255, 255, 255);
  painter.setPen(raised ? light : dark);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(raised ? dark : light);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

void pw::vcl::detail::SetSunkenEdge(QFrame& frame) {
  // A sunken window panel draws its outer line in Dark (top, left) and Light (bottom,
  // right), its inner line in Shadow and Midlight.
  frame.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  QPalette palette = frame.palette();
  palette.setColor(QPalette::Dark, QColor(160, 160, 160));
  palette.setColor(QPalette::Light, QColor(255, 255, 255));
  palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
  palette.setColor(QPalette::Midlight, QColor(200, 200, 200));
  frame.setPalette(palette);
}

// ---- TTimer

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner), timer_(std::make_unique<TTimerHandle>()) {
  QTimer* timer = &timer_->timer;
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer, &QTimer::timeout, timer, [this] {
    // A tick that is still delivered after the application has terminated raises no event.
    if (Application->Terminated()) return;
    Guarded([this] { Raise(OnTimer, this); });
  });
  // The defaults are enabled and 1000 ms, so a new timer runs from here on, before the caller has
  // set anything.
  Update();
}

// Defined here because unique_ptr needs the complete TTimerHandle to delete it.
TTimer::~TTimer() = default;

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Update();
}

void TTimer::Update() {
  QTimer& timer = timer_->timer;
  // An interval of 0 or less stops the timer while Enabled stays true; a QTimer of 0 would fire on
  // each pass of the event loop.
  if (enabled_ && interval_ > 0) {
    // start() begins the interval afresh, so a running timer is left alone when nothing changed.
    // 700 ms into a 1000 ms interval, setting 1000 again keeps the tick 300 ms away, while setting
    // 500 puts it 500 ms away.
    if (!timer.isActive() || timer.interval() != interval_) timer.start(interval_);
  } else {
    timer.stop();
  }
}

// ---- TImage

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, NewHandle(new PaintedWidget([this](QPainter& painter, const QRect& area) {
                 // The widget is made before the control's own members exist; that works because
                 // this body runs only when Qt paints.
                 const QImage& image = QtImage(*Picture.Bitmap());
                 if (image.isNull()) return;
                 if (Stretch)
                   painter.drawImage(area, image);
                 else
                   painter.drawImage(0, 0, image);
               }))) {
  Picture.OnChange = [this] { QtWidget(*this)->update(); };
}

// ---- TBevel

TBevel::TBevel(TComponent* AOwner)
    : TControl(AOwner, NewHandle(new PaintedWidget([this](QPainter& painter, const QRect& r) {
                 const bool raised = style_ == bsRaised;
                 switch (shape_) {
                   case bsBox:
                     DrawEdgeRect(painter, r, raised);
                     break;
                   case bsFrame:
                     // Two rectangles one pixel apart in opposite colours make the groove: at 10
                     // by 10 the first spans 0 to 8 and the second 1 to 9.
                     DrawEdgeRect(painter, r.adjusted(0, 0, -1, -1), raised);
                     DrawEdgeRect(painter, r.adjusted(1, 1, 0, 0), !raised);
                     break;
                   case bsTopLine:
                     DrawEdgeLine(painter, r.topLeft(), r.topRight(), {0, 1}, raised);
                     break;
                   case bsBottomLine:
                     // Moved up one row so that the second line still fits: at height 10 they lie
                     // on rows 8 and 9.
                     DrawEdgeLine(painter, r.bottomLeft() - QPoint(0, 1),
                                  r.bottomRight() - QPoint(0, 1), {0, 1}, raised);
                     break;
                 }
               }))) {
  QtWidget(*this)->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  QtWidget(*this)->update();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  QtWidget(*this)->update();
}

// ---- TPanel

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner, NewHandle(new PaintedWidget([this](QPainter& painter, const QRect& r) {
                    QRect edge = r;
                    for (TPanelBevel bevel : {outer_, inner_}) {
                      // A bevel of bvNone takes no room, so without an outer bevel the inner one
                      // is drawn at the very edge.
                      if (bevel == bvNone) continue;
                      DrawEdgeRect(painter, edge, bevel == bvRaised);
                      edge.adjust(1, 1, -1, -1);
                    }
                  }))) {
  SetTabStop(false);
}

void TPanel::SetBevels(TPanelBevel outer, TPanelBevel inner) {
  outer_ = outer;
  inner_ = inner;
  QtWidget(*this)->update();
}
