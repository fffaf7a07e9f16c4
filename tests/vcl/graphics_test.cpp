// The canvas on real fonts and pixels: the 96-dpi metric rule, text cells, fills, drawing.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "image_ink.h"
#include "qt/cp932.h"
#include "qt/glyph_cache.h"
#include "vcl/graphics.h"
#include "vcl/qt/pixels.h"

using pw::vcl::QtFont;
using pw::vcl::QtImage;

namespace {

using pw::test::InkBounds;

// Gives the tests a fixed-pitch face with known cells: at 9 points a character is 12 pixels high,
// 6 wide for a one-byte letter and 12 for a two-byte one.
TFont Gothic(int points) {
  TFont font;
  font.Name = "ＭＳ ゴシック";
  font.SetSize(points);
  return font;
}

TEST(Font, PointsBecomePixelsAt96Dpi) {
  // Pixels are points * 96 / 72, rounded to the nearest: 8 points give 10.67, so 11, and 10 points
  // give 13.33, so 13.
  const std::vector<std::pair<int, int>> sizes = {{8, 11}, {9, 12}, {10, 13}, {12, 16}};
  for (const auto& [points, pixels] : sizes) {
    TFont font;
    font.SetSize(points);
    // A negative Height means the character height; PixelHeight gives the same number without the
    // sign.
    EXPECT_EQ(font.Height(), -pixels);
    EXPECT_EQ(font.PixelHeight(), pixels);
    // Converting back has to round as well: 13 pixels are 9.75 points and must read as 10 again.
    EXPECT_EQ(font.Size(), points);
  }
  TFont dialogFont;
  // The other direction, from a height to points: 12 * 72 / 96 = 9.
  dialogFont.SetHeight(-12);
  EXPECT_EQ(dialogFont.Size(), 9);
}

TEST(Font, SubstitutesFaceForTheGothicNames) {
  // QFontInfo tells which font Qt really found, not the one asked for, so the IPA fonts must be
  // installed for this test to pass.
  EXPECT_EQ(QFontInfo(QtFont(Gothic(9))).family(), "IPAGothic");
  TFont proportional;
  proportional.Name = "ＭＳ Ｐゴシック";
  EXPECT_EQ(QFontInfo(QtFont(proportional)).family(), "IPAPGothic");
}

TEST(Canvas, ExtentIsAdvanceByCharacterHeight) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font = Gothic(9);
  EXPECT_EQ(canvas.TextExtent("A").cx, 6);
  EXPECT_EQ(canvas.TextExtent("A").cy, 12);
  // The canvas takes its text as CP932 bytes, hence the conversion from Unicode.
  EXPECT_EQ(canvas.TextExtent(pw::cp932::FromUnicode("あ")).cx, 12);
  // Ten characters, the five spaces included, at 6 pixels each.
  EXPECT_EQ(canvas.TextExtent("Page     1").cx, 60);
  // A font assigned to the canvas counts from the next call on: 8 points make the cell 11 pixels
  // high.
  canvas.Font = Gothic(8);
  EXPECT_EQ(canvas.TextExtent("A").cy, 11);
}

TEST(Canvas, TextLiesInItsCellWithTheTopLeftAtThePoint) {
  TBitmap bitmap;
  bitmap.SetSize(100, 60);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font = Gothic(9);
  canvas.Font.Color = clBlack;
  // With a clear brush the cell behind the glyph stays white, so the ink found below is that of
  // the glyph alone.
  canvas.Brush.Style = bsClear;
  canvas.TextOut(20, 30, pw::cp932::FromUnicode("あ"));
  // The whole bitmap is searched, so a stray pixel outside the cell fails the test too. Were the
  // point taken as the baseline, the ink would lie above y = 30.
  const QRect ink = InkBounds(QtImage(bitmap), QtImage(bitmap).rect());
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_TRUE(QRect(20, 30, 12, 12).contains(ink))
      << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  // More than half the cell both ways rules out a glyph that was cut off or drawn as a mere speck.
  EXPECT_GT(ink.width(), 6);
  EXPECT_GT(ink.height(), 6);
}

// IPAGothic maps no control character, so each is its missing-glyph box: a whole em wide
// (no tab stop, no zero width) and drawn inside its cell.
TEST(Canvas, ControlCharactersAreTheGlyphsTheFontMapsThemTo) {
  for (const char* control : {"\t", "\r", "\x0c", "\x01", "\x7f"}) {
    TBitmap bitmap;
    bitmap.SetSize(40, 30);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font = Gothic(9);
    canvas.Font.Color = clBlack;
    canvas.Brush.Style = bsClear;
    // The character code is printed on failure, as the character itself would not be readable.
    EXPECT_EQ(canvas.TextExtent(control).cx, 12) << int(control[0]);
    canvas.TextOut(10, 5, control);
    const QRect ink = InkBounds(QtImage(bitmap), QtImage(bitmap).rect());
    EXPECT_FALSE(ink.isEmpty()) << int(control[0]);
    EXPECT_TRUE(QRect(10, 5, 12, 12).contains(ink)) << int(control[0]);
  }
  // Measuring text works on a canvas that has no bitmap.
  TCanvas canvas;
  canvas.Font = Gothic(9);
  // 6 for "a", 12 for the tab's box and 6 for "b"; a tab stop would give a different width.
  EXPECT_EQ(canvas.TextExtent("a\tb").cx, 24);
}

