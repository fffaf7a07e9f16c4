#include "controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace {

// A widget that paints through a function.
class PaintedWidget : public QWidget {
 public:
  PaintedWidget(QWidget* parent, std::function<void(QPainter&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    paint_(painter);
  }

 private:
  std::function<void(QPainter&)> paint_;
};

}  // namespace

// ---- NSView

NSView::NSView(QWidget* widget) : widget_(widget) {}

NSView::~NSView() { delete widget_.data(); }

void NSView::setHidden(bool hidden) {
  if (widget_) widget_->setHidden(hidden);
}

bool NSView::isHidden() const { return !widget_ || widget_->isHidden(); }

void NSView::setNeedsDisplay(bool needed) {
  if (widget_ && needed) widget_->update();
}

// ---- NSControl

void NSControl::setEnabled(bool enabled) {
  if (widget()) widget()->setEnabled(enabled);
}

bool NSControl::isEnabled() const { return widget() && widget()->isEnabled(); }

// ---- NSButton

NSButton::NSButton(const NSString& title, QWidget* parent)
    : NSControl(new QPushButton(title.qString(), parent)) {
  QObject::connect(button(), &QPushButton::clicked, button(), [this] { sendAction(); });
}

QPushButton* NSButton::button() const { return static_cast<QPushButton*>(widget()); }

void NSButton::setTitle(const NSString& title) { button()->setText(title.qString()); }

NSString NSButton::title() const { return NSString(button()->text()); }

// ---- NSTextField

NSTextField::NSTextField(QWidget* parent) : NSControl(new QLineEdit(parent)) {
  QObject::connect(lineEdit(), &QLineEdit::returnPressed, lineEdit(), [this] { sendAction(); });
}

QLineEdit* NSTextField::lineEdit() const { return static_cast<QLineEdit*>(widget()); }

NSString NSTextField::stringValue() const { return NSString(lineEdit()->text()); }

void NSTextField::setStringValue(const NSString& text) { lineEdit()->setText(text.qString()); }

int NSTextField::intValue() const {
  const QString text = lineEdit()->text();
  qsizetype i = 0;
  while (i < text.size() && text[i].isSpace()) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  long long value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i].unicode() - u'0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void NSTextField::setIntValue(int value) { lineEdit()->setText(QString::number(value)); }

// ---- NSPopUpButton

NSPopUpButton::NSPopUpButton(QWidget* parent) : NSControl(new QComboBox(parent)) {
  QObject::connect(comboBox(), &QComboBox::activated, comboBox(), [this] { sendAction(); });
}

QComboBox* NSPopUpButton::comboBox() const { return static_cast<QComboBox*>(widget()); }

void NSPopUpButton::removeAllItems() { comboBox()->clear(); }

void NSPopUpButton::addItemWithTitle(const NSString& title) { comboBox()->addItem(title.qString()); }

void NSPopUpButton::selectItemAtIndex(NSInteger index) {
  const bool inside = index >= 0 && index < numberOfItems();
  comboBox()->setCurrentIndex(inside ? static_cast<int>(index) : -1);
}

NSInteger NSPopUpButton::indexOfSelectedItem() const { return comboBox()->currentIndex(); }

NSInteger NSPopUpButton::numberOfItems() const { return comboBox()->count(); }

NSString NSPopUpButton::itemTitleAtIndex(NSInteger index) const {
  if (index < 0 || index >= numberOfItems()) return NSString();
  return NSString(comboBox()->itemText(static_cast<int>(index)));
}

// ---- NSProgressIndicator

NSProgressIndicator::NSProgressIndicator(QWidget* parent) : NSView(new QProgressBar(parent)) {
  bar()->setTextVisible(false);
  Show();
}

QProgressBar* NSProgressIndicator::bar() const { return static_cast<QProgressBar*>(widget()); }

void NSProgressIndicator::setIndeterminate(bool indeterminate) {
  indeterminate_ = indeterminate;
  Show();
}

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
  if (indeterminate_) {
    if (animating_) bar()->setRange(0, 0);
    else {
      bar()->setRange(0, kSteps);
      bar()->setValue(0);
    }
    return;
  }
  bar()->setRange(0, kSteps);
  const double span = max_ - min_;
  double share = span > 0 ? (value_ - min_) / span : 0;
  if (std::isnan(share)) share = 0;
  bar()->setValue(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kSteps)));
}

// ---- NSImageView

NSImageView::NSImageView(QWidget* parent)
    : NSControl(new PaintedWidget(parent, [this](QPainter& painter) {
        if (!image_ || image_->pixels().isNull()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(ImageRect(image_->pixels().size()), image_->pixels());
      })) {}

// A picture larger than the view is scaled down to fit, keeping its proportions; a smaller
// one is shown at its size. Either way it stands in the middle of the view.
QRect NSImageView::ImageRect(QSize picture) const {
  const QSize box = widget()->size();
  const QSize shown = picture.width() > box.width() || picture.height() > box.height()
                          ? picture.scaled(box, Qt::KeepAspectRatio)
                          : picture;
  return QRect(QPoint((box.width() - shown.width()) / 2, (box.height() - shown.height()) / 2),
               shown);
}

void NSImageView::setImage(std::shared_ptr<NSImage> image) {
  image_ = std::move(image);
  setNeedsDisplay(true);
}
