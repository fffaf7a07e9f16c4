// The JPEG picture: takes a copy of a bitmap and writes it, or loads a file and draws it.
#pragma once

#include <vector>

#include "graphics.h"

class TJPEGImage : public TGraphic {
 public:
  const QImage& Image() const override { return image_; }

  void Assign(const TBitmap& bitmap) { image_ = bitmap.Image(); }

  // Kept as one byte; the encoder clamps it to 1..100.
  unsigned char CompressionQuality = 90;

  // The whole JPEG stream of the held picture.
  std::vector<unsigned char> SaveToBytes() const;
  // Creates the file, or empties it when it exists, and writes the stream; a file that
  // cannot be created or written raises EFCreateError naming it.
  void SaveToFile(const AnsiString& fileName) const;
  // Decodes the file; any failure raises EInvalidGraphic.
  void LoadFromFile(const AnsiString& fileName);

 private:
  QImage image_;
};