// Large two-byte characters fill the glyph cache past its budget: it evicts and stays within.
TEST(Canvas, GlyphsOfManyLargeCharactersStayWithinTheCacheBudget) {
  TBitmap bitmap;
  bitmap.SetSize(210, 210);
  TCanvas& canvas = *bitmap.Canvas();
  // 150 points are 200 pixels, so a whole character still fits in the bitmap of 210.
  canvas.Font = Gothic(150);
  canvas.Brush.Style = bsClear;
  int drawn = 0;
  for (unsigned code = 0x889F; drawn < 600; ++code) {
    // Passes over low bytes outside 0x40 to 0xFC, which cannot end a two-byte character: after
    // 0x88FC the next code drawn is 0x8940. Skipped codes do not count towards the 600.
    if ((code & 0xFF) < 0x40 || (code & 0xFF) > 0xFC) continue;
    // The high byte goes first: 0x889F becomes 0x88, 0x9F and the closing zero.
    const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF), 0};
    canvas.TextOut(0, 0, bytes);
    ++drawn;
  }
  const pw::GlyphCache& cache = pw::GlyphCache::Shared();
  EXPECT_LE(cache.bytes(), pw::GlyphCache::kSharedBudget);
  // 600 different codes were drawn, so fewer entries than that prove that glyphs were evicted and
  // the budget was not simply large enough.
  EXPECT_LT(cache.size(), 600u);
}

TEST(Canvas, SolidBrushFillsTheCellBehindText) {
  TBitmap bitmap;
  bitmap.SetSize(40, 40);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Font = Gothic(9);
  canvas.Brush.Color = 0x0000FF;  // red
  canvas.Brush.Style = bsSolid;
  // A space leaves no ink of its own, so what turns red is the cell, 6 by 12 pixels from (5, 5).
  // Its last pixel is (10, 16); column 11 and row 17 lie just outside.
  canvas.TextOut(5, 5, " ");
  EXPECT_EQ(QtImage(bitmap).pixel(5, 5), qRgb(255, 0, 0));
  EXPECT_EQ(QtImage(bitmap).pixel(10, 16), qRgb(255, 0, 0));
  EXPECT_EQ(QtImage(bitmap).pixel(11, 16), qRgb(255, 255, 255));
  EXPECT_EQ(QtImage(bitmap).pixel(10, 17), qRgb(255, 255, 255));
}

TEST(Canvas, FillRectExcludesRightAndBottomEdges) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush.Color = clBlack;
  // The four numbers are left, top, right and bottom. Columns 2 to 4 and rows 3 to 6 are filled,
  // which makes 3 by 4 pixels.
  canvas.FillRect({2, 3, 5, 7});
  EXPECT_EQ(InkBounds(QtImage(bitmap), QtImage(bitmap).rect()), QRect(2, 3, 3, 4));
  canvas.FillRect({-5, -5, 100, 100});  // cut at the edges
  EXPECT_EQ(InkBounds(QtImage(bitmap), QtImage(bitmap).rect()), QtImage(bitmap).rect());
}

TEST(Canvas, PolygonOutlinesInThePenAndFillsWithTheBrush) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TCanvas& canvas = *bitmap.Canvas();
  int changes = 0;
  canvas.OnChange = [&] { ++changes; };
  canvas.Pen.Color = RGB(255, 0, 0);
  canvas.Brush.Color = RGB(0, 0, 255);
  // Unlike FillRect, the outline includes its far corners: 2 to 7 is six pixels.
  canvas.Polygon({{2, 2}, {7, 2}, {7, 7}, {2, 7}});
  // A reference to the bitmap's own image, so the checks after the second polygon see what that
  // one drew.
  const QImage& image = QtImage(bitmap);
  EXPECT_EQ(InkBounds(image, image.rect()), QRect(2, 2, 6, 6));
  // (2, 5) lies on the side from the last point back to the first, which Polygon has to add by
  // itself.
  for (const QPoint& edge : {QPoint(2, 2), QPoint(7, 2), QPoint(7, 7), QPoint(2, 5)})
    EXPECT_EQ(image.pixel(edge), qRgb(255, 0, 0)) << edge.x() << "," << edge.y();
  EXPECT_EQ(image.pixel(4, 4), qRgb(0, 0, 255));
  canvas.Brush.Style = bsClear;
  canvas.Pen.Color = clBlack;
  canvas.Polygon({{0, 0}, {9, 0}, {9, 9}, {0, 9}});
  EXPECT_EQ(image.pixel(0, 9), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(4, 4), qRgb(0, 0, 255));  // a clear brush leaves the inside
  // One change for each polygon; setting the pen or the brush raises none.
  EXPECT_EQ(changes, 2);
}

