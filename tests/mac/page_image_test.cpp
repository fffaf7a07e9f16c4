// The page image: its setters, its real pixels and the JPEG files it writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "TextRenderImage.h"
#include "cocoa/qt/qt_access.h"
#include "image_ink.h"
#include "qt/jpeg_image.h"
#include "test_folder.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QImageOf;

namespace {

// Lets a test read the fields the setters fill.
struct InspectedPage : TextRenderImage {
  using TextRenderImage::backColor;
  using TextRenderImage::backGroundImage;
  using TextRenderImage::bookText;
  using TextRenderImage::nombleflag;
  using TextRenderImage::spaceing;
  using TextRenderImage::textAttribute;
  using TextRenderImage::textColor;
  using TextRenderImage::textFont;
};

// Before any setter runs the font is null and the flag 0, so the defaults come from the setters
// when they are given null. The second half compares addresses, because the page keeps the pointer
// it is handed and makes no copy. The objects passed in must therefore outlive their use by the
// page.
TEST(PageImageSettersTest, NoneGivesTheDefaultsAndWhatIsGivenIsStoredUnchanged) {
  InspectedPage page;
  EXPECT_EQ(page.textFont, nullptr);
  EXPECT_EQ(page.nombleflag, 0);
  page.setFont(nullptr);
  page.setFgColor(nullptr);
  page.setBgColor(nullptr);
  page.setBackGroundImage(nullptr);
  page.setAttributes(nullptr);
  ASSERT_NE(page.textFont, nullptr);
  // A null font gives the system font at the system size. The name is compared separately, against
  // a font whose size 13 plays no part in the check.
  EXPECT_EQ(page.textFont->pointSize(), NSFont::systemFontSize());
  EXPECT_EQ(page.textFont->fontName(), NSFont::systemFontOfSize(13)->fontName());
  page.setFont(page.textFont);  // its own default handed back stays alive
  EXPECT_EQ(page.textFont->pointSize(), NSFont::systemFontSize());
  EXPECT_EQ(*page.textColor, *NSColor::blackColor());
  EXPECT_EQ(*page.backColor, *NSColor::whiteColor());
  EXPECT_EQ(page.backGroundImage, nullptr);
  EXPECT_EQ(page.textAttribute, nullptr);

  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 15);
  const auto color = NSColor::colorWithCalibratedRed_green_blue_alpha(0.1f, 0.2f, 0.3f, 1);
  const NSImage background(NSMakeSize(3, 3));
  const NSDictionary attributes;
  const NSString text("text");
  page.setFont(font.get());
  page.setFgColor(color.get());
  page.setBgColor(color.get());
  page.setBackGroundImage(&background);
  page.setAttributes(&attributes);
  page.setText(&text);
  EXPECT_EQ(page.textFont, font.get());
  EXPECT_EQ(page.textColor, color.get());
  EXPECT_EQ(page.backColor, color.get());
  EXPECT_EQ(page.backGroundImage, &background);
  EXPECT_EQ(page.textAttribute, &attributes);
  EXPECT_EQ(page.bookText, &text);

  // The flag is kept as the whole 32-bit word and is not reduced to 0 or 1: 0x100, whose low byte
  // is zero, must come back as 0x100.
  for (const std::int32_t word : {1, -1, 0x100, 0x7fffffff}) {
    page.setNomble(word);
    EXPECT_EQ(page.nombleflag, word);
  }
  // The field is unsigned, so -1 is stored as 0xffffffff. That is why a negative spacing acts as a
  // huge one in the layout instead of moving lines upwards.
  page.setSpacing(-1);
  EXPECT_EQ(page.spaceing, 0xffffffffu);
  page.setSpacing(7);
  EXPECT_EQ(page.spaceing, 7u);
}

