// Bitmaps made from picture data, and their JPEG representation with a compression factor.
#pragma once

#include <memory>

#include "cocoa/dictionary.h"
#include "cocoa/foundation.h"

enum NSBitmapImageFileType {
  NSTIFFFileType = 0,
  NSBMPFileType = 1,
  NSGIFFileType = 2,
  NSJPEGFileType = 3,
  NSPNGFileType = 4,
};

// Encoder property: a number from 0.0 (most compression) to 1.0 (least).
inline const NSString NSImageCompressionFactor{"NSImageCompressionFactor"};

class NSBitmapImageRep {
 public:
  // The first picture of the data (an uncompressed TIFF, or any format Qt reads); nil when
  // the data holds none.
  static std::shared_ptr<NSBitmapImageRep> imageRepWithData(const NSData& data);

  ~NSBitmapImageRep();
  NSInteger pixelsWide() const;
  NSInteger pixelsHigh() const;
  bool hasAlpha() const { return alpha_; }
  // Off: encoding uses the colour channels alone, as they are stored.
  void setAlpha(bool alpha);

  // The bytes of a file of the bitmap. JPEG only: baseline JFIF on libjpeg, 4:2:0, integer
  // DCT, at the quality JpegQualityForCompressionFactor gives. Nil for other types or when encoding
  // fails.
  std::shared_ptr<NSData> representationUsingType_properties(NSBitmapImageFileType type,
                                                             const NSDictionary& properties) const;

  // libjpeg quality for a compression factor: round(100 x factor) within 1..100; without a
  // factor (NaN), libjpeg's default 75.
  static int JpegQualityForCompressionFactor(float factor);

 private:
  struct Picture;
  friend struct pw::cocoa::QtAccess;
  NSBitmapImageRep(const NSData& data, std::unique_ptr<Picture> picture);
  NSData data_;  // held: the picture may read its pixels in place
  std::unique_ptr<Picture> picture_;
  bool alpha_;
};
