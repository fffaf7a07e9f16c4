// The page layout against a canvas with fixed metrics: every character is 6 pixels wide per
// byte and as high as its font, so each draw call's place follows from the rules alone; and
// on the real canvas, where control characters take the width of their glyphs.
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "vcl/qt/pixels.h"
#include "windows/shared/page_layout.h"

using pw::vcl::QtImage;

namespace {

// Equality compares all the fields, so a text at the right place in the wrong font or height is a
// failure too.
struct DrawCall {
  int x, y;
  std::string text;
  std::string font;
  int height;
  bool operator==(const DrawCall&) const = default;
};

// GoogleTest prints the values of a failed comparison through this operator; without it a DrawCall
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const DrawCall& d) {
  return out << "(" << d.x << "," << d.y << " '" << d.text << "' " << d.font << " " << d.height
             << ")";
}

// Stands in for the real canvas: RenderPage measures through TextExtent and draws through TextOut,
// and both are replaced, so no installed font affects the result. Width goes by bytes, which makes
// a two-byte character 12 pixels wide.
class RecordingCanvas : public TCanvas {
 public:
  TSize TextExtent(const AnsiString& text) override {
    return {6 * static_cast<int>(text.size()), Font.PixelHeight()};
  }
  void TextOut(int x, int y, const AnsiString& text) override {
    // Text has to be drawn with a clear brush; a solid one would paint a box over the background
    // behind each character.
    EXPECT_EQ(Brush.Style, bsClear);
    draws.push_back({x, y, text, Font.Name, Font.PixelHeight()});
  }
  std::vector<DrawCall> draws;
};

// This must stay above kCases: objects in one source file are initialized in the order of their
// definition, and the table's Body calls copy this string.
const std::string kGothic = "ＭＳ ゴシック";

// The header is at (2, 2) and 11 pixels high on every page here, whatever the page size or the
// font of the text.
DrawCall Header(const std::string& text) { return {2, 2, text, kGothic, 11}; }
DrawCall Body(int x, int y, const std::string& text) { return {x, y, text, kGothic, 12}; }

struct LayoutCase {
  const char* name;
  std::string text;
  PageGeometry page;
  std::vector<DrawCall> body;  // the draws after the header
  std::string rest;
};

const PageGeometry kWide{480, 272, 2, 16, 0};
// After each draw, x moves on by the character's width w, and the line wraps if x + w reaches the
// page width less the side margin. Here "a" leaves x = 8, and 8 + 6 = 14 is below 20; "b" leaves
// 14, and 14 + 6 = 20 wraps. So two characters fit. The width used is that of the character just
// drawn, so a wide one after "a" still goes on the same line.
const PageGeometry kNarrow{22, 272, 2, 16, 0};  // the wrap limit is 20: three narrow characters
// Lines start at 16, 31 and 46. The next would start at 61 and pass the height of 70, so the page
// is full after three.
const PageGeometry kThreeLines{480, 70, 2, 16, 0};
// Not even the first line fits, as 16 + 12 = 28 is more than 20, yet one line is drawn. Without
// that a page would use up no text and a run over the text would not end.
const PageGeometry kTooLow{480, 20, 2, 16, 0};
const PageGeometry kNarrowTooLow{22, 20, 2, 16, 0};