// Levels 0 and 2 have factors of their own. Level 1 shares 0.85 with the levels outside the range,
// tried here on both sides with 3 and -1.
TEST(PageImageSettersTest, CompressionLevels) {
  const struct {
    std::int32_t level;
    float factor;
  } cases[] = {{0, 1.0f}, {1, 0.85f}, {2, 0.7f}, {3, 0.85f}, {-1, 0.85f}};
  for (const auto& c : cases) EXPECT_EQ(TextRenderImage::CompressionFactor(c.level), c.factor);
}

// A page with the pictures, colours and text a test gives it, cleared and laid out.
class PageImageTest : public testing::Test, protected pw::test::TestFolder<QString> {
 protected:
  // Goes through a PNG file because that format is lossless and keeps alpha, so the loaded picture
  // has the exact pixels the test drew. The counter gives each picture of a test its own name, so
  // a second one does not overwrite the first.
  std::shared_ptr<NSImage> Picture(const QImage& image) {
    const QString path = Path(QString("picture%1.png").arg(++pictures_));
    EXPECT_TRUE(image.save(path));
    return NSImage::initWithContentsOfFile(NSStringFrom(path));
  }

  // The size and all inputs are set before clear(), and the text is laid out last so that it lands
  // on the cleared page. The text colour is left at the default black, and a null back gives
  // white. Spacing 1 means a line pitch of 1.25 times the character height, which the control
  // character test relies on.
  void Make(TextRenderImage& page, NSSize size, const NSImage* background, const NSColor* back,
            const NSString* text, int nomble) {
    page.setSize(size);
    page.setBackGroundImage(background);
    page.setFont(font_.get());
    page.setFgColor(nullptr);
    page.setBgColor(back);
    page.setAttributes(nullptr);
    page.setText(text);
    page.setSpacing(1);
    page.setNomble(nomble);
    page.clear();
    page.renderingPosition_andPage(0, 1);
  }

  int pictures_ = 0;
  // The page stores bare pointers to its font and text, so both live in the fixture and outlast
  // the pages that the tests create on the stack.
  std::shared_ptr<NSFont> font_ = NSFont::fontWithName_size("Arial", 12);
  const NSString empty_;
};

TEST_F(PageImageTest, ClearPaintsThePageColourEverywhere) {
  // The green part 0.5 becomes 0.5 * 255 = 127.5, rounded up to 128 = 0x80, hence the expected
  // pixel 0xffff8000.
  const auto orange = NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0.5f, 0, 1);
  TextRenderImage page;
  Make(page, NSMakeSize(30, 20), nullptr, orange.get(), &empty_, 0);
  const QImage& pixels = QImageOf(page);
  ASSERT_EQ(pixels.size(), QSize(30, 20));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(pixels.pixel(x, y), 0xffff8000u) << x << "," << y;
}

TEST_F(PageImageTest, BackgroundSitsAtTheTopLeftSmallerOrLarger) {
  QImage small(10, 6, QImage::Format_RGB32);
  small.fill(qRgb(0, 0, 255));
  TextRenderImage smallPage;
  // The temporary picture lives until the end of this full statement, which is long enough because
  // Make does all the drawing. After that, just the finished pixels are read.
  Make(smallPage, NSMakeSize(40, 30), Picture(small).get(), nullptr, &empty_, 0);
  EXPECT_EQ(QImageOf(smallPage).pixel(0, 0), 0xff0000ffu);
  // The picture covers x 0 to 9 and y 0 to 5 counted from the top, so (9,5) is its last pixel,
  // while (10,5) and (9,6) are the first ones outside it. A picture placed at the bottom, as the
  // upward y axis of the drawing calls might suggest, would fail here.
  EXPECT_EQ(QImageOf(smallPage).pixel(9, 5), 0xff0000ffu);
  EXPECT_EQ(QImageOf(smallPage).pixel(10, 5), 0xffffffffu);
  EXPECT_EQ(QImageOf(smallPage).pixel(9, 6), 0xffffffffu);
  EXPECT_EQ(QImageOf(smallPage).pixel(39, 29), 0xffffffffu);

  QImage large(60, 50, QImage::Format_RGB32);
  // No two pixels share a colour: x * 4 reaches 236 and y * 5 reaches 245, both within a byte. Any
  // shift or scaling therefore changes the result, and just a plain crop of the top left 40 x 30
  // passes.
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 60; ++x) large.setPixel(x, y, qRgb(x * 4, y * 5, 7));
  const std::shared_ptr<NSImage> picture = Picture(large);
  TextRenderImage largePage;
  Make(largePage, NSMakeSize(40, 30), picture.get(), nullptr, &empty_, 0);
  EXPECT_EQ(QImageOf(largePage),
            large.copy(0, 0, 40, 30).convertToFormat(QImageOf(largePage).format()));
}