TEST(Canvas, PolylineLeavesTheLinesOpen) {
  TBitmap bitmap;
  bitmap.SetSize(10, 10);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Pen.Color = clBlack;
  canvas.Polyline({{1, 1}, {8, 1}, {8, 8}});
  const QImage& image = QtImage(bitmap);
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(8, 8), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(4, 4), qRgb(255, 255, 255));  // no line back to the start
  // This area leaves out row 1 and column 8, where the two lines run. It must be empty, so neither
  // a closing line nor a fill was drawn.
  EXPECT_EQ(InkBounds(image, QRect(0, 2, 8, 8)), QRect());
}

TEST(Icon, StockPicturesAreSixteenPixelsWithTransparentParts) {
  for (TStockIcon which : {siFolderOpen, siFileOpen}) {
    const TIcon icon(which);
    ASSERT_EQ(QtImage(icon).size(), QSize(16, 16)) << which;
    EXPECT_EQ(icon.Width(), 16);
    EXPECT_TRUE(QtImage(icon).hasAlphaChannel()) << which;
    // The corner is fully transparent, so the picture does not bring a background of its own.
    EXPECT_EQ(qAlpha(QtImage(icon).pixel(0, 0)), 0) << which;
  }
}

TEST(Bitmap, NewAreaIsWhiteAndContentKept) {
  TBitmap bitmap;
  bitmap.SetSize(4, 4);
  // An empty rectangle from InkBounds means that no ink was found: the new bitmap is white
  // throughout.
  EXPECT_EQ(InkBounds(QtImage(bitmap), QtImage(bitmap).rect()), QRect());
  bitmap.Canvas()->Brush.Color = clBlack;
  bitmap.Canvas()->FillRect({0, 0, 4, 4});
  // Growing keeps the old 4 by 4 pixels at the top left; the added columns and row must be white,
  // or the ink would reach further.
  bitmap.SetSize(6, 5);
  EXPECT_EQ(InkBounds(QtImage(bitmap), QtImage(bitmap).rect()), QRect(0, 0, 4, 4));
}

TEST(Bitmap, KeepsItsSizeWhileOneSideIsZero) {
  TBitmap bitmap;
  // The height is still 0 here, so there are no pixels yet and the width has to be remembered
  // until the height arrives.
  bitmap.SetWidth(480);
  EXPECT_EQ(bitmap.Width(), 480);
  bitmap.SetHeight(272);
  EXPECT_EQ(QtImage(bitmap).size(), QSize(480, 272));
  EXPECT_EQ(QtImage(bitmap).pixel(479, 271), qRgb(255, 255, 255));
}

TEST(Bitmap, RefusesSidesItCannotMake) {
  TBitmap bitmap;
  // The longest side allowed is 8192: 8193 is refused even with a height of 1, and so is a
  // negative side. Zero is a valid size.
  for (const auto& [w, h] :
       std::vector<std::pair<int, int>>{{-1, 5}, {5, -1}, {8193, 1}, {1, 100000}})
    EXPECT_THROW(bitmap.SetSize(w, h), EInvalidGraphic) << w << "x" << h;
  EXPECT_NO_THROW(bitmap.SetSize(8192, 1));
  EXPECT_NO_THROW(bitmap.SetSize(0, 0));
}

TEST(Canvas, DrawIsUnscaledAndCutAtTheEdges) {
  TBitmap picture;
  picture.SetSize(8, 8);
  picture.Canvas()->Brush.Color = 0x00FF00;
  picture.Canvas()->FillRect({0, 0, 8, 8});
  TBitmap target;
  target.SetSize(10, 10);
  // At (5, 4) the 8 by 8 picture would reach column 12 and row 11. The target ends at 9, which
  // leaves 5 by 6 pixels, neither shrunk nor moved.
  target.Canvas()->Draw(5, 4, picture);
  EXPECT_EQ(InkBounds(QtImage(target), QtImage(target).rect()), QRect(5, 4, 5, 6));
  EXPECT_EQ(QtImage(target).pixel(9, 9), qRgb(0, 255, 0));
}

TEST(Picture, TakesACopyWithACanvasOfItsOwn) {
  TBitmap blank;
  blank.SetSize(3, 3);
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&] { ++changes; };
  picture.Assign(blank);
  picture.Bitmap()->Canvas()->Brush.Color = clBlack;
  picture.Bitmap()->Canvas()->FillRect({0, 0, 3, 3});
  // The source stays white after the picture is painted black, so the two share no pixels.
  EXPECT_EQ(QtImage(blank).pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(QtImage(*picture.Bitmap()).pixel(1, 1), qRgb(0, 0, 0));
  // One change comes from Assign and one from the fill on the picture's own bitmap, which must
  // pass its changes on to the picture.
  EXPECT_EQ(changes, 2);
}

}  // namespace
