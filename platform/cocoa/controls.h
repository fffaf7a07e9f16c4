// Views and controls on Qt widgets: the plain view, push buttons, one-line text fields,
// pop-up lists, the progress indicator and the image view. Each wraps a widget whose Qt parent
// is its window; the wrapper is owned beside it by the window. A wrapper that goes first
// takes its widget along; a widget that goes first leaves the wrapper doing nothing.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "image.h"
#include "object.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

class NSView : public NSObject {
 public:
  explicit NSView(QWidget* widget);
  ~NSView() override;
  NSView(const NSView&) = delete;
  NSView& operator=(const NSView&) = delete;

  void setHidden(bool hidden);
  bool isHidden() const;
  // Asks for a redraw soon.
  void setNeedsDisplay(bool needed);

  QWidget* widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

class NSControl : public NSView, public NSActionSender {
 public:
  using NSView::NSView;

  void setEnabled(bool enabled);
  bool isEnabled() const;
  NSInteger tag() const override { return tag_; }
  void setTag(NSInteger tag) { tag_ = tag; }
  // Sends the action as a click or a choice of the user does.
  bool sendAction() { return send(this); }

 private:
  NSInteger tag_ = 0;
};

// A push button: a click sends its action.
class NSButton : public NSControl {
 public:
  explicit NSButton(const NSString& title, QWidget* parent = nullptr);
  void setTitle(const NSString& title);
  NSString title() const;
  QPushButton* button() const;
};

// A one-line text field.
class NSTextField : public NSControl {
 public:
  explicit NSTextField(QWidget* parent = nullptr);
  NSString stringValue() const;
  void setStringValue(const NSString& text);
  // The text read as a decimal whole number: leading white space skipped, an optional sign,
  // then digits; 0 when it does not begin with a number; held to the range of int.
  int intValue() const;
  void setIntValue(int value);
  // Disabled, the field cannot be edited and is shown greyed.
  QLineEdit* lineEdit() const;
};

// A pop-up list of titled items; a choice of the user sends the action, also when it chooses
// the item already selected. Choosing from the program sends nothing.
class NSPopUpButton : public NSControl {
 public:
  explicit NSPopUpButton(QWidget* parent = nullptr);
  void removeAllItems();
  // Appends one item at the end, also when another has the same title.
  void addItemWithTitle(const NSString& title);
  // An index outside the items selects none.
  void selectItemAtIndex(NSInteger index);
  // From 0; -1 when none is selected.
  NSInteger indexOfSelectedItem() const;
  NSInteger numberOfItems() const;
  NSString itemTitleAtIndex(NSInteger index) const;
  QComboBox* comboBox() const;
};

// A bar over a range of double values, or an indeterminate one; animating between
// startAnimation and stopAnimation.
class NSProgressIndicator : public NSView {
 public:
  explicit NSProgressIndicator(QWidget* parent = nullptr);
  void setIndeterminate(bool indeterminate);
  bool isIndeterminate() const { return indeterminate_; }
  void setMinValue(double value);
  void setMaxValue(double value);
  double minValue() const { return min_; }
  double maxValue() const { return max_; }
  void setDoubleValue(double value);
  double doubleValue() const { return value_; }
  void startAnimation(id sender);
  void stopAnimation(id sender);
  bool isAnimating() const { return animating_; }
  QProgressBar* bar() const;

  // Steps of the bar between the minimum and the maximum.
  static constexpr int kSteps = 10000;

 private:
  void Show();
  bool indeterminate_ = true;
  bool animating_ = false;
  double min_ = 0, max_ = 100, value_ = 0;
};

// Shows an image in its middle, scaled down proportionally when it is larger than the view,
// at its size in pixels otherwise, and holds it while it is shown.
class NSImageView : public NSControl {
 public:
  explicit NSImageView(QWidget* parent = nullptr);
  void setImage(std::shared_ptr<NSImage> image);
  const std::shared_ptr<NSImage>& image() const { return image_; }
  // Where a picture of that size is drawn in the view.
  QRect ImageRect(QSize picture) const;

 private:
  std::shared_ptr<NSImage> image_;
};