TEST_F(PageImageTest, TransparentBackgroundShowsThePageColour) {
  QImage picture(20, 20, QImage::Format_ARGB32);
  picture.fill(qRgba(0, 0, 0, 0));
  // Row 0 is opaque black and the other rows are fully transparent, so one picture shows both
  // outcomes: its own colour at (5,0) and the red page colour at (5,10).
  for (int x = 0; x < 20; ++x) picture.setPixel(x, 0, qRgba(0, 0, 0, 255));
  const auto red = NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1);
  TextRenderImage page;
  Make(page, NSMakeSize(20, 20), Picture(picture).get(), red.get(), &empty_, 0);
  EXPECT_EQ(QImageOf(page).pixel(5, 0), 0xff000000u);
  EXPECT_EQ(QImageOf(page).pixel(5, 10), 0xffff0000u);
}

TEST_F(PageImageTest, HeaderAndFirstLineWhereTheMetricsSay) {
  // Built with the header's own font, Arial 10, so that its measured height and width give the box
  // in which the ink has to lie.
  const NSMutableAttributedString header(
      "Page    1", NSDictionary::dictionaryWithObject_forKey(
                       *NSFont::fontWithName_size("Arial", 10), NSFontAttributeName));
  const float hh = header.size().height;
  TextRenderImage headerOnly;
  Make(headerOnly, NSMakeSize(200, 60), nullptr, nullptr, &empty_, 1);
  const QRect headerInk = pw::test::InkBounds(QImageOf(headerOnly));
  ASSERT_FALSE(headerInk.isEmpty());
  // The header is drawn at x = 8 with its box ending 2 below the page's top edge. The two pixels
  // of play on the left allow for the blank space before the first glyph.
  EXPECT_GE(headerInk.left(), 8);
  EXPECT_LE(headerInk.left(), 8 + 2);
  EXPECT_GE(headerInk.top(), 2);
  EXPECT_LE(headerInk.bottom(), static_cast<int>(std::ceil(2 + hh)));
  EXPECT_LT(headerInk.right(), 8 + static_cast<int>(std::ceil(header.size().width)));

  TextRenderImage noHeader;
  // Without the header the first line takes the same 2 pixel gap at the top, but starts at x = 4
  // instead of 8.
  const NSString text("H");
  Make(noHeader, NSMakeSize(200, 60), nullptr, nullptr, &text, 0);
  const QRect textInk = pw::test::InkBounds(QImageOf(noHeader));
  const float h = NSAttributedString(
                      "H", NSDictionary::dictionaryWithObject_forKey(*font_, NSFontAttributeName))
                      .size()
                      .height;
  ASSERT_FALSE(textInk.isEmpty());
  EXPECT_GE(textInk.top(), 2);  // the box's top is 2 down
  EXPECT_LE(textInk.bottom(), static_cast<int>(std::ceil(2 + h)));
  EXPECT_GE(textInk.left(), 4);
}

// Control characters on a page are what the text view shows: blank. A tab measured alone
// is one tab interval wide, any other control character nothing wide.
struct ControlCase {
  const char* name;
  std::u16string text;  // "a", the control characters, then "b"
  float width;
  float bx;  // where "b" starts
  int line;  // on which line, from 0
};