const std::vector<LayoutCase> kCases = {
    {"EmptyText", "", kWide, {}, ""},
    {"CrLfIsOneBreak", "a\r\nb", kWide, {Body(2, 16, "a"), Body(2, 31, "b")}, ""},
    {"LfCrIsOneBreak", "a\n\rb", kWide, {Body(2, 16, "a"), Body(2, 31, "b")}, ""},
    {"LoneLfIsABreak", "a\nb", kWide, {Body(2, 16, "a"), Body(2, 31, "b")}, ""},
    {"LfLfIsTwoBreaks", "a\n\nb", kWide, {Body(2, 16, "a"), Body(2, 46, "b")}, ""},
    {"LfCrLfIsTwoBreaks", "a\n\r\nb", kWide, {Body(2, 16, "a"), Body(2, 46, "b")}, ""},
    {"LoneCrIsDrawn", "a\rb", kWide, {Body(2, 16, "a"), Body(8, 16, "\r"), Body(14, 16, "b")}, ""},
    {"TabIsDrawn", "\tb", kWide, {Body(2, 16, "\t"), Body(8, 16, "b")}, ""},
    {"TwoByteCharacter", "\x82\xa0z", kWide, {Body(2, 16, "\x82\xa0"), Body(14, 16, "z")}, ""},
    {"LeadByteAtTheEnd", "a\x82", kWide, {Body(2, 16, "a"), Body(8, 16, "\x82")}, ""},
    {"LeadByteTakesLf", "\x82\nb", kWide, {Body(2, 16, "\x82\n"), Body(14, 16, "b")}, ""},
    {"LeadByteTakesCrOfCrLf", "\x82\r\nb", kWide, {Body(2, 16, "\x82\r"), Body(2, 31, "b")}, ""},
    {"BlankLinesAtTopDoNotMoveDown", "\r\n\n\nab", kWide, {Body(2, 16, "a"), Body(8, 16, "b")}, ""},
    {"PageFullAfterTheThirdLine",
     "a\nb\nc\nd",
     kThreeLines,
     {Body(2, 16, "a"), Body(2, 31, "b"), Body(2, 46, "c")},
     "d"},
    {"BreakThatFillsThePageIsConsumed",
     "a\nb\nc\r\n\nd",
     kThreeLines,
     {Body(2, 16, "a"), Body(2, 31, "b"), Body(2, 46, "c")},
     "\nd"},
    {"WrapBeforeTheRightMargin",
     "abcd",
     kNarrow,
     {Body(2, 16, "a"), Body(8, 16, "b"), Body(2, 31, "c"), Body(8, 31, "d")},
     ""},
    {"FullLineThenBreakLeavesAnEmptyLine",
     "ab\nc",
     kNarrow,
     {Body(2, 16, "a"), Body(8, 16, "b"), Body(2, 46, "c")},
     ""},
    {"WideCharacterAfterNarrowReachesPast",
     "a\x82\xa0"
     "b",
     kNarrow,
     {Body(2, 16, "a"), Body(8, 16, "\x82\xa0"), Body(2, 31, "b")},
     ""},
    {"PageTooLowDrawsOneLine", "ab\ncd", kTooLow, {Body(2, 16, "a"), Body(8, 16, "b")}, "cd"},
    {"PageTooLowEndsAtTheFirstWrap",
     "abc",
     kNarrowTooLow,
     {Body(2, 16, "a"), Body(8, 16, "b")},
     "c"},
    {"OneCharacterPerLine",
     "abc",
     PageGeometry{16, 272, 2, 16, 0},
     {Body(2, 16, "a"), Body(2, 31, "b"), Body(2, 46, "c")},
     ""},
};

class LayoutTable : public testing::TestWithParam<LayoutCase> {};

