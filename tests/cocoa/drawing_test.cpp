// Images, focus, fills, blending, snapshots and bitmaps of the AppKit stand-in.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>

#include "cocoa/appkit.h"
#include "cocoa/qt/graphics_state.h"
#include "cocoa/qt/qt_access.h"
#include "cocoa/qt/tiff_snapshot.h"
#include "qt/glyph_cache.h"

using pw::cocoa::NSDataFrom;
using pw::cocoa::NSStringFrom;
using pw::cocoa::QBytesOf;
using pw::cocoa::QColorImageOf;
using pw::cocoa::QImageOf;
using pw::cocoa::detail::kPixelFormat;
using pw::cocoa::detail::ReadTiff;
using pw::cocoa::detail::ToPixel;

namespace {

// The pixel in bottom-left coordinates: column x, row y counted upwards from the bottom.
QRgb PixelAt(const NSImage& image, int x, int y) {
  return QImageOf(image).pixel(x, QImageOf(image).height() - 1 - y);
}

// The colour stays set after the call, so a bare NSRectFill that follows in the same focus still
// paints with it. The nested focus test depends on this.
void Fill(const NSColor& color, NSRect rect) {
  color.set();
  NSRectFill(rect);
}

TEST(NSImageTest, FocusGivesAPictureOfTheSizeWithTheOriginAtTheBottomLeft) {
  NSImage image(NSMakeSize(5, 4));
  image.lockFocus();
  Fill(*NSColor::whiteColor(), NSMakeRect(0, 0, 5, 4));
  // The rectangle covers x 0 and 1 in the bottom row. Its far edges are outside it, so column 2
  // and row 1 must stay white.
  Fill(*NSColor::blackColor(), NSMakeRect(0, 0, 2, 1));
  image.unlockFocus();
  ASSERT_EQ(QImageOf(image).size(), QSize(5, 4));
  EXPECT_EQ(PixelAt(image, 0, 0), 0xff000000u);
  EXPECT_EQ(PixelAt(image, 1, 0), 0xff000000u);
  EXPECT_EQ(PixelAt(image, 2, 0), 0xffffffffu);
  EXPECT_EQ(PixelAt(image, 0, 1), 0xffffffffu);
  EXPECT_EQ(QImageOf(image).pixel(0, 3), 0xff000000u);  // the bottom row is the last one
}

TEST(NSImageTest, RectFillReplacesEveryPixelAlphaIncluded) {
  NSImage image(NSMakeSize(3, 3));
  image.lockFocus();
  Fill(*NSColor::whiteColor(), NSMakeRect(0, 0, 3, 3));
  // The fill replaces what is there: 0.5 becomes alpha 128 and the stored red is 128 as well.
  // Blending over the white would leave the pixel opaque instead.
  Fill(*NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 0.5f), NSMakeRect(0, 0, 3, 3));
  // Filling with a clear colour erases the middle pixel to 0. Under blending this call would
  // change nothing.
  Fill(*NSColor::colorWithCalibratedRed_green_blue_alpha(0, 0, 0, 0), NSMakeRect(1, 1, 1, 1));
  image.unlockFocus();
  EXPECT_EQ(QImageOf(image).pixel(0, 0), qPremultiply(qRgba(255, 0, 0, 128)));
  EXPECT_EQ(QImageOf(image).pixel(1, 1), 0u);
}

TEST(NSImageTest, DrawingGoesToTheInnermostFocusAndNowhereWithout) {
  NSImage outer(NSMakeSize(2, 2)), inner(NSMakeSize(2, 2));
  Fill(*NSColor::blackColor(), NSMakeRect(0, 0, 2, 2));  // no focus: nothing to draw on
  outer.lockFocus();
  Fill(*NSColor::whiteColor(), NSMakeRect(0, 0, 2, 2));
  inner.lockFocus();
  Fill(*NSColor::blackColor(), NSMakeRect(0, 0, 2, 2));
  inner.unlockFocus();
  NSRectFill(NSMakeRect(0, 0, 1, 1));  // the colour set inside the inner focus ended with it
  outer.unlockFocus();
  EXPECT_EQ(QImageOf(inner).pixel(0, 0), 0xff000000u);
  // This is the pixel painted by the bare NSRectFill. Had the inner black outlived its focus, it
  // would be black while (1, 1) stayed white.
  EXPECT_EQ(PixelAt(outer, 0, 0), 0xffffffffu);
  EXPECT_EQ(PixelAt(outer, 1, 1), 0xffffffffu);
}

