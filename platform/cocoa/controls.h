// Views and controls: the plain view with its frame and subviews, the box, push buttons,
// one-line text fields and labels, pop-up lists, the progress indicator and the image view.
// Each draws in a toolkit widget behind an opaque handle; the wrapper is owned beside it by
// the window. A wrapper that goes first takes its widget along; a widget that goes first
// leaves the wrapper doing nothing.
#pragma once

#include <memory>
#include <vector>

#include "cocoa/color.h"
#include "cocoa/image.h"
#include "cocoa/object.h"

struct NSViewHandle;  // the toolkit widget a view draws in

// Which of a view's margins and sides follow its superview's size: a superview that grows
// or shrinks shares the change out among them in proportion to their sizes.
enum : NSUInteger {
  NSViewNotSizable = 0,
  NSViewMinXMargin = 1,
  NSViewWidthSizable = 2,
  NSViewMaxXMargin = 4,
  NSViewMinYMargin = 8,
  NSViewHeightSizable = 16,
  NSViewMaxYMargin = 32,
};

class NSView : public NSObject {
 public:
  // initWithFrame: a plain view that holds others.
  explicit NSView(NSRect frame);
  ~NSView() override;
  NSView(const NSView&) = delete;
  NSView& operator=(const NSView&) = delete;

  // The frame in the superview's coordinates: origin at its bottom-left, y upwards, one unit
  // one pixel. A view without a superview takes the frame's size; one made with an empty
  // frame keeps its toolkit's natural size until it is given a frame.
  NSRect frame() const { return frame_; }
  void setFrame(NSRect frame);
  void setAutoresizingMask(NSUInteger mask) { autoresizingMask_ = mask; }
  // Puts view inside this one, at its frame.
  void addSubview(NSView* view);

  void setHidden(bool hidden);
  bool isHidden() const;
  // Asks for a redraw soon.
  void setNeedsDisplay(bool needed);

 protected:
  NSView(std::unique_ptr<NSViewHandle> handle, NSRect frame);

 private:
  friend struct pw::cocoa::QtAccess;
  // Puts the widget where the frame says.
  void Place();
  // Follows a new size of this view: every subview's frame as its autoresizing mask says.
  void ResizeSubviews();

  std::unique_ptr<NSViewHandle> handle_;
  NSRect frame_;
  NSUInteger autoresizingMask_ = NSViewNotSizable;
  NSView* superview_ = nullptr;
  std::vector<NSView*> subviews_;
  NSSize laidOut_;  // the size for which the subviews' frames hold
};

// A box of the custom kind without a border: a view filled with its fill colour.
class NSBox : public NSView {
 public:
  explicit NSBox(NSRect frame);
  void setFillColor(std::shared_ptr<const NSColor> color);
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
  // Makes the frame the control's natural size; its origin stays.
  void sizeToFit();

 private:
  NSInteger tag_ = 0;
};

// A push button: a click sends its action.
class NSButton : public NSControl {
 public:
  explicit NSButton(const NSString& title, NSRect frame = {});
  void setTitle(const NSString& title);
  NSString title() const;
};

// A one-line text field, or a label that shows a text the user cannot edit. A disabled field
// cannot be edited and is shown greyed.
class NSTextField : public NSControl {
 public:
  explicit NSTextField(NSRect frame = {});
  // A label with the string, for a frame to be given.
  static std::unique_ptr<NSTextField> labelWithString(const NSString& string);

  NSString stringValue() const;
  void setStringValue(const NSString& text);
  // The text read as a decimal whole number: leading white space skipped, an optional sign,
  // then digits; 0 when it does not begin with a number; held to the range of int.
  int intValue() const;
  void setIntValue(int value);

 private:
  explicit NSTextField(std::unique_ptr<NSViewHandle> label);
};

// A pop-up list of titled items; a choice of the user sends the action, also when it chooses
// the item already selected. Choosing from the program sends nothing.
class NSPopUpButton : public NSControl {
 public:
  explicit NSPopUpButton(NSRect frame = {});
  void removeAllItems();
  // Appends one item at the end, also when another has the same title.
  void addItemWithTitle(const NSString& title);
  // An index outside the items selects none.
  void selectItemAtIndex(NSInteger index);
  // From 0; -1 when none is selected.
  NSInteger indexOfSelectedItem() const;
  NSInteger numberOfItems() const;
  NSString itemTitleAtIndex(NSInteger index) const;
};

// A bar over a range of double values, or an indeterminate one; animating between
// startAnimation and stopAnimation.
class NSProgressIndicator : public NSView {
 public:
  explicit NSProgressIndicator(NSRect frame = {});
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
  explicit NSImageView(NSRect frame = {});
  void setImage(std::shared_ptr<NSImage> image);
  const std::shared_ptr<NSImage>& image() const { return image_; }

 private:
  std::shared_ptr<NSImage> image_;
};
