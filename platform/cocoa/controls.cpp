/*
 * Implements views and controls on Qt widgets. A view keeps its frame in bottom-up coordinates,
 * and Place turns it into Qt's top-down geometry. When the widget of a plain view changes size,
 * its resize event runs ResizeSubviews, which adjusts the subviews' frames by their masks and
 * places them again; laidOut_ is the size those frames are measured against. Buttons, fields and
 * lists keep their texts and selection in the widget and pass its signals to sendAction, while the
 * progress indicator and the image view keep their state in the wrapper and draw from it.
 */
#include "cocoa/controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <climits>
#include <cmath>

#include "cocoa/qt/qt_access.h"

using pw::cocoa::NewHandle;
using pw::cocoa::NSStringFrom;
using pw::cocoa::QStringOf;
using pw::cocoa::QtAccess;
using pw::cocoa::QWidgetOf;

namespace {

// The widget of a plain view: as large as its frame by nature and at least that large in a
// layout that takes it in (a panel's), laying out its subviews whenever its size changes.
class FrameWidget : public QWidget {
 public:
  // Only stores the pointer: the widget is made while the view is still under construction, so
  // nothing may be read through it here.
  explicit FrameWidget(NSView* view) : view_(view) {}
  QSize sizeHint() const override {
    const NSSize size = view_->frame().size;
    return QSize(static_cast<int>(std::lround(size.width)),
                 static_cast<int>(std::lround(size.height)));
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void resizeEvent(QResizeEvent*) override { QtAccess::ResizeSubviews(*view_); }

 private:
  NSView* view_;
};

// A widget that paints through a function.
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(std::function<void(QWidget&, QPainter&)> paint)
      : paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(*this, painter);
  }

 private:
  std::function<void(QWidget&, QPainter&)> paint_;
};

// The flexible parts of one side (margin before, size, margin after) take the change of the
// superview's side in proportion to their lengths, or in equal shares when all are 0.
void Share(float change, float& before, float& size, float& after, bool flexBefore, bool flexSize,
           bool flexAfter) {
  // With change 100, before 20 and size 80 flexible, after fixed: total is 100, so before grows by
  // 20 to 40 and size by 80 to 160. A negative length weighs 0, which keeps the shares from
  // pointing in opposite directions.
  float* parts[] = {&before, &size, &after};
  const bool flexible[] = {flexBefore, flexSize, flexAfter};
  float total = 0;
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (flexible[i]) total += std::max(*parts[i], 0.0f), ++count;
  // With nothing flexible the lengths stay as they are, and the division by count below is never
  // reached with 0.
  if (count == 0) return;
  for (int i = 0; i < 3; ++i)
    if (flexible[i])
      *parts[i] += total > 0 ? change * std::max(*parts[i], 0.0f) / total : change / count;
}

// Where a picture of that size is drawn in a box: scaled down to fit, keeping its proportions,
// when it is larger; at its size otherwise. Either way in the middle of the box.
QRect ImageRect(QSize picture, QSize box) {
  // A 400 x 200 picture in a 100 x 100 box is shown at 100 x 50, its corner at (0, 25).
  const QSize shown = picture.width() > box.width() || picture.height() > box.height()
                          ? picture.scaled(box, Qt::KeepAspectRatio)
                          : picture;
  return QRect(QPoint((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2),
               shown);
}

}  // namespace

// ---- NSView

NSView::NSView(NSRect frame) : NSView(NewHandle(new FrameWidget(this)), frame) {}

// laidOut_ starts as the frame's size, so subviews added before the first resize event already
// have a height to be placed against.
NSView::NSView(std::unique_ptr<NSViewHandle> handle, NSRect frame)
    : handle_(std::move(handle)), frame_(frame), laidOut_(frame.size) {
  // Views draw their text in the system font, wherever they are shown.
  if (QWidget* widget = QWidgetOf(*this)) widget->setFont(pw::cocoa::SystemControlFont());
  Place();
}