TEST(NSImageTest, SidesOutOfRangeGiveNoPictureAndNothingToSave) {
  // Each size pairs one bad side with an acceptable one: zero, negative, not a number, half a
  // pixel over the limit, and far over it. The lock, fill and unlock must still run through
  // without a picture to draw on.
  for (const NSSize size : {NSMakeSize(0, 10), NSMakeSize(10, -3), NSMakeSize(NAN, 10),
                            NSMakeSize(8192.5f, 1), NSMakeSize(1, 1e9f)}) {
    NSImage image(size);
    image.lockFocus();
    Fill(*NSColor::blackColor(), NSMakeRect(0, 0, 10, 10));
    image.unlockFocus();
    EXPECT_TRUE(QImageOf(image).isNull()) << size.width << "x" << size.height;
    EXPECT_EQ(image.TIFFRepresentation(), nullptr);
  }
  NSImage largest(NSMakeSize(8192, 1));
  largest.lockFocus();
  largest.unlockFocus();
  EXPECT_EQ(QImageOf(largest).size(), QSize(8192, 1));
  // Fractional sides round up: 2.5 gives 3 and 1.2 gives 2. The second tells rounding up from
  // rounding to the nearest, which would give 1.
  NSImage fractional(NSMakeSize(2.5f, 1.2f));
  fractional.lockFocus();
  fractional.unlockFocus();
  EXPECT_EQ(QImageOf(fractional).size(), QSize(3, 2));
}

TEST(NSImageTest, DissolveBlendsSourceOverAtTheOpacityAndCutsAtTheEdges) {
  QTemporaryDir folder;
  // ARGB32 holds colours that are not premultiplied, so half red is written as 255 with alpha 128.
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(qRgba(0, 0, 255, 255));
  picture.setPixel(0, 0, qRgba(0, 0, 0, 0));      // transparent
  picture.setPixel(1, 0, qRgba(255, 0, 0, 128));  // half red
  const QString path = folder.filePath("picture.png");
  ASSERT_TRUE(picture.save(path));
  const std::shared_ptr<NSImage> loaded = NSImage::initWithContentsOfFile(NSStringFrom(path));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->size().width, 3);
  EXPECT_EQ(loaded->size().height, 2);

  NSImage page(NSMakeSize(4, 4));
  page.lockFocus();
  Fill(*NSColor::whiteColor(), NSMakeRect(0, 0, 4, 4));
  loaded->dissolveToPoint_fraction(NSMakePoint(2, 2), 1.0f);  // top-right corner, cut at x = 4
  loaded->dissolveToPoint_fraction(NSMakePoint(0, 0), 0.5f);
  page.unlockFocus();
  const QImage& pixels = QImageOf(page);
  EXPECT_EQ(pixels.pixel(2, 0), 0xffffffffu);       // the transparent corner
  // White keeps (255 - 128) / 255 of its strength, so green ends near 127, while red gets 128 +
  // 127 = 255. The tolerance leaves room for rounding.
  EXPECT_NEAR(qGreen(pixels.pixel(3, 0)), 127, 2);  // half red over white
  EXPECT_EQ(qRed(pixels.pixel(3, 0)), 255);
  EXPECT_EQ(pixels.pixel(2, 1), 0xff0000ffu);
  EXPECT_EQ(pixels.pixel(0, 2), 0xffffffffu);
  EXPECT_NEAR(qRed(pixels.pixel(0, 3)), 127, 2);  // blue at half opacity
  EXPECT_EQ(qBlue(pixels.pixel(0, 3)), 255);
}

