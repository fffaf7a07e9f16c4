// The encoder's stream read back marker by marker, and the decoder on bad input.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "jpeg_fixtures.h"
#include "jpeg_markers.h"
#include "qt/jpeg_image.h"

namespace {

// Checks EncodeJpeg by parsing its stream into markers and comparing the quantisation tables with
// ones computed here from the base tables below. Decoding is checked on streams from the fixtures
// or from EncodeJpeg itself: DecodeJpeg or DecodeJpegFile gives the pixels, ToQImage turns them
// into an image, and size and colour are compared. JPEG is lossy, so colours are compared within a
// few levels. Input that cannot be encoded or decoded must end in a JpegError.
constexpr std::array<int, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr std::array<int, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Entry k is the row-by-row index of the k-th coefficient in stream order: entry 2 is 8, the first
// column of the second row. The base tables above are written row by row, so they need this
// mapping before a comparison.
constexpr std::array<int, 64> kZigzagToNatural = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The standard table scaled at a quality, as stored in the stream (zigzag order).
std::array<int, 64> Scaled(const std::array<int, 64>& base, int quality) {
  quality = std::clamp(quality, 1, 100);
  // Quality 50 gives scale 100, the base table itself. For the base value 16, quality 10 gives
  // scale 500 and a step of 80, and quality 80 gives scale 40 and (640 + 50) / 100 = 6. Quality 1
  // gives 800, which the clamp cuts to 255, the largest step an 8-bit table holds; quality 100
  // gives scale 0, and the clamp lifts each step to 1. The clamp of quality itself keeps 0 from
  // dividing by zero.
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
  // The values reach both ends of the scale, the switch of formula at 50, and 0, which has to act
  // as 1.
  for (int quality : {0, 1, 10, 50, 80, 95, 100}) {
    const JpegMarkers m = ParseJpegMarkers(pw::EncodeJpeg(Gradient(480, 272), {quality, true}));
    SCOPED_TRACE(quality);
    EXPECT_EQ(m.sofType, 0xC0);
    EXPECT_EQ(m.width, 480);
    EXPECT_EQ(m.height, 272);
    // Fatal on a mismatch, because the lines after it index the three components.
    ASSERT_EQ(m.components.size(), 3u);
    // Luminance sampled 2 by 2 against 1 by 1 for the other two means one chroma sample for four
    // pixels.
    EXPECT_EQ(m.components[0].h, 2);
    EXPECT_EQ(m.components[0].v, 2);
    for (int c : {1, 2}) {
      EXPECT_EQ(m.components[c].h, 1);
      EXPECT_EQ(m.components[c].v, 1);
    }
    EXPECT_TRUE(m.jfif);
    EXPECT_EQ(m.jfifMajor, 1);
    EXPECT_EQ(m.jfifMinor, 1);
    // Unit 0 makes the densities a bare ratio, here square pixels, and not dots per inch.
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
  // Compares whole streams, so the coded pixels must agree as well as the tables.
  EXPECT_EQ(pw::EncodeJpeg(page, {0, true}), pw::EncodeJpeg(page, {1, true}));
  const auto finest = ParseJpegMarkers(pw::EncodeJpeg(page, {100, true}));
  for (int v : finest.quantTables.at(0)) EXPECT_EQ(v, 1);
}

// Each format read where it is makes the stream of the same pixels in 24-bit RGB; the odd width
// pads every row, and the alpha of the unpremultiplied formats varies from pixel to pixel.
TEST(JpegEncode, EveryFormatReadInPlaceEncodesAsItsRgbPixels) {
  QImage source(37, 21, QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      source.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256, (x * y) % 256));
  // The reference drops the alpha and keeps the colour as stored, even where alpha is 0, as along
  // the first row and column. An encoder that blended or multiplied by alpha would differ from it.
  // A row here is 37 * 3 = 111 bytes, padded to 112.
  const auto expected = pw::EncodeJpeg(source.convertToFormat(QImage::Format_RGB888), {90, true});
  for (QImage::Format format :
       {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGBX8888,
        QImage::Format_RGBA8888, QImage::Format_ARGB32_Premultiplied}) {
    SCOPED_TRACE(format);
    // Premultiplying with the varying alpha would change the colours and lose precision. Going
    // through RGB32 makes the pixels opaque first, so the premultiplied values equal the source
    // colours and the same stream can be expected.
    const QImage image = format == QImage::Format_ARGB32_Premultiplied
                             ? source.convertToFormat(QImage::Format_RGB32).convertToFormat(format)
                             : source.convertToFormat(format);
    EXPECT_EQ(pw::EncodeJpeg(image, {90, true}), expected);
  }
}

TEST(JpegEncode, RefusesAnEmptyImage) {
  EXPECT_THROW(pw::EncodeJpeg(QImage(), {80, true}), pw::JpegError);
}

TEST(JpegDecode, RoundTripKeepsSizeAndColour) {
  // Both sides are one pixel past a multiple of 16, the block size with 2 by 2 sampling. The coded
  // picture is thus padded to 48 by 32, and the decoder has to give back 33 by 17.
  QImage red(33, 17, QImage::Format_RGB32);
  red.fill(qRgb(200, 30, 40));
  const auto bytes = pw::EncodeJpeg(red, {95, true});
  const QImage decoded = pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size()));
  EXPECT_EQ(decoded.size(), QSize(33, 17));
  const QColor pixel = decoded.pixelColor(16, 8);
  EXPECT_NEAR(pixel.red(), 200, 4);
  EXPECT_NEAR(pixel.green(), 30, 4);
  EXPECT_NEAR(pixel.blue(), 40, 4);
}

