// What the page layout measures and draws through: the page image itself, or in a test a
// canvas that records the calls and answers with fixed metrics.
#pragma once

#include "cocoa/appkit.h"

class PageCanvas {
 public:
  virtual ~PageCanvas() = default;
  virtual void lockFocus() = 0;
  virtual void unlockFocus() = 0;
  // The string's advance and line box, as NSAttributedString size gives them.
  virtual NSSize size(const NSAttributedString& string) = 0;
  // Draws the string with the bottom-left corner of its box at point.
  virtual void drawAtPoint(const NSAttributedString& string, NSPoint point) = 0;
};

// The real pixels: focus on the image, measure and draw with the attributed strings.
class ImageCanvas final : public PageCanvas {
 public:
  explicit ImageCanvas(NSImage& image) : image_(image) {}
  void lockFocus() override { image_.lockFocus(); }
  void unlockFocus() override { image_.unlockFocus(); }
  NSSize size(const NSAttributedString& string) override { return string.size(); }
  void drawAtPoint(const NSAttributedString& string, NSPoint point) override {
    string.drawAtPoint(point);
  }

 private:
  NSImage& image_;
};
