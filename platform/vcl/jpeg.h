// The JPEG picture: takes a copy of a bitmap and writes it, or loads a file and draws it.
#pragma once

#include <memory>
#include <vector>

#include "vcl/graphics.h"

class TJPEGImage : public TGraphic {
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  void Assign(const TBitmap& bitmap);

  // Kept as one byte; the encoder clamps it to 1..100.
  unsigned char CompressionQuality = 90;

  // The whole JPEG stream of the held picture.
  std::vector<unsigned char> SaveToBytes() const;
  // Writes the stream to a new file beside the named one and puts it in that one's place once
  // it is whole, so an existing file is replaced. A file that cannot be written whole (a
  // missing folder, a full disk) raises EFCreateError naming it and leaves nothing new
  // behind; a file already there stays as it was.
  void SaveToFile(const AnsiString& fileName) const;
  // Decodes the file, at most its top-left kMaxPageSide square; any failure (a file that is
  // no JPEG, damaged or cut data, a picture that would cost too much memory or time) raises
  // EInvalidGraphic naming the file.
  void LoadFromFile(const AnsiString& fileName);

 private:
  const TPixels& Pixels() const override { return *pixels_; }
  std::unique_ptr<TPixels> pixels_;
};
