/*
 * Holds one decoded picture, encodes it to JPEG bytes or replaces it from a file, and turns codec
 * and file failures into the library's own exceptions.
 */
#include "vcl/jpeg.h"

#include <cstring>

#include "core/file_write.h"
#include "qt/jpeg_image.h"
#include "vcl/qt/pixels.h"

using pw::vcl::QtImage;

TJPEGImage::TJPEGImage() : pixels_(std::make_unique<TPixels>()) {}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::Assign(const TBitmap& bitmap) { pixels_->image = QtImage(bitmap); }

std::vector<unsigned char> TJPEGImage::SaveToBytes() const {
  try {
    return pw::EncodeJpeg(pixels_->image, {CompressionQuality, true});
  } catch (const pw::JpegError& e) {
    throw EInvalidGraphic(e.what());
  }
}

void TJPEGImage::SaveToFile(const AnsiString& fileName) const {
  // Encoding ends before the disk is touched, so a failed encode raises EInvalidGraphic and leaves
  // an existing file alone.
  const std::vector<unsigned char> bytes = SaveToBytes();
  const int error = pw::WriteWholeFile(SystemFileName(fileName), bytes.data(), bytes.size(), true);
  if (error != 0)
    throw EFCreateError(
        Format("Cannot create file \"%s\". %s", fileName.c_str(), std::strerror(error)));
}

void TJPEGImage::LoadFromFile(const AnsiString& fileName) {
  try {
    // The image is assigned only once decoding has succeeded, so a failed load keeps the previous
    // picture.
    pixels_->image = pw::ToQImage(pw::DecodeJpegFile(SystemFileName(fileName)));
  } catch (const pw::JpegOpenError& e) {
    throw EInvalidGraphic(Format("Cannot open file \"%s\". %s", fileName.c_str(), e.what()));
  } catch (const pw::JpegError& e) {
    throw EInvalidGraphic(Format("%s: %s", fileName.c_str(), e.what()));
  }
}
