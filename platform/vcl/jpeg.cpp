#include "jpeg.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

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
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(SystemFileName(fileName).c_str(), "wb"), &std::fclose);
  if (!file)
    throw EFCreateError(Format("Cannot create file \"%s\". %s", fileName.c_str(),
                               std::strerror(errno)));
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  if (!written || std::fclose(file.release()) != 0)
    throw EFCreateError(Format("Cannot write file \"%s\". %s", fileName.c_str(),
                               std::strerror(errno)));
}

void TJPEGImage::LoadFromFile(const AnsiString& fileName) {
  try {
    image_ = pw::DecodeJpegFile(SystemFileName(fileName));
  } catch (const pw::JpegError& e) {
    throw EInvalidGraphic(Format("%s: %s", fileName.c_str(), e.what()));
  }
}
