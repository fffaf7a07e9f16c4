// Fonts, attribute dictionaries and attributed strings of the AppKit stand-in.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <cmath>

#include "cocoa/appkit.h"
#include "cocoa/qt/qt_access.h"
#include "cocoa/text_view.h"
#include "qt/glyph_face.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QFontOf;
using pw::cocoa::QImageOf;

namespace {

// The base for the text tests: a font and black ink. Tests that need more, such as an underline,
// copy it into a mutable dictionary.
NSDictionary Attributes(const NSFont& font) {
  return NSDictionary::dictionaryWithObjectsAndKeys(
      {{font, NSFontAttributeName}, {*NSColor::blackColor(), NSForegroundColorAttributeName}});
}

// Rows of the image (from the top) that hold any ink darker than the white page.
std::pair<int, int> InkRows(const QImage& image) {
  // Both stay -1 when there is no ink, and the control character test checks for that. `first` is
  // set once, while `last` moves down with each inked row.
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qRed(image.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
      }
  return {first, last};
}

QImage Drawn(const NSAttributedString& string, NSPoint point, NSSize page) {
  NSImage image(page);
  image.lockFocus();
  // The page has to be painted first. InkRows looks at red alone, and an untouched clear pixel has
  // red 0, which would count as ink.
  NSColor::whiteColor()->set();
  NSRectFill(NSMakeRect(0, 0, page.width, page.height));
  string.drawAtPoint(point);
  image.unlockFocus();
  // The QImage returned shares its pixels by reference count, so it stays valid after the NSImage
  // is gone.
  return QImageOf(image);
}

TEST(NSFontTest, NamesGoThroughTheFontTableAndSizesArePixels) {
  const std::shared_ptr<NSFont> arial = NSFont::fontWithName_size("Arial", 10);
  ASSERT_NE(arial, nullptr);
  // The font keeps the name it was asked for, while the Qt font beneath it is the family found
  // through the table.
  EXPECT_EQ(arial->fontName(), NSString("Arial"));
  EXPECT_EQ(arial->pointSize(), 10.0f);
  EXPECT_EQ(QFontInfo(QFontOf(*arial)).family(), QString("Liberation Sans"));
  EXPECT_EQ(QFontOf(*arial).pixelSize(), 10);

  // An unknown name gives null, not a substitute. A size of zero or less becomes 12, and a huge
  // one is cut to the largest pixel size of GlyphFace.
  EXPECT_EQ(NSFont::fontWithName_size("No Such Face At All", 10), nullptr);
  EXPECT_EQ(NSFont::fontWithName_size("Arial", 0)->pointSize(), 12.0f);
  EXPECT_EQ(NSFont::fontWithName_size("Arial", -4)->pointSize(), 12.0f);
  EXPECT_EQ(QFontOf(*NSFont::fontWithName_size("Arial", 1e9f)).pixelSize(),
            static_cast<int>(pw::GlyphFace::kMaxPixelSize));

  const std::shared_ptr<NSFont> system = NSFont::systemFontOfSize(NSFont::systemFontSize());
  EXPECT_EQ(system->pointSize(), NSFont::systemFontSize());
  EXPECT_EQ(QFontInfo(QFontOf(*system)).family(), QString("Liberation Sans Narrow"));
}

TEST(NSFontTest, ATypefaceOfTheFamilyOrNone) {
  // An empty typeface picks the family's plain one, called Book in DejaVu Sans and Regular for
  // Arial. DejaVu Sans has no Italic, its slanted face being Oblique, so that request gives no
  // font instead of a near match.
  const struct {
    const char* family;
    const char* typeface;
    const char* drawn;  // the typeface drawn; null: no font
  } cases[] = {
      {"DejaVu Sans", "Bold", "Bold"},    {"DejaVu Sans", "", "Book"},
      {"Arial", "", "Regular"},           {"Arial", "Italic", "Italic"},
      {"DejaVu Sans", "Italic", nullptr}, {"No Such Face At All", "Bold", nullptr},
  };
  for (const auto& c : cases) {
    const std::shared_ptr<NSFont> font =
        NSFont::fontWithFamily_typeface_size(c.family, c.typeface, 10);
    // Stops the test when just one side is null, so after the next line both the font and the
    // expected name exist.
    ASSERT_EQ(font != nullptr, c.drawn != nullptr) << c.family << " " << c.typeface;
    if (!font) continue;
    // Checks the name the font reports and then the style Qt really resolved, which could differ
    // if Qt had substituted a face.
    EXPECT_EQ(font->typeface(), NSString(c.drawn));
    EXPECT_EQ(QFontInfo(QFontOf(*font)).styleName(), QString(c.drawn)) << c.family;
  }
}

TEST(NSDictionaryTest, LaterEntriesReplaceAndCopiesStayApart) {
  NSMutableDictionary attributes(Attributes(*NSFont::fontWithName_size("Arial", 10)));
  // Taken before the changes below, this copy must keep its two entries, size 10 and black.
  const NSDictionary before = attributes;
  attributes.setObject_forKey(*NSFont::fontWithName_size("Arial", 20), NSFontAttributeName);
  NSMutableDictionary over;
  over.setObject_forKey(NSNumber::numberWithInt(1), NSUnderlineStyleAttributeName);
  over.setObject_forKey(*NSColor::whiteColor(), NSForegroundColorAttributeName);
  // The underline is new and the colour replaces the black one, so font, colour and underline make
  // 3 entries.
  attributes.addEntriesFromDictionary(over);
  // Merging a dictionary into itself reads and writes the same entries. It must end, and leave the
  // count at 3.
  attributes.addEntriesFromDictionary(attributes);

  EXPECT_EQ(attributes.count(), 3u);
  EXPECT_EQ(attributes.objectForKey<NSFont>(NSFontAttributeName)->pointSize(), 20.0f);
  EXPECT_EQ(*attributes.objectForKey<NSColor>(NSForegroundColorAttributeName),
            *NSColor::whiteColor());
  EXPECT_EQ(attributes.objectForKey<NSColor>(NSFontAttributeName), nullptr);  // another kind
  EXPECT_EQ(before.count(), 2u);
  EXPECT_EQ(before.objectForKey<NSFont>(NSFontAttributeName)->pointSize(), 10.0f);
  EXPECT_EQ(*before.objectForKey<NSColor>(NSForegroundColorAttributeName), *NSColor::blackColor());
}

TEST(NSAttributedStringTest, SizeIsTheAdvanceAndTheLineBoxUnrounded) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 13);
  const QFontMetricsF metrics(QFontOf(*font));
  // The line box is ascent plus descent plus leading, and a negative leading counts as 0.
  const float lineBox =
      static_cast<float>(metrics.ascent() + metrics.descent() + std::max(0.0, metrics.leading()));
  const NSDictionary attributes = Attributes(*font);
  for (const char* text : {"W", "i", "Page    1"}) {
    const NSSize size = NSAttributedString(text, attributes).size();
    EXPECT_FLOAT_EQ(size.width, static_cast<float>(metrics.horizontalAdvance(text))) << text;
    EXPECT_FLOAT_EQ(size.height, lineBox) << text;
  }
  // Guards the test itself: if the line box happened to be a whole number, a rounded height would
  // pass unnoticed.
  EXPECT_NE(std::floor(lineBox), lineBox);  // floating point, not whole pixels
  // A lone line break has no width but keeps the height of a line. An empty string has neither.
  for (const char* lineBreak : {"\r", "\n"}) {
    const NSSize size = NSAttributedString(lineBreak, attributes).size();
    EXPECT_EQ(size.width, 0.0f);
    EXPECT_FLOAT_EQ(size.height, lineBox);
  }
  const NSSize empty = NSAttributedString("", attributes).size();
  EXPECT_EQ(empty.width, 0.0f);
  EXPECT_EQ(empty.height, 0.0f);
}