// The whole list of draws is compared, header first, so an extra, missing or reordered draw fails
// as well as a misplaced one. The remaining text is checked separately, since the next page starts
// from it.
TEST_P(LayoutTable, DrawsAndLeaves) {
  const LayoutCase& c = GetParam();
  RecordingCanvas canvas;
  RestText rest(c.text);
  RenderPage(rest, 1, canvas, c.page, nullptr);
  std::vector<DrawCall> expected{Header("Page     1")};
  expected.insert(expected.end(), c.body.begin(), c.body.end());
  EXPECT_EQ(canvas.draws, expected);
  EXPECT_EQ(std::string(rest.View()), c.rest);
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Texts, LayoutTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The number is right-aligned in five places with the sign counted: -12 takes three and gets two
// blanks. Longer numbers widen the header and are not cut. With no text at all the header is still
// drawn, and it is the only draw.
TEST(PageLayout, HeaderNumbersInAFieldOfFive) {
  const std::vector<std::pair<int, std::string>> numbers = {{7, "Page     7"},
                                                            {12345, "Page 12345"},
                                                            {1234567, "Page 1234567"},
                                                            {-12, "Page   -12"},
                                                            {-123456, "Page -123456"}};
  for (const auto& [number, header] : numbers) {
    RecordingCanvas canvas;
    RestText rest;
    RenderPage(rest, number, canvas, kWide, nullptr);
    ASSERT_EQ(canvas.draws.size(), 1u);
    EXPECT_EQ(canvas.draws[0], Header(header));
  }
}

// The line pitch is the font height plus a quarter of it: 12 + 3 = 15 in the built-in font, 16 + 4
// = 20 here, so "b" lies at 16 + 20 = 36.
TEST(PageLayout, PageFontReplacesTheWholeFontAndSetsThePitch) {
  TFont userfont;
  userfont.Name = "Liberation Serif";
  userfont.SetHeight(-16);
  userfont.Color = 0x0000FF;
  userfont.Style = fsBold;
  RecordingCanvas canvas;
  RestText rest("a\nb");
  RenderPage(rest, 1, canvas, kWide, &userfont);
  ASSERT_EQ(canvas.draws.size(), 3u);
  EXPECT_EQ(canvas.draws[1], (DrawCall{2, 16, "a", "Liberation Serif", 16}));
  EXPECT_EQ(canvas.draws[2], (DrawCall{2, 36, "b", "Liberation Serif", 16}));  // pitch 16 + 4
  // The recorded draws hold no color or style; comparing the font left on the canvas covers those.
  EXPECT_EQ(canvas.Font, userfont);
}

TEST(PageLayout, SuccessivePagesUseTheTextUp) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "line\r\n";
  RestText rest(text);
  int pages = 0;
  std::size_t consumed = 0;
  while (!rest.IsEmpty()) {
    RecordingCanvas canvas;
    const std::size_t before = rest.Length();
    RenderPage(rest, ++pages, canvas, kThreeLines, nullptr);
    // Each page has to use up some text. ASSERT ends the test here if one does not, where the loop
    // would otherwise run forever.
    ASSERT_LT(rest.Length(), before);
    consumed += before - rest.Length();
    // Each page draws three lines: the page is full after the third advance.
    if (!rest.IsEmpty()) {
      // One header and three lines of the four letters of "line"; the breaks are not drawn. The
      // last page is left out because it holds fewer lines.
      EXPECT_EQ(canvas.draws.size(), 1u + 3 * 4);
    }
  }
  EXPECT_EQ(consumed, text.size());
  // 66 pages take 198 of the 200 lines, and the 67th takes the last two.
  EXPECT_EQ(pages, 67);
}

// The real canvas in the built-in font: "a" is 6 wide, and TAB, CR and FF, which IPAGothic
// maps to its missing glyph, are 12 wide like it. Each case puts "b" at the given place.
struct RealCase {
  const char* name;
  std::string text;
  int bx, by;
};

// In "a\tb", "a" covers 2 to 8 and the tab 8 to 20, so "b" is at 20. With 40 tabs the last one
// starts the second line at 2 and "b" follows at 14. The form feed's literal is split because a
// hex escape takes every hex digit after it, and "b" is one.
const RealCase kRealCases[] = {
    {"Tab", "a\tb", 20, 16},
    {"LoneCr", "a\rb", 20, 16},
    {"FormFeed",
     "a\x0c"
     "b",
     20, 16},
    // 39 tabs fill the first line: after the 39th, x = 470 and 470 + 12 reaches 478.
    {"LineOfTabsWraps", std::string(40, '\t') + "b", 14, 31},
};

class RealCanvas : public testing::TestWithParam<RealCase> {};

// The same "b" is drawn alone on a second bitmap at the expected place, and the two cells are
// compared pixel by pixel. This tests the position without any knowledge of the glyph's shape.
TEST_P(RealCanvas, PutsTheNextCharacterPastTheControlGlyph) {
  const RealCase& c = GetParam();
  TBitmap page;
  page.SetSize(480, 272);
  RestText rest(c.text);
  RenderPage(rest, 1, *page.Canvas(), kWide, nullptr);
  EXPECT_TRUE(rest.IsEmpty());

  TBitmap alone;
  alone.SetSize(480, 272);
  TCanvas& canvas = *alone.Canvas();
  // The brush, font, size and color have to match those RenderPage sets for the text, or the cells
  // would differ even with "b" in the right place.
  canvas.Brush.Style = bsClear;
  canvas.Font.Name = kGothic;
  canvas.Font.SetSize(9);
  canvas.Font.Color = clBlack;
  canvas.TextOut(c.bx, c.by, "b");
  const QRect cell(c.bx, c.by, 6, 12);
  EXPECT_EQ(QtImage(page).copy(cell), QtImage(alone).copy(cell));
  // The control glyph before "b" has ink of its own, ending where "b" begins.
  const QImage before = QtImage(page).copy(c.bx - 12, c.by, 12, 12);
  bool inked = false;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x) inked |= before.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_TRUE(inked);
}

INSTANTIATE_TEST_SUITE_P(Controls, RealCanvas, testing::ValuesIn(kRealCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
