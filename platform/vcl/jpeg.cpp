#include "jpeg.h"

#include <cstring>

#include "file_write.h"
#include "jpeg_codec.h"

std::vector<unsigned char> TJPEGImage::SaveToBytes() const {
  try {
    return pw::EncodeJpeg(image_, {CompressionQuality, true});
  } catch (const pw::JpegError& e) {
    throw EInvalidGraphic(e.what());
  }
}

void TJPEGImage::SaveToFile(const AnsiString& fileName) const {
  const std::vector<unsigned char> bytes = SaveToBytes();
  const int error = pw::WriteWholeFile(SystemFileName(fileName), bytes.data(), bytes.size(), true);
  if (error != 0)
    throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName.c_str(),
                               std::strerror(error)));
}

void TJPEGImage::LoadFromFile(const AnsiString& fileName) {
  try {
    image_ = pw::DecodeJpegFile(SystemFileName(fileName));
  } catch (const pw::JpegError& e) {
    throw EInvalidGraphic(Format("%s: %s", fileName.c_str(), e.what()));
  }
}