TEST(JpegDecode, TheImageTakesOverTheDecodedRows) {
  const auto bytes = MakeJpeg(Red(33, 5, false));
  pw::DecodedPixels decoded = pw::DecodeJpeg(bytes.data(), bytes.size());
  EXPECT_EQ(decoded.stride, 100u);  // 99 bytes of pixels, padded to a multiple of 4
  // Taken before the move, since decoded no longer owns the rows afterwards. The same address in
  // the image proves that they were handed over and not copied.
  const unsigned char* rows = decoded.pixels.get();
  const QImage image = pw::ToQImage(std::move(decoded));
  EXPECT_EQ(image.constBits(), rows);
  EXPECT_EQ(image.bytesPerLine(), 100);
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
  // The last pixel of the last row comes out right only if the image steps by the padded stride of
  // 100 and not by 99.
  EXPECT_NEAR(qRed(image.pixel(32, 4)), 200, 4);
}

// The samples are given as CMYK whatever the file stores, so the CMYK and YCCK cases can share
// them. Both halves get the same samples, which makes the picture one flat colour.
JpegFixture Cmyk(J_COLOR_SPACE stored, bool adobe, std::array<unsigned char, 4> samples) {
  JpegFixture f;
  f.input = JCS_CMYK, f.stored = stored, f.adobeMarker = adobe;
  f.left = f.right = samples;
  return f;
}

TEST(JpegDecode, EveryColourModelAndCodingBecomesRgb) {
  JpegFixture gray;
  gray.input = JCS_GRAYSCALE, gray.left = gray.right = {90, 0, 0, 0};
  JpegFixture arithmetic = Red(16, 16, false);
  arithmetic.arithmetic = true;
  // Adobe's CMYK is stored inverted: 255 is no ink. Red is no cyan and no black, full
  // magenta and yellow.
  struct Case {
    const char* name;
    JpegFixture fixture;
    QRgb colour;
  };
  // In the Adobe case with black, 255 in the first three samples is no ink and 127 is about half
  // black, which leaves grey 127. Plain CMYK is not inverted, so the same red is written there as
  // 0, 255, 255, 0.
  const Case cases[] = {
      {"baseline", Red(16, 16, false), qRgb(200, 30, 40)},
      {"progressive", Red(16, 16, true), qRgb(200, 30, 40)},
      {"grayscale", gray, qRgb(90, 90, 90)},
      {"arithmetic", arithmetic, qRgb(200, 30, 40)},
      {"Adobe CMYK", Cmyk(JCS_CMYK, true, {255, 0, 0, 255}), qRgb(255, 0, 0)},
      {"Adobe YCCK", Cmyk(JCS_YCCK, true, {255, 0, 0, 255}), qRgb(255, 0, 0)},
      {"Adobe CMYK with black", Cmyk(JCS_CMYK, true, {255, 255, 255, 127}), qRgb(127, 127, 127)},
      {"plain CMYK", Cmyk(JCS_CMYK, false, {0, 255, 255, 0}), qRgb(255, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = MakeJpeg(c.fixture);
    const QImage image = pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size()));
    ASSERT_EQ(image.size(), QSize(16, 16));
    // Holds for the grayscale case too: its single channel is spread over three.
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    const QColor pixel = image.pixelColor(8, 8);
    EXPECT_NEAR(pixel.red(), qRed(c.colour), 4);
    EXPECT_NEAR(pixel.green(), qGreen(c.colour), 4);
    EXPECT_NEAR(pixel.blue(), qBlue(c.colour), 4);
  }
}

