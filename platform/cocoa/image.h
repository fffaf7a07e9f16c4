// Images with a floating-point size, drawn on between lockFocus and unlockFocus with the origin
// at the bottom-left, y upwards, one unit one pixel.
#pragma once

#include <memory>

#include "cocoa/foundation.h"
#include "core/page_bounds.h"

class NSImage {
 public:
  NSImage();
  explicit NSImage(NSSize size);  // initWithSize:
  virtual ~NSImage();
  NSImage(const NSImage&) = delete;
  NSImage& operator=(const NSImage&) = delete;

  // Any picture file Qt reads, as an image of its size in pixels; nil when it cannot be read:
  // also a folder, a device or a pipe, and a picture whose pixels would take more than
  // kMaxPictureMegabytes, which is refused from its header before anything is allocated.
  // A JPEG (known by its content) is read by the decoder of every edition's backgrounds, with
  // its bounds and refusals; its part beyond kMaxSide, which no page shows, is left out.
  static std::shared_ptr<NSImage> initWithContentsOfFile(const NSString& path);

  void setSize(NSSize size) { size_ = size; }
  NSSize size() const { return size_; }

  // Makes this image the target of the drawing that follows, until unlockFocus. The picture is
  // ceil(width) x ceil(height) pixels, transparent when new (or when the size has changed since
  // it was made). A side that is not above 0, or whose pixels would exceed kMaxSide, gives no
  // picture: drawing into it does nothing.
  void lockFocus();
  void unlockFocus();

  // Draws the whole image at its size with its bottom-left corner at point into the focused
  // image, blended over what is there (source over) with the opacity fraction (0..1), cut at
  // the target's edges.
  void dissolveToPoint_fraction(NSPoint point, float fraction) const;

  // A lossless snapshot of the pixels as an uncompressed TIFF with associated alpha; nil when
  // the image has no picture.
  std::shared_ptr<NSData> TIFFRepresentation() const;

  static constexpr int kMaxSide = pw::kMaxPageSide;
  // What the pixels of the largest page take, kMaxSide x kMaxSide at four bytes.
  static constexpr int kMaxPictureMegabytes = kMaxSide / 1024 * kMaxSide / 1024 * 4;

 private:
  // The picture, premultiplied RGBA bytes; none before the first focus or without a valid size.
  struct Pixels;
  friend struct pw::cocoa::QtAccess;
  NSSize size_;
  std::unique_ptr<Pixels> pixels_;
};

// Sets every pixel of the rectangle in the focused image to the current colour (NSColor set),
// alpha included, without blending.
void NSRectFill(NSRect rect);
