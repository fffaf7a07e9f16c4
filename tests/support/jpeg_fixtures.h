// Small JPEG files made on the spot for the decoder's tests: written by libjpeg in a chosen
// colour model and coding, patched into bad or hostile streams, or put together marker by
// marker.
#pragma once

#include <QImage>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

struct JpegFixture {
  int width = 16, height = 16;
  J_COLOR_SPACE input = JCS_RGB;       // JCS_GRAYSCALE, JCS_RGB or JCS_CMYK
  J_COLOR_SPACE stored = JCS_UNKNOWN;  // the file's colour model; libjpeg's default if unknown
  std::array<unsigned char, 4> left{200, 30, 40, 0};   // samples of the columns left of split
  std::array<unsigned char, 4> right{200, 30, 40, 0};  // and of the others
  int split = 0;
  bool progressive = false;
  bool arithmetic = false;
  bool adobeMarker = true;
};

inline JpegFixture Red(int width, int height, bool progressive) {
  JpegFixture f;
  f.width = width, f.height = height, f.progressive = progressive;
  return f;
}

inline std::vector<unsigned char> MakeJpeg(const JpegFixture& f) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  const int components = f.input == JCS_GRAYSCALE ? 1 : f.input == JCS_CMYK ? 4 : 3;
  cinfo.image_width = static_cast<JDIMENSION>(f.width);
  cinfo.image_height = static_cast<JDIMENSION>(f.height);
  cinfo.input_components = components;
  cinfo.in_color_space = f.input;
  jpeg_set_defaults(&cinfo);
  if (f.stored != JCS_UNKNOWN) jpeg_set_colorspace(&cinfo, f.stored);
  cinfo.write_Adobe_marker = f.adobeMarker ? TRUE : FALSE;
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (f.progressive) jpeg_simple_progression(&cinfo);
  cinfo.arith_code = f.arithmetic ? TRUE : FALSE;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(f.width * components));
  for (int x = 0; x < f.width; ++x)
    std::copy_n((x < f.split ? f.left : f.right).begin(), components, row.begin() + x * components);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&cinfo, &pointer, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<unsigned char> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

inline std::vector<unsigned char> Cut(const std::vector<unsigned char>& b, std::size_t size) {
  return {b.begin(), b.begin() + static_cast<long>(size)};
}

inline std::vector<unsigned char> Patched(std::vector<unsigned char> b, std::size_t at,
                                          std::initializer_list<unsigned char> bytes) {
  std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
  return b;
}

// The offset of the first marker of that code, or 0.
inline std::size_t FindMarker(const std::vector<unsigned char>& b, unsigned char code) {
  for (std::size_t i = 2; i + 1 < b.size(); ++i)
    if (b[i] == 0xFF && b[i + 1] == code) return i;
  return 0;
}

// The frame header's size replaced: a small file that declares a huge picture.
inline std::vector<unsigned char> WithDeclaredSize(std::vector<unsigned char> b, int width,
                                                   int height) {
  std::size_t frame = FindMarker(b, 0xC0);
  if (frame == 0) frame = FindMarker(b, 0xC2);
  b[frame + 5] = static_cast<unsigned char>(height >> 8);
  b[frame + 6] = static_cast<unsigned char>(height);
  b[frame + 7] = static_cast<unsigned char>(width >> 8);
  b[frame + 8] = static_cast<unsigned char>(width);
  return b;
}

// Bits written first bit first, with a zero byte after every 0xFF as the scan data needs.
class ScanBits {
 public:
  void Put(unsigned value, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = static_cast<unsigned char>(byte_ << 1 | (value >> i & 1));
      if (++filled_ == 8) Flush();
    }
  }
  // Pads the last byte with ones and hands the bytes over.
  std::vector<unsigned char> Finish() {
    while (filled_ != 0) Put(1, 1);
    return std::move(bytes_);
  }

 private:
  void Flush() {
    bytes_.push_back(byte_);
    if (byte_ == 0xFF) bytes_.push_back(0);
    byte_ = 0;
    filled_ = 0;
  }
  std::vector<unsigned char> bytes_;
  unsigned char byte_ = 0;
  int filled_ = 0;
};