TEST(JpegDecode, AdobeCmykLooksAsQtShowsIt) {
  const auto bytes = MakeJpeg(Cmyk(JCS_CMYK, true, {40, 200, 120, 230}));
  const QImage ours = pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size()));
  // Qt's own reader serves as an independent reference for mixed inks, where the cases above use
  // mostly full or absent ones. It gives a null image if it cannot read the file, hence the check
  // before the pixels are compared.
  const QImage qt = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()));
  ASSERT_FALSE(qt.isNull());
  EXPECT_NEAR(qGray(ours.pixel(8, 8)), qGray(qt.pixel(8, 8)), 3);
  EXPECT_NEAR(qRed(ours.pixel(8, 8)), qRed(qt.pixel(8, 8)), 3);
}

// Only the top-left part a page can show is decoded, of a baseline or a progressive file.
TEST(JpegDecode, APictureLargerThanAnyPageGivesItsTopLeftPart) {
  for (bool progressive : {false, true}) {
    JpegFixture wide = Red(9000, 64, progressive);
    // The colour changes at column 4096, inside the part that is kept. The last column decoded,
    // 8191, must therefore be blue 220, which a picture cut too early or taken from the wrong
    // place would not show. The tall fixture has no split and stays at blue 40.
    wide.split = 4096, wide.right = {20, 30, 220, 0};
    JpegFixture tall = Red(48, 8300, progressive);
    for (const auto& [fixture, size] :
         {std::pair{wide, QSize(8192, 64)}, {tall, QSize(48, 8192)}}) {
      SCOPED_TRACE(progressive);
      const auto bytes = MakeJpeg(fixture);
      const QImage image = pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size()));
      ASSERT_EQ(image.size(), size);
      EXPECT_NEAR(qRed(image.pixel(0, size.height() - 1)), 200, 4);
      EXPECT_NEAR(qBlue(image.pixel(size.width() - 1, 0)), fixture.split ? 220 : 40, 4);
    }
  }
}

TEST(JpegDecode, BadAndHostileStreamsAreRefused) {
  QByteArray png;
  {
    // The inner block ends the buffer's use of png before the bytes are copied into the cases.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
  }
  std::vector<NamedJpeg> cases = {
      {"zero-length", {}},
      {"not a JPEG", {'h', 'e', 'l', 'l', 'o'}},
      {"a PNG", {png.begin(), png.end()}},
  };
  for (NamedJpeg& hostile : HostileJpegs()) cases.push_back(std::move(hostile));
  for (const NamedJpeg& c : cases)
    EXPECT_THROW(pw::DecodeJpeg(c.bytes.data(), c.bytes.size()), pw::JpegError) << c.name;
}

// The counterpart of the refusals above: scans that add nothing are no reason by themselves to
// reject a progressive file, and the picture keeps its full size.
TEST(JpegDecode, AFewEmptyScansStillMakeAPicture) {
  const auto bytes = EmptyProgressiveScans(40, 24, 20);
  EXPECT_EQ(pw::ToQImage(pw::DecodeJpeg(bytes.data(), bytes.size())).size(), QSize(40, 24));
}

TEST(JpegDecodeFile, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  QTemporaryDir folder;
  const std::string pipe = folder.filePath("pipe.jpg").toStdString();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening a pipe without a writer can block for good and /dev/zero never ends, so a decoder that
  // just opened and read would hang here instead of throwing.
  for (const std::string& path :
       {pipe, folder.path().toStdString(), folder.filePath("missing.jpg").toStdString(),
        std::string("/dev/zero")})
    EXPECT_THROW(pw::DecodeJpegFile(path), pw::JpegError) << path;
}

TEST(JpegDecodeFile, ReadsAFileAsItDecodes) {
  QTemporaryDir folder;
  const QString path = folder.filePath("back.jpg");
  const auto bytes = MakeJpeg(Red(30, 20, true));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // Closing flushes what QFile still buffers; without it the decoder, which opens the path itself,
  // could meet a short file.
  file.close();
  EXPECT_EQ(pw::ToQImage(pw::DecodeJpegFile(path.toStdString())).size(), QSize(30, 20));
  // Cuts the end marker and the bytes before it. The headers are still whole, so the decoder has
  // to notice the early end while reading and throw, not return a partly decoded picture.
  ASSERT_TRUE(file.resize(static_cast<qint64>(bytes.size()) - 30));
  EXPECT_THROW(pw::DecodeJpegFile(path.toStdString()), pw::JpegError);
}

}  // namespace