// Unlinks both directions, so neither the superview nor a surviving subview keeps a pointer to
// this view. Deleting a Qt widget deletes its child widgets too: subviews that live on are left
// without a widget, which is why methods such as Place test for one.
NSView::~NSView() {
  if (superview_) std::erase(superview_->subviews_, this);
  for (NSView* subview : subviews_) subview->superview_ = nullptr;
  delete handle_->widget.data();
}

void NSView::setFrame(NSRect frame) {
  frame_ = frame;
  Place();
}

// Takes no ownership; both sides hold plain pointers. Leaving the old superview first keeps a view
// in one list at a time, and adding it again to the same superview moves it to the end instead of
// listing it twice.
void NSView::addSubview(NSView* view) {
  if (view->superview_) std::erase(view->superview_->subviews_, view);
  view->superview_ = this;
  subviews_.push_back(view);
  // isHidden is also true of a window that was never shown, so the explicit show/hide attribute is
  // needed to recognise a view the program hid.
  if (QWidget* widget = view->handle_->widget; widget && handle_->widget) {
    // A view hidden by the program stays hidden; any other shows with its new superview.
    const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
    widget->setParent(handle_->widget);
    if (hidden) widget->hide();
  }
  // Must follow setParent, which moves the widget to the new parent's corner; the frame now counts
  // from the new superview.
  view->Place();
}

// Qt measures from the top, so the vertical position is flipped: in a superview laid out 200 high,
// a frame at y 20 with height 30 gets top 150. The superview's laidOut_ is used, not its widget's
// present size, because the frame may not have been adjusted to that size yet.
void NSView::Place() {
  QWidget* widget = handle_->widget;
  if (!widget) return;
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const int width = whole(frame_.size.width), height = whole(frame_.size.height);
  if (superview_) {
    const float top = superview_->laidOut_.height - frame_.origin.y - frame_.size.height;
    widget->setGeometry(whole(frame_.origin.x), whole(top), width, height);
  } else if (width > 0 && height > 0) {
    // An empty frame is not applied, which leaves a control without a superview at its natural
    // size.
    widget->resize(width, height);
  }
}

// Works from the old size in laidOut_ to the widget's new one. Example: height 100 grows to 150,
// and a subview at y 10, height 20, has 70 above it. With only NSViewMinYMargin set, y becomes 60
// and the 70 above stay. The frames keep their fractions; rounding happens in Place, so it does
// not build up over many resizes.
void NSView::ResizeSubviews() {
  const QSize now = handle_->widget->size();
  const NSSize size{static_cast<float>(now.width()), static_cast<float>(now.height())};
  for (NSView* subview : subviews_) {
    NSRect& frame = subview->frame_;
    const NSUInteger mask = subview->autoresizingMask_;
    // The right and top margins are worked out afresh each time and are not stored; Share needs
    // them as weights, and what it adds to them shows only in what the other parts do not take.
    float right = laidOut_.width - frame.origin.x - frame.size.width;
    float top = laidOut_.height - frame.origin.y - frame.size.height;
    Share(size.width - laidOut_.width, frame.origin.x, frame.size.width, right,
          mask & NSViewMinXMargin, mask & NSViewWidthSizable, mask & NSViewMaxXMargin);
    Share(size.height - laidOut_.height, frame.origin.y, frame.size.height, top,
          mask & NSViewMinYMargin, mask & NSViewHeightSizable, mask & NSViewMaxYMargin);
  }
  // Set before the loop, since Place reads it to find each subview's top.
  laidOut_ = size;
  for (NSView* subview : subviews_) subview->Place();
}

void NSView::setHidden(bool hidden) {
  if (handle_->widget) handle_->widget->setHidden(hidden);
}

// A view whose widget is gone counts as hidden. A hidden superview does not make its subviews
// report hidden.
bool NSView::isHidden() const { return !handle_->widget || handle_->widget->isHidden(); }

// Passing false does nothing; it does not withdraw a redraw already asked for.
void NSView::setNeedsDisplay(bool needed) {
  if (handle_->widget && needed) handle_->widget->update();
}

// ---- NSBox

NSBox::NSBox(NSRect frame) : NSView(frame) {}