TEST(NSImageTest, UnreadablePictureFileIsNil) {
  QTemporaryDir folder;
  QFile file(folder.filePath("not-a-picture.png"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("plain text");
  // Closing writes out the buffered bytes before the loader opens the file by its name.
  file.close();
  EXPECT_EQ(NSImage::initWithContentsOfFile(NSStringFrom(file.fileName())), nullptr);
  EXPECT_EQ(NSImage::initWithContentsOfFile(NSStringFrom(folder.filePath("missing.png"))), nullptr);
}

TEST(BlendTest, MaskBlendsSourceOverWithExactRoundingAcrossLongAndShortRuns) {
  // Nine columns (runs of four and a tail) with coverages from none to full, in two rows of
  // which the first lies above the image.
  pw::GlyphMask mask;
  mask.left = -2;
  mask.top = -1;
  mask.width = 9;
  mask.height = 2;
  const std::uint8_t coverages[] = {0, 1, 64, 127, 128, 200, 254, 255, 90};
  for (int i = 0; i < 18; ++i) mask.coverage.push_back(coverages[i % 9]);
  const QRgb color = qPremultiply(qRgba(200, 40, 90, 180));
  const QRgb under = qPremultiply(qRgba(10, 220, 130, 230));
  QImage target(12, 2, kPixelFormat);
  // Reads the stored 32-bit word itself, so the comparison is made in the target's own format and
  // no conversion by pixel() can hide a difference.
  auto word = [&](int x, int y) {
    return reinterpret_cast<const quint32*>(target.constScanLine(y))[x];
  };
  target.fill(0);
  for (int y = 0; y < 2; ++y)
    std::fill_n(reinterpret_cast<quint32*>(target.scanLine(y)), 12, ToPixel(under));
  pw::BlendMask(target, 3, 0, mask, ToPixel(color));

  // Computes a * b / 255 rounded to the nearest whole number. For 180 and 128 it is (46080 + 255)
  // / 510 = 90, the exact value being about 90.35.
  auto mul = [](int a, int b) { return (2 * a * b + 255) / 510; };
  for (int x = 0; x < 12; ++x) {
    const int column = x - 1;
    // Outside the mask the coverage is 0. The formula then gives back the old pixel, as mul(d,
    // 255) is d.
    const int coverage = column >= 0 && column < 9 ? coverages[column] : 0;
    // Coverage scales the source alpha first, and what is left of 255 weighs the old pixel. At
    // full coverage sa is 180, so the old pixel keeps 75 parts of 255.
    const int sa = mul(qAlpha(color), coverage);
    auto channel = [&](int s, int d) { return mul(s, coverage) + mul(d, 255 - sa); };
    const QRgb expected =
        qRgba(channel(qRed(color), qRed(under)), channel(qGreen(color), qGreen(under)),
              channel(qBlue(color), qBlue(under)), sa + mul(qAlpha(under), 255 - sa));
    EXPECT_EQ(word(x, 0), ToPixel(expected)) << x;
    EXPECT_EQ(word(x, 1), ToPixel(under)) << x;
  }
}

TEST(SnapshotTest, TiffRoundTripKeepsEveryByteAlphaIncluded) {
  NSImage image(NSMakeSize(7, 3));
  image.lockFocus();
  Fill(*NSColor::colorWithCalibratedRed_green_blue_alpha(0.2f, 0.4f, 0.6f, 1),
       NSMakeRect(0, 0, 7, 3));
  // As the fill replaces, these three pixels are stored partly transparent beside opaque ones. A
  // round trip that lost alpha would show in the comparison of the images.
  Fill(*NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0.5f, 0, 0.3f), NSMakeRect(2, 1, 3, 1));
  image.unlockFocus();
  const std::shared_ptr<NSData> tiff = image.TIFFRepresentation();
  ASSERT_NE(tiff, nullptr);
  const std::shared_ptr<NSBitmapImageRep> bitmap = NSBitmapImageRep::imageRepWithData(*tiff);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_TRUE(bitmap->hasAlpha());
  EXPECT_EQ(QColorImageOf(*bitmap), QImageOf(image));
}

TEST(SnapshotTest, DamagedTiffIsRefused) {
  NSImage image(NSMakeSize(4, 4));
  image.lockFocus();
  image.unlockFocus();
  // The data is copied out because the returned pointer is a temporary that ends with this
  // statement.
  const NSData tiff = *image.TIFFRepresentation();
  // The cuts leave nothing, one byte less than the 8-byte TIFF header, a little more than the
  // header, and the whole file but its last byte.
  for (const std::size_t keep :
       {std::size_t{0}, std::size_t{7}, std::size_t{40}, tiff.length() - 1})
    EXPECT_TRUE(ReadTiff(tiff.bytes(), keep, false).isNull()) << keep;
  // Bytes 2 and 3 of a TIFF hold the number 42. With 43 in byte 2 the number is wrong in either
  // byte order, while the length and the other bytes stay as they were.
  QByteArray wrongMagic = QBytesOf(tiff);
  wrongMagic[2] = 43;
  EXPECT_EQ(NSBitmapImageRep::imageRepWithData(NSDataFrom(wrongMagic)), nullptr);
  EXPECT_EQ(NSBitmapImageRep::imageRepWithData(NSDataFrom(QByteArray("\x01\x02\x03"))), nullptr);
}

TEST(BitmapTest, AlphaOffLeavesTheColourChannelsAsStored) {
  NSImage image(NSMakeSize(1, 1));
  image.lockFocus();
  Fill(*NSColor::colorWithCalibratedRed_green_blue_alpha(1, 1, 1, 0.5f), NSMakeRect(0, 0, 1, 1));
  image.unlockFocus();
  const auto bitmap = NSBitmapImageRep::imageRepWithData(*image.TIFFRepresentation());
  // White at half alpha is stored as 128 in each channel. Dropping alpha must leave that 128;
  // dividing the alpha out would bring back 255.
  bitmap->setAlpha(false);
  EXPECT_FALSE(bitmap->hasAlpha());
  const QImage color = QColorImageOf(*bitmap);
  EXPECT_FALSE(color.hasAlphaChannel());
  EXPECT_EQ(qRed(color.pixel(0, 0)), 128);  // premultiplied: what shows over black
}

TEST(BitmapTest, CompressionFactorToJpegQuality) {
  // The quality is the factor times 100, held between 1 and 100. 0.7f lies just under 0.7, so the
  // exact product has to be rounded to 70, not cut to 69. NAN fits no range and has a quality of
  // its own, 75.
  const struct {
    float factor;
    int quality;
  } cases[] = {{1.0f, 100}, {0.85f, 85}, {0.7f, 70}, {0.0f, 1}, {2.0f, 100}, {-1.0f, 1}, {NAN, 75}};
  for (const auto& c : cases)
    EXPECT_EQ(NSBitmapImageRep::JpegQualityForCompressionFactor(c.factor), c.quality) << c.factor;
}

TEST(BitmapTest, OnlyJpegIsEncoded) {
  NSImage image(NSMakeSize(8, 8));
  image.lockFocus();
  image.unlockFocus();
  const auto bitmap = NSBitmapImageRep::imageRepWithData(*image.TIFFRepresentation());
  // With no properties there is no compression factor, and encoding must still succeed.
  const NSDictionary none;
  const auto jpeg = bitmap->representationUsingType_properties(NSJPEGFileType, none);
  ASSERT_NE(jpeg, nullptr);
  // A JPEG stream begins with the marker bytes ff d8.
  EXPECT_EQ(jpeg->bytes()[0], 0xff);
  EXPECT_EQ(jpeg->bytes()[1], 0xd8);
  EXPECT_EQ(bitmap->representationUsingType_properties(NSPNGFileType, none), nullptr);
}

}  // namespace
