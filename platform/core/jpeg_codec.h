// JPEG encoding and decoding on libjpeg, with an error manager that throws.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/page_bounds.h"

namespace pw {

// Every libjpeg failure (corrupt, truncated or non-JPEG data, bad parameters) arrives as this.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file that cannot be opened for decoding; what() says why, without the file's name.
class JpegOpenError : public JpegError {
 public:
  using JpegError::JpegError;
};

// Encoder parameters beyond libjpeg's defaults.
struct JpegSettings {
  int quality = 75;      // handed to jpeg_set_quality with force-baseline; libjpeg clamps to 1..100
  bool floatDct = true;  // floating-point DCT
};

// How the bytes of one pixel lie in memory, in order; X is padding the encoder skips.
enum class PixelFormat { kRgb, kRgbx, kBgrx };

// Pixels the caller keeps, as the encoder reads them: height rows of width pixels, each row
// stride bytes after the one before.
struct PixelView {
  const unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  PixelFormat format = PixelFormat::kRgb;
};

// A decoded picture: height rows of width pixels of 3 bytes (R, G, B), each row stride bytes
// after the one before; the stride is a multiple of 4.
struct DecodedPixels {
  std::unique_ptr<unsigned char[]> pixels;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
};

// Encodes the pixels as a baseline JFIF 1.01 JPEG (YCbCr, luminance 2x2, chrominance 1x1,
// standard tables, no density unit, aspect 1:1, no restart markers, no comment), reading them
// where they are.
std::vector<unsigned char> EncodeJpeg(const PixelView& image, const JpegSettings& settings);

// Decodes a JPEG of any colour model libjpeg reads (grayscale, YCbCr, RGB, CMYK and YCCK)
// into 24-bit RGB: its top-left part, at most kMaxPageSide on each side. Data that stops early,
// too many scans, or a file that would need more than about 512 MB of decoder memory is refused
// with a JpegError.
DecodedPixels DecodeJpeg(const unsigned char* data, std::size_t size);
// The same for a file, read as it is decoded; a folder, a device or a pipe is refused with a
// JpegOpenError.
DecodedPixels DecodeJpegFile(const std::string& path);

}  // namespace pw