const float kA = 6.671875f;  // "a" in Liberation Sans ("Arial") at 12
const ControlCase kControlCases[] = {
    {"Tab", u"a\tb", 200, 4 + kA + NSDefaultTabInterval, 0},
    {"FormFeed", u"a\fb", 200, 4 + kA, 0},
    {"OtherControls",
     u"a\x01\x1b\x7f\x85"
     u"b",
     200, 4 + kA, 0},
    // Three tabs after "a" end at 94.7; the fourth would reach the limit 96 and starts line 1.
    {"LineOfTabsWraps", u"a\t\t\t\tb", 100, 4 + NSDefaultTabInterval, 1},
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

// PageImageTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class ControlCharacterTest : public PageImageTest,
                             public testing::WithParamInterface<ControlCase> {};

// The page holds "a" and "b" where they would be alone, and no other ink.
TEST_P(ControlCharacterTest, LeaveNoInkAndTheTabsRoom) {
  const ControlCase& c = GetParam();
  const NSString text = NSStringFrom(QString::fromStdU16String(c.text));
  TextRenderImage page;
  Make(page, NSMakeSize(c.width, 60), nullptr, nullptr, &text, 0);

  const NSDictionary attributes =
      NSDictionary::dictionaryWithObject_forKey(*font_, NSFontAttributeName);
  const NSMutableAttributedString a("a", attributes), b("b", attributes);
  const float h = b.size().height;
  // Points are measured from the bottom of the page, so this is the lower edge of a first line
  // whose top is 2 below the page's top.
  const float y = 60 - 2 - h;
  float by = y;
  // One step down is the pitch for spacing 1, which Make sets. It has to change together with that
  // spacing.
  for (int line = 0; line < c.line; ++line) by = static_cast<float>(by - h * 1.25);
  // The reference picture holds "a" and "b" alone, on the same white that Make's null page colour
  // gives. Comparing whole images means that a box or other substitute glyph drawn for a control
  // character anywhere on the page fails the test.
  NSImage alone(NSMakeSize(c.width, 60));
  alone.lockFocus();
  NSColor::whiteColor()->set();
  NSRectFill(NSMakeRect(0, 0, c.width, 60));
  a.drawAtPoint(NSMakePoint(4, y));
  b.drawAtPoint(NSMakePoint(c.bx, by));
  alone.unlockFocus();

  EXPECT_EQ(QImageOf(page), QImageOf(alone));
  // Keeps the comparison above from passing on two blank pictures.
  EXPECT_FALSE(pw::test::InkBounds(QImageOf(page)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlCharacterTest, testing::ValuesIn(kControlCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The number of colour components in the frame header of a JPEG file, or -1.
int JpegComponents(const QByteArray& file) {
  // Starts behind the two-byte start marker and hops from segment to segment. The bound covers the
  // furthest byte read, i + 9, so short or empty data ends in -1.
  for (int i = 2; i + 9 < file.size();) {
    if (static_cast<unsigned char>(file[i]) != 0xff) return -1;
    const auto marker = static_cast<unsigned char>(file[i + 1]);
    if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2)
      return static_cast<unsigned char>(file[i + 9]);
    // The stored length is big-endian and counts its own two bytes but not the marker, hence the
    // extra 2. A segment of length 16 at i = 2 leads to i = 20. The casts matter because a plain
    // char may be signed.
    i += 2 +
         (static_cast<unsigned char>(file[i + 2]) << 8 | static_cast<unsigned char>(file[i + 3]));
  }
  return -1;
}

// A file that cannot be opened reads as empty, which JpegComponents turns into -1.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PageJpegTest : public PageImageTest {
 protected:
  // A page of text in several colours, so that the levels differ in size.
  void MakeTextPage(TextRenderImage& page, NSSize size) {
    QImage picture(120, 80, QImage::Format_RGB32);
    // The green value runs up to 127 * 3 = 381, and qRgb keeps its low byte, 125. The resulting
    // jumps give the encoder fine detail, on which the quality levels differ clearly.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 120; ++x) picture.setPixel(x, y, qRgb(x * 2, (x ^ y) * 3, y * 3));
    // Each call replaces the picture held here. A page made earlier can still be saved, since its
    // pixels are already drawn, but must not be cleared again with the old picture.
    background_ = Picture(picture);
    Make(page, size, background_.get(), nullptr, &text_, 1);
  }
  std::shared_ptr<NSImage> background_;
  const NSString text_{
      "The quick brown fox jumps over the lazy dog.\nPack my box with five dozen "
      "liquor jugs.\r\nSphinx of black quartz, judge my vow."};
};

TEST_F(PageJpegTest, FileHasThePageSizeAndThreeComponents) {
  TextRenderImage page;
  // Neither 201 nor 73 is a multiple of 8, so a size rounded to whole JPEG blocks would be
  // noticed.
  MakeTextPage(page, NSMakeSize(201, 73));
  page.saveJpegPath_withCompress(NSStringFrom(Path("page.jpg")), 1);
  const QByteArray file = Contents(Path("page.jpg"));
  EXPECT_EQ(JpegComponents(file), 3);
  const QImage decoded = pw::ToQImage(pw::DecodeJpegFile(Path("page.jpg").toStdString()));
  EXPECT_EQ(decoded.size(), QSize(201, 73));
}

TEST_F(PageJpegTest, LevelZeroIsTheLargestAndLevelTwoTheSmallest) {
  TextRenderImage page;
  MakeTextPage(page, NSMakeSize(240, 160));
  qint64 sizes[3];
  for (int level = 0; level < 3; ++level) {
    const QString path = Path("level.jpg");
    // The same path is written three times, so the size is read right after each save, before the
    // next level replaces the file.
    page.saveJpegPath_withCompress(NSStringFrom(path), level);
    sizes[level] = QFile(path).size();
  }
  EXPECT_GT(sizes[0], sizes[1]);
  EXPECT_GT(sizes[1], sizes[2]);
}

TEST_F(PageJpegTest, SecondSaveReplacesTheFirstWhole) {
  TextRenderImage large, small;
  MakeTextPage(large, NSMakeSize(300, 200));
  MakeTextPage(small, NSMakeSize(20, 10));
  large.saveJpegPath_withCompress(NSStringFrom(Path("page.jpg")), 0);
  small.saveJpegPath_withCompress(NSStringFrom(Path("page.jpg")), 2);
  // The same small page saved to a fresh path shows what the replaced file must contain. Comparing
  // bytes is needed, as a decoder can ignore leftovers of the larger file after the end marker.
  small.saveJpegPath_withCompress(NSStringFrom(Path("alone.jpg")), 2);
  EXPECT_EQ(Contents(Path("page.jpg")), Contents(Path("alone.jpg")));
  EXPECT_EQ(pw::ToQImage(pw::DecodeJpegFile(Path("page.jpg").toStdString())).size(), QSize(20, 10));
}

TEST_F(PageJpegTest, FailedSavesReturnAndLeaveTheOldFile) {
  TextRenderImage page;
  MakeTextPage(page, NSMakeSize(40, 30));
  page.saveJpegPath_withCompress(NSStringFrom(Path("missing/page.jpg")), 1);
  EXPECT_FALSE(QDir(Path("missing")).exists());

  page.saveJpegPath_withCompress(NSStringFrom(Path("page.jpg")), 1);
  const QByteArray old = Contents(Path("page.jpg"));
  // A zero width, a negative height and a width of 9000 each give a page with nothing to save.
  // Clearing, laying out and saving it must still return normally.
  for (const NSSize size : {NSMakeSize(0, 30), NSMakeSize(40, -1), NSMakeSize(9000, 30)}) {
    TextRenderImage nothing;
    MakeTextPage(nothing, size);
    nothing.saveJpegPath_withCompress(NSStringFrom(Path("page.jpg")), 1);
  }
  EXPECT_EQ(Contents(Path("page.jpg")), old);
  // The listing also shows that no partly written file with a similar name stays behind. The
  // fixture's own picture files do not match the pattern.
  EXPECT_EQ(QDir(dir.path()).entryList({"page*"}, QDir::Files), QStringList{"page.jpg"});
}

}  // namespace