// A null colour turns the filling off. The palette colour alone would not be painted, as a child
// widget leaves its background to its parent unless autoFillBackground is on.
void NSBox::setFillColor(std::shared_ptr<const NSColor> color) {
  QWidget* box = QWidgetOf(*this);
  box->setAutoFillBackground(color != nullptr);
  QPalette palette = box->palette();
  if (color) palette.setColor(QPalette::Window, pw::cocoa::QColorOf(*color));
  box->setPalette(palette);
}

// ---- NSControl

void NSControl::setEnabled(bool enabled) {
  if (QWidget* widget = QWidgetOf(*this)) widget->setEnabled(enabled);
}

// Qt also reports a widget as disabled while a parent widget is disabled.
bool NSControl::isEnabled() const {
  const QWidget* widget = QWidgetOf(*this);
  return widget && widget->isEnabled();
}

// The kept origin is the bottom-left corner, so inside a superview a control that becomes taller
// grows upwards.
void NSControl::sizeToFit() {
  const QWidget* widget = QWidgetOf(*this);
  if (!widget) return;
  const QSize natural = widget->sizeHint();
  NSRect fitted = frame();
  fitted.size =
      NSMakeSize(static_cast<float>(natural.width()), static_cast<float>(natural.height()));
  setFrame(fitted);
}

// ---- NSButton

NSButton::NSButton(const NSString& title, NSRect frame)
    : NSControl(NewHandle(new QPushButton(QStringOf(title))), frame) {
  auto* button = QWidgetOf<QPushButton>(*this);
  // The button is the connection's context object, so the connection ends with the widget; the
  // wrapper deletes the widget in its destructor, so the captured pointer stays valid.
  QObject::connect(button, &QPushButton::clicked, button, [this] { sendAction(); });
}

void NSButton::setTitle(const NSString& title) {
  QWidgetOf<QPushButton>(*this)->setText(QStringOf(title));
}

NSString NSButton::title() const { return NSStringFrom(QWidgetOf<QPushButton>(*this)->text()); }

// ---- NSTextField

NSTextField::NSTextField(NSRect frame) : NSControl(NewHandle(new QLineEdit), frame) {
  auto* field = QWidgetOf<QLineEdit>(*this);
  QObject::connect(field, &QLineEdit::returnPressed, field, [this] { sendAction(); });
}

// The empty frame leaves the label at its natural size until a frame is set.
NSTextField::NSTextField(std::unique_ptr<NSViewHandle> label) : NSControl(std::move(label), {}) {}

std::unique_ptr<NSTextField> NSTextField::labelWithString(const NSString& string) {
  return std::unique_ptr<NSTextField>(new NSTextField(NewHandle(new QLabel(QStringOf(string)))));
}

NSString NSTextField::stringValue() const {
  QWidget* widget = QWidgetOf(*this);
  // The cast tells the two kinds of field apart; whatever is not a label was made as a QLineEdit.
  if (auto* label = qobject_cast<QLabel*>(widget)) return NSStringFrom(label->text());
  return NSStringFrom(static_cast<QLineEdit*>(widget)->text());
}

void NSTextField::setStringValue(const NSString& text) {
  QWidget* widget = QWidgetOf(*this);
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(QStringOf(text));
  else
    static_cast<QLineEdit*>(widget)->setText(QStringOf(text));
}

// "  -12abc" gives -12: the digits end at the first other character, and the rest is ignored.
int NSTextField::intValue() const {
  const NSString string = stringValue();
  const QString& text = QStringOf(string);
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    // Held at 2147483648, one above INT_MAX, so that a long run of digits cannot overflow and a
    // negated value can still reach INT_MIN. Without a minus sign the final clamp brings it down
    // to 2147483647.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void NSTextField::setIntValue(int value) {
  setStringValue(NSString::stringWithFormat("%d", value));
}

// ---- NSPopUpButton