// As the text system draws them: a tab is blank room up to the next tab stop, counted from
// the start of the string; every other control character is blank and takes no room, also
// where the font maps it to a glyph of its own.
TEST(NSAttributedStringTest, ControlCharactersAreBlankTabsReachTheNextStop) {
  const NSDictionary attributes = Attributes(*NSFont::fontWithName_size("Arial", 12));
  const auto width = [&](const std::u16string& text) {
    return NSAttributedString(NSStringFrom(QString::fromStdU16String(text)), attributes)
        .size()
        .width;
  };
  // The width of one "a" in this font is the unit for the expected widths below.
  const float a = width(u"a");
  // A tab ends at a stop whatever comes before it. In "a\tb" the b starts at the first stop, so
  // the width is one interval plus a letter, b being as wide as a here. After five a the first
  // stop is already passed and the tab runs on to the second. A form feed adds nothing, which
  // leaves 2 * a for the last case.
  const struct {
    std::u16string text;
    float width;
  } cases[] = {
      {u"\t", NSDefaultTabInterval},
      {u"\t\t", 2 * NSDefaultTabInterval},
      {u"a\tb", NSDefaultTabInterval + a},
      {u"aaaaa\t", 2 * NSDefaultTabInterval},  // 5 a are past the first stop
      {u"\f", 0},
      {u"\x01", 0},
      {u"\x1b", 0},
      {u"\x7f", 0},
      {u"\x85", 0},
      {u"a\fa", 2 * a},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(width(c.text), c.width)
        << QString::fromStdU16String(c.text).toUtf8().toHex().toStdString();
  // In any face none of them draws ink.
  const NSDictionary dejaVu = Attributes(*NSFont::fontWithName_size("DejaVu Sans", 20));
  for (const char16_t control : {u'\t', u'\f', u'\x01', u'\x7f'}) {
    const NSAttributedString alone(NSStringFrom(QString(QChar(control))), dejaVu);
    // InkRows gives -1 when no pixel of the page is dark.
    EXPECT_EQ(InkRows(Drawn(alone, NSMakePoint(1, 1), NSMakeSize(40, 30))).first, -1)
        << int(control);
    // Though nothing is drawn, the string still has the height of a line.
    EXPECT_GT(alone.size().height, 0) << int(control);
  }
}

// The text view puts a tab's end where a page does: on the tab stops of the same interval.
TEST(NSTextViewTest, TabStopsAreThoseOfThePages) {
  NSTextView view(NSMakeRect(0, 0, 300, 100));
  view.setFont(NSFont::fontWithName_size("Arial", 12));
  view.setString(NSStringFrom(QStringLiteral("\tB\ta\tC")));
  auto* edit = pw::cocoa::QWidgetOf<QPlainTextEdit>(view);
  edit->resize(300, 100);
  const QTextLine line = edit->document()->firstBlock().layout()->lineAt(0);
  // Positions are taken relative to the start of the line, so a margin in the view does not count.
  const qreal start = line.cursorToX(0);
  // Cursor positions 1, 3 and 5 come just after the three tabs. (stop + 1) / 2 turns them into 1,
  // 2 and 3 intervals, as B and a are both narrower than one interval.
  for (const int stop : {1, 3, 5}) {
    const int tabs = (stop + 1) / 2;
    EXPECT_NEAR(line.cursorToX(stop) - start, tabs * NSDefaultTabInterval, 0.5) << stop;
  }
}

// A fractional size is measured at that size: advances and the line box scale with it as the
// design does (to FreeType's 1/64 pixel), between those of the whole sizes around it.
TEST(NSFontTest, FractionalSizesKeepTheirFraction) {
  // Measures a single glyph and a string of nine characters, so that rounding which adds up over a
  // string shows too.
  auto measure = [](float size) {
    const NSDictionary attributes = Attributes(*NSFont::fontWithName_size("Arial", size));
    return std::pair(NSAttributedString("W", attributes).size(),
                     NSAttributedString("Page    1", attributes).size());
  };
  // Size 100 serves as the scale of the design, as rounding matters least there. At 10.5 the
  // widths should be 0.105 of these.
  const auto [w100, line100] = measure(100);
  for (const float size : {10.0f, 10.5f, 11.0f, 12.4f}) {
    const auto [w, line] = measure(size);
    // The tolerance allows 1/64 pixel for each rounded value: one advance for "W", nine for the
    // longer string, and three for the height, made up of ascent, descent and leading.
    EXPECT_NEAR(w.width, w100.width * size / 100, 1.0 / 64) << size;
    EXPECT_NEAR(line.width, line100.width * size / 100, 9.0 / 64) << size;
    EXPECT_NEAR(w.height, w100.height * size / 100, 3.0 / 64) << size;
  }
  const auto [w10, line10] = measure(10);
  const auto [w105, line105] = measure(10.5f);
  const auto [w11, line11] = measure(11);
  // The comparisons are strict, so a 10.5 that was quietly rounded to 10 or 11 would fail one of
  // them.
  EXPECT_LT(w10.width, w105.width);
  EXPECT_LT(w105.width, w11.width);
  EXPECT_LT(w10.height, w105.height);
  EXPECT_LT(w105.height, w11.height);
  EXPECT_EQ(NSFont::fontWithName_size("Arial", 10.5f)->pointSize(), 10.5f);
}

TEST(NSAttributedStringTest, DrawnInsideItsBoxFromTheBottomLeftPoint) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 20);
  const NSAttributedString string("H", Attributes(*font));
  const NSSize size = string.size();
  const QImage image = Drawn(string, NSMakePoint(3.25f, 10), NSMakeSize(40, 50));
  const auto [first, last] = InkRows(image);
  // The box spans rows H - y - h to H - y from the top.
  EXPECT_GE(first, static_cast<int>(std::floor(50 - 10 - size.height)));
  // The page is 50 high and the point lies at y = 10, so the lower edge of the box is at row 40
  // from the top.
  EXPECT_LE(last, 50 - 10);
  // Asks for a letter of real height, so a stray dot inside the box would not pass.
  EXPECT_GT(last - first, 8);
}