// A grayscale progressive file of the size made of nothing but scans that are empty: each
// one an end-of-band run over every block, a few bytes for any size of picture.
inline std::vector<unsigned char> EmptyProgressiveScans(int width, int height, int scans) {
  std::vector<unsigned char> b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  b.insert(b.end(), 64, 1);
  b.insert(b.end(), {0xFF, 0xC2, 0x00, 0x0B, 0x08, static_cast<unsigned char>(height >> 8),
                     static_cast<unsigned char>(height), static_cast<unsigned char>(width >> 8),
                     static_cast<unsigned char>(width), 0x01, 0x01, 0x11, 0x00});
  // One AC code, '0', for an end-of-band run with 14 extra bits.
  b.insert(b.end(), {0xFF, 0xC4, 0x00, 0x14, 0x10, 0x01});
  b.insert(b.end(), 15, 0);
  b.push_back(0xE0);
  const long long blocks = static_cast<long long>((width + 7) / 8) * ((height + 7) / 8);
  ScanBits bits;
  for (long long covered = 0; covered < blocks; covered += 32767) bits.Put(0x3FFF, 15);
  const std::vector<unsigned char> data = bits.Finish();
  for (int s = 0; s < scans; ++s) {
    b.insert(b.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x01, 0x3F, 0x00});
    b.insert(b.end(), data.begin(), data.end());
  }
  b.insert(b.end(), {0xFF, 0xD9});
  return b;
}

struct NamedJpeg {
  std::string name;
  std::vector<unsigned char> bytes;
};

// Files that begin as JPEGs and that every background decoder refuses: data that ends early or
// is no valid code, tables and sizes the decoder cannot take, and scans that would cost more
// memory or time than a background may.
inline std::vector<NamedJpeg> HostileJpegs() {
  const auto good = MakeJpeg(Red(64, 64, false));
  const auto progressive = MakeJpeg(Red(64, 64, true));
  const std::size_t huffman = FindMarker(good, 0xC4), quant = FindMarker(good, 0xDB);
  const std::size_t frame = FindMarker(good, 0xC0);
  std::vector<unsigned char> cutWithEnd = Cut(good, good.size() / 2);
  cutWithEnd.insert(cutWithEnd.end(), {0xFF, 0xD9});
  std::vector<unsigned char> progressiveCutWithEnd = Cut(progressive, progressive.size() - 40);
  progressiveCutWithEnd.insert(progressiveCutWithEnd.end(), {0xFF, 0xD9});
  std::vector<unsigned char> badCodes = good;
  for (std::size_t i = FindMarker(good, 0xDA) + 20; i + 2 < good.size(); i += 7) badCodes[i] = 0xFE;
  return {
      {"SOI only", Cut(good, 2)},
      {"truncated", Cut(good, good.size() / 2)},
      {"truncated, end marker put back", cutWithEnd},
      {"progressive truncated, end marker put back", progressiveCutWithEnd},
      {"bad Huffman codes", badCodes},
      {"Huffman table of too many codes", Patched(good, huffman + 5, {0xFF, 0xFF, 0xFF})},
      {"quantization table of no slot", Patched(good, quant + 4, {0x07})},
      {"12-bit samples", Patched(good, frame + 4, {12})},
      {"65500 x 65500 baseline", WithDeclaredSize(good, 65500, 65500)},
      {"16384 x 16384 baseline", WithDeclaredSize(good, 16384, 16384)},
      {"65500 x 65500 progressive", WithDeclaredSize(progressive, 65500, 65500)},
      {"16384 x 16384 progressive", WithDeclaredSize(progressive, 16384, 16384)},
      {"a thousand empty scans", EmptyProgressiveScans(64, 64, 1000)},
      {"empty scans over a whole page", EmptyProgressiveScans(8192, 8192, 200)},
      {"1,200 scans over 8000 x 8000", EmptyProgressiveScans(8000, 8000, 1200)},
      {"5,000 scans over 8000 x 8000", EmptyProgressiveScans(8000, 8000, 5000)},
  };
}