// A list as wide as its longest item, so that sizeToFit shows every title whole.
NSPopUpButton::NSPopUpButton(NSRect frame) : NSControl(NewHandle(new QComboBox), frame) {
  auto* list = QWidgetOf<QComboBox>(*this);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // activated comes from the user's choice alone; currentIndexChanged would also fire for
  // selectItemAtIndex and miss a repeated choice.
  QObject::connect(list, &QComboBox::activated, list, [this] { sendAction(); });
}

void NSPopUpButton::removeAllItems() { QWidgetOf<QComboBox>(*this)->clear(); }

void NSPopUpButton::addItemWithTitle(const NSString& title) {
  QWidgetOf<QComboBox>(*this)->addItem(QStringOf(title));
}

void NSPopUpButton::selectItemAtIndex(NSInteger index) {
  // Compared before the cast, so a large index cannot wrap into a valid one. Qt takes -1 as no
  // selection.
  const bool inside = index >= 0 && index < numberOfItems();
  QWidgetOf<QComboBox>(*this)->setCurrentIndex(inside ? static_cast<int>(index) : -1);
}

NSInteger NSPopUpButton::indexOfSelectedItem() const {
  return QWidgetOf<QComboBox>(*this)->currentIndex();
}

NSInteger NSPopUpButton::numberOfItems() const { return QWidgetOf<QComboBox>(*this)->count(); }

// An index outside the items gives an empty string.
NSString NSPopUpButton::itemTitleAtIndex(NSInteger index) const {
  if (index < 0 || index >= numberOfItems()) return NSString();
  return NSStringFrom(QWidgetOf<QComboBox>(*this)->itemText(static_cast<int>(index)));
}

// ---- NSProgressIndicator

NSProgressIndicator::NSProgressIndicator(NSRect frame)
    : NSView(NewHandle(new QProgressBar), frame) {
  QWidgetOf<QProgressBar>(*this)->setTextVisible(false);
  Show();
}

void NSProgressIndicator::setIndeterminate(bool indeterminate) {
  indeterminate_ = indeterminate;
  Show();
}

// Limits and value are stored as given and clamped only in Show, so they can be set in any order.
void NSProgressIndicator::setMinValue(double value) {
  min_ = value;
  Show();
}

void NSProgressIndicator::setMaxValue(double value) {
  max_ = value;
  Show();
}

void NSProgressIndicator::setDoubleValue(double value) {
  value_ = value;
  Show();
}

void NSProgressIndicator::startAnimation(id) {
  animating_ = true;
  Show();
}

void NSProgressIndicator::stopAnimation(id) {
  animating_ = false;
  Show();
}

// Qt's bar is busy when its range is 0 to 0; an indeterminate bar that does not animate
// stands still, empty.
void NSProgressIndicator::Show() {
  auto* bar = QWidgetOf<QProgressBar>(*this);
  if (indeterminate_) {
    if (animating_)
      bar->setRange(0, 0);
    else {
      bar->setRange(0, kSteps);
      bar->setValue(0);
    }
    return;
  }
  // Restores the range, which may still be 0 to 0 from the busy state.
  bar->setRange(0, kSteps);
  const double span = max_ - min_;
  // Minimum 0, maximum 200 and value 50 give 0.25, so step 2500. A range that is empty or reversed
  // shows an empty bar.
  double share = span > 0 ? (value_ - min_) / span : 0;
  // Infinite limits or values can produce NaN, which std::clamp would let through to lround.
  if (std::isnan(share)) share = 0;
  bar->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kSteps)));
}

// ---- NSImageView

NSImageView::NSImageView(NSRect frame)
    : NSControl(NewHandle(new PaintedWidget([this](QWidget& widget, QPainter& painter) {
                  // Runs at each paint, not at construction, so it reads whichever image is set by
                  // then; without one, nothing is drawn.
                  if (!image_) return;
                  const QImage& pixels = pw::cocoa::QImageOf(*image_);
                  if (pixels.isNull()) return;
                  painter.setRenderHint(QPainter::SmoothPixmapTransform);
                  painter.drawImage(ImageRect(pixels.size(), widget.size()), pixels);
                })),
                frame) {}

void NSImageView::setImage(std::shared_ptr<NSImage> image) {
  image_ = std::move(image);
  setNeedsDisplay(true);
}