TEST(NSAttributedStringTest, UnderlineAndStrikeThroughAddInk) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 20);
  auto inked = [&](const NSString& key) {
    NSMutableDictionary attributes(Attributes(*font));
    // A default NSString as the key means plain text, and nothing is added to the copy.
    if (!(key == NSString())) attributes.setObject_forKey(NSNumber::numberWithInt(1), key);
    const QImage image =
        Drawn(NSAttributedString("o", attributes), NSMakePoint(2, 5), NSMakeSize(30, 30));
    // Each comparison adds 1 for a dark pixel, so the result is the area of ink on the page.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += qRed(image.pixel(x, y)) < 128;
    return count;
  };
  const int plain = inked(NSString());
  EXPECT_GT(inked(NSUnderlineStyleAttributeName), plain);
  EXPECT_GT(inked(NSStrikethroughStyleAttributeName), plain);
}

TEST(NSAttributedStringTest, SurrogateHalvesAndLoneMarksAreMeasuredAndDrawnAlone) {
  const NSDictionary attributes = Attributes(*NSFont::fontWithName_size("Arial", 12));
  // Half a surrogate pair from either end, a combining accent with no letter, the null character
  // and a code that is no character. Each must give a finite width and a line's height.
  for (const char16_t unit : {u'\xd83d', u'\xde00', u'\x0301', u'\x0000', u'\xffff'}) {
    // Built from a QChar, the string keeps its one code unit even for U+0000, where a C string
    // would end at once.
    const NSAttributedString string(NSStringFrom(QString(QChar(unit))), attributes);
    const NSSize size = string.size();
    EXPECT_TRUE(std::isfinite(size.width) && size.width >= 0) << int(unit);
    EXPECT_GT(size.height, 0) << int(unit);
    // The picture is not looked at; the point is that drawing such a string returns.
    Drawn(string, NSMakePoint(1, 1), NSMakeSize(20, 20));
  }
}

}  // namespace
