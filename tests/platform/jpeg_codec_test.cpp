// The encoder's stream read back marker by marker, and the decoder on bad input.
#include <gtest/gtest.h>

#include <array>

#include "jpeg_codec.h"
#include "jpeg_markers.h"

namespace {

constexpr std::array<int, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
constexpr std::array<int, 64> kZigzagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The standard table scaled at a quality, as stored in the stream (zigzag order).
std::array<int, 64> Scaled(const std::array<int, 64>& base, int quality) {
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  std::array<int, 64> table{};
  for (int k = 0; k < 64; ++k)
    table[k] = std::clamp((base[kZigzagToNatural[k]] * scale + 50) / 100, 1, 255);
  return table;
}

QImage Gradient(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  return image;
}

TEST(JpegEncode, BaselineJfifWithStandardTablesAtTheQuality) {
  for (int quality : {0, 1, 10, 50, 80, 95, 100}) {
    const JpegMarkers m = ParseJpegMarkers(pw::EncodeJpeg(Gradient(480, 272), {quality, true}));
    SCOPED_TRACE(quality);
    EXPECT_EQ(m.sofType, 0xC0);
    EXPECT_EQ(m.width, 480);
    EXPECT_EQ(m.height, 272);
    ASSERT_EQ(m.components.size(), 3u);
    EXPECT_EQ(m.components[0].h, 2);
    EXPECT_EQ(m.components[0].v, 2);
    for (int c : {1, 2}) {
      EXPECT_EQ(m.components[c].h, 1);
      EXPECT_EQ(m.components[c].v, 1);
    }
    EXPECT_TRUE(m.jfif);
    EXPECT_EQ(m.jfifMajor, 1);
    EXPECT_EQ(m.jfifMinor, 1);
    EXPECT_EQ(m.densityUnit, 0);
    EXPECT_EQ(m.xDensity, 1);
    EXPECT_EQ(m.yDensity, 1);
    EXPECT_FALSE(m.hasRestart);
    EXPECT_FALSE(m.hasComment);
    EXPECT_EQ(m.quantTables.at(0), Scaled(kLuminance, quality));
    EXPECT_EQ(m.quantTables.at(1), Scaled(kChrominance, quality));
  }
}

TEST(JpegEncode, QualityZeroWritesTheSameStreamAsOne) {
  const QImage page = Gradient(64, 48);
  EXPECT_EQ(pw::EncodeJpeg(page, {0, true}), pw::EncodeJpeg(page, {1, true}));
  const auto finest = ParseJpegMarkers(pw::EncodeJpeg(page, {100, true}));
  for (int v : finest.quantTables.at(0)) EXPECT_EQ(v, 1);
}

TEST(JpegEncode, RefusesAnEmptyImage) {
  EXPECT_THROW(pw::EncodeJpeg(QImage(), {80, true}), pw::JpegError);
}

TEST(JpegDecode, RoundTripKeepsSizeAndColour) {
  QImage red(33, 17, QImage::Format_RGB32);
  red.fill(qRgb(200, 30, 40));
  const auto bytes = pw::EncodeJpeg(red, {95, true});
  const QImage decoded = pw::DecodeJpeg(bytes.data(), bytes.size());
  EXPECT_EQ(decoded.size(), QSize(33, 17));
  const QColor pixel = decoded.pixelColor(16, 8);
  EXPECT_NEAR(pixel.red(), 200, 4);
  EXPECT_NEAR(pixel.green(), 30, 4);
  EXPECT_NEAR(pixel.blue(), 40, 4);
}

TEST(JpegDecode, BadStreamsThrowInsteadOfEndingTheProcess) {
  const auto good = pw::EncodeJpeg(Gradient(64, 64), {80, true});
  std::vector<unsigned char> corrupt = good;
  for (std::size_t i = 20; i < 200; ++i) corrupt[i] = 0xFF;  // tables and frame destroyed
  const std::vector<std::vector<unsigned char>> cases = {
      {},                                                       // empty
      {'h', 'e', 'l', 'l', 'o'},                                // not a JPEG
      {good.begin(), good.begin() + 2},                         // SOI only
      {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},  // truncated
      corrupt,
  };
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_THROW(pw::DecodeJpeg(cases[i].data(), cases[i].size()), pw::JpegError) << i;

  // A frame header that claims 60000 x 60000 pixels is refused before anything is allocated.
  std::vector<unsigned char> huge = good;
  for (std::size_t i = 2; i + 8 < huge.size(); ++i) {
    if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
      huge[i + 5] = 0xEA, huge[i + 6] = 0x60, huge[i + 7] = 0xEA, huge[i + 8] = 0x60;
      break;
    }
  }
  try {
    pw::DecodeJpeg(huge.data(), huge.size());
    ADD_FAILURE() << "a huge frame was decoded";
  } catch (const pw::JpegError& e) {
    EXPECT_NE(std::string(e.what()).find("size out of range"), std::string::npos) << e.what();
  }
  EXPECT_THROW(pw::DecodeJpegFile("/nonexistent/background.jpg"), pw::JpegError);
  EXPECT_THROW(pw::DecodeJpegFile("/"), pw::JpegError);
}

}  // namespace
