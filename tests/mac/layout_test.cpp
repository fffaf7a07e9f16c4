// The page layout against a canvas that records every call and answers with fixed metrics.
#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>

#include "TextRenderImage.h"
#include "cocoa/qt/qt_access.h"

using pw::cocoa::QStringOf;

namespace {

// Fixed metrics: a longer string (the header) is 5 wide per character and 12 high; a
// character is 6 x 10, but W is 20 wide, T is 14 high and i is 2.5 wide; CR and LF are 0 x 10.
NSSize FixedSize(const NSString& text) {
  if (text.length() != 1) return {5.0f * text.length(), 12};
  switch (text.characterAtIndex(0)) {
    case u'\r':
    case u'\n':
      return {0, 10};
    case u'W':
      return {20, 10};
    case u'T':
      return {6, 14};
    case u'i':
      return {2.5f, 10};
    default:
      return {6, 10};
  }
}

class RecordingCanvas : public PageCanvas {
 public:
  void lockFocus() override { calls << "["; }
  void unlockFocus() override { calls << "]"; }
  NSSize size(const NSAttributedString& string) override { return FixedSize(string.string()); }
  void drawAtPoint(const NSAttributedString& string, NSPoint point) override {
    calls << QString("%1@%2,%3").arg(QStringOf(string.string())).arg(point.x).arg(point.y);
    drawn.push_back(string.attributes());
  }
  QStringList calls;
  std::vector<NSDictionary> drawn;
};

struct LayoutCase {
  const char* name;
  float width, height;
  const char* text;
  int position, spacing, nomble, page;
  int result;
  const char* calls;  // the draw calls between the focus brackets
};

// A failing case reads as its fields, with the text's line breaks written out.
void PrintTo(const LayoutCase& c, std::ostream* out) {
  std::string text;
  for (const char* p = c.text; *p; ++p)
    text += *p == '\r' ? std::string("\\r") : *p == '\n' ? std::string("\\n") : std::string(1, *p);
  *out << c.name << ": page " << c.width << " x " << c.height << ", text \"" << text << "\" from "
       << c.position << ", spacing " << c.spacing << ", page number " << (c.nomble ? "on" : "off")
       << ", page " << c.page << " -> " << c.result << " \"" << c.calls << "\"";
}

// Header on (H = 60): the header at (8, 46), the first line at 42 - h0.
// Header off: the first line at H - 2 - h0.
const LayoutCase kCases[] = {
    {"EmptyTextHeaderOnly", 100, 60, "", 0, 1, 1, 1, -1, "Page    1@8,46"},
    {"EmptyTextHeaderOff", 100, 60, "", 0, 1, 0, 1, -1, ""},
    {"PageNumberInFull", 100, 60, "", 0, 1, 1, 12345, -1, "Page 12345@8,46"},
    {"PositionAtTheEnd", 100, 60, "ab", 2, 1, 1, 1, -1, "Page    1@8,46"},
    {"PositionPastTheEnd", 100, 60, "ab", 7, 1, 0, 1, -1, ""},
    {"NegativePosition", 100, 60, "ab", -1, 1, 1, 1, -1, "Page    1@8,46"},
    {"TwoCharacters", 100, 60, "ab", 0, 0, 1, 3, -1, "Page    3@8,46 a@4,32 b@10,32"},
    {"FinalLineFeedConsumed", 100, 60, "a\n", 0, 0, 1, 1, -1, "Page    1@8,46 a@4,32"},
    {"FinalCarriageReturnConsumed", 100, 60, "a\r", 0, 0, 0, 1, -1, "a@4,48"},
    {"CrLfIsOneBreak", 100, 60, "a\r\nb", 0, 0, 0, 1, -1, "a@4,48 b@4,38"},
    {"LfCrIsOneBreak", 100, 60, "a\n\rb", 0, 0, 0, 1, -1, "a@4,48 b@4,38"},
    {"CrCrIsTwoBreaks", 100, 60, "a\r\rb", 0, 0, 0, 1, -1, "a@4,48 b@4,28"},
    {"LfLfIsTwoBreaks", 100, 60, "a\n\nb", 0, 0, 0, 1, -1, "a@4,48 b@4,28"},
    {"CrLfCrIsTwoBreaks", 100, 60, "a\r\n\rb", 0, 0, 0, 1, -1, "a@4,48 b@4,28"},
    {"LfCrLfIsTwoBreaks", 100, 60, "a\n\r\nb", 0, 0, 0, 1, -1, "a@4,48 b@4,28"},
    {"SpacingMediumPitch", 100, 60, "a\nb", 0, 1, 0, 1, -1, "a@4,48 b@4,35.5"},
    {"SpacingLargePitch", 100, 60, "a\nb", 0, 2, 0, 1, -1, "a@4,48 b@4,33"},
    {"SpacingNegativeIsHuge", 100, 60, "a\nb", 0, -1, 0, 1, 1, "a@4,48"},
    {"FractionalAdvances", 100, 60, "iia", 0, 0, 0, 1, -1, "i@4,48 i@6.5,48 a@9,48"},
    // W = 32: x + w reaches W - 4 = 28 exactly at the fourth character, which moves down.
    {"ReachingTheLimitWraps", 32, 60, "aaaa", 0, 0, 0, 1, -1, "a@4,48 a@10,48 a@16,48 a@4,38"},
    {"JustInsideTheLimitFits", 33, 60, "aaaa", 0, 0, 0, 1, -1, "a@4,48 a@10,48 a@16,48 a@22,48"},
    // W - 8 = 20: W still moves down from the line start, and the next character moves on.
    {"WideCharacterLeavesItsLineEmpty", 28, 60, "Wa", 0, 0, 0, 1, -1, "W@4,38 a@4,28"},
    // H = 22 without the header: lines at 10 and 0; the next would be at -10.
    {"LineAtZeroIsUsed", 100, 22, "a\nb", 0, 0, 0, 1, -1, "a@4,10 b@4,0"},
    {"LineBreakThatDoesNotFit", 100, 22, "a\nb\nc", 0, 0, 0, 1, 3, "a@4,10 b@4,0"},
    {"NextPageStartsWithAnEmptyLine", 100, 22, "a\nb\nc", 3, 0, 0, 2, -1, "c@4,0"},
    {"SplitPairIsLeftWhole", 100, 22, "a\nb\r\n", 0, 0, 0, 1, 3, "a@4,10 b@4,0"},
    {"LastPairAloneOnTheNextPage", 100, 22, "a\nb\r\n", 3, 0, 0, 2, -1, ""},
    {"CharacterThatDoesNotFitMovesOn", 28, 22, "aaWb", 0, 0, 0, 1, 3, "a@4,10 a@10,10 W@4,0"},
    {"MovedCharacterOpensTheNextPage", 28, 22, "aaWb", 3, 0, 0, 2, -1, "b@4,10"},
    // The first line is placed by the text's first character (T, 14 high) on every page.
    {"LaterPagePlacedByTheFirstCharacter", 100, 60, "Tab", 1, 0, 0, 2, -1, "a@4,44 b@10,44"},
    {"BreakPitchByTheLastMeasured", 100, 60, "T\na", 0, 0, 0, 1, -1, "T@4,44 a@4,30"},
    {"WrapPitchByTheMovingCharacter", 20, 60, "aT", 0, 0, 0, 1, -1, "a@4,48 T@4,34"},
    {"LeadingBreakPlacesTheFirstLine", 100, 60, "\nT", 0, 0, 0, 1, -1, "T@4,38"},
    // No room below the first line (H = 12: the first line at 0): every call still moves on.
    {"BreakWithoutRoomIsConsumed", 100, 12, "\n\nx", 0, 0, 0, 1, 1, ""},
    {"SecondBreakWithoutRoom", 100, 12, "\n\nx", 1, 0, 0, 2, 2, ""},
    {"PairWithoutRoomIsConsumedWhole", 100, 12, "\r\nx", 0, 0, 0, 1, 2, ""},
    {"CharacterAfterTheBreaks", 100, 12, "\n\nx", 2, 0, 0, 3, -1, "x@4,0"},
    {"WideCharacterWithoutRoomStays", 28, 12, "WW", 0, 0, 0, 1, 1, "W@4,0"},
    {"NextWideCharacterWithoutRoom", 28, 12, "WW", 1, 0, 0, 2, -1, "W@4,0"},
    {"BreakAfterTextWithoutRoomWaits", 100, 12, "a\nb", 0, 0, 0, 1, 1, "a@4,0"},
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, DrawsAndReturnsAsTheRulesSay) {
  const LayoutCase& c = GetParam();
  const NSString text(c.text);
  TextRenderImage page;
  page.setSize(NSMakeSize(c.width, c.height));
  page.setFont(nullptr);
  page.setFgColor(nullptr);
  page.setText(&text);
  page.setSpacing(c.spacing);
  page.setNomble(c.nomble);
  RecordingCanvas canvas;
  EXPECT_EQ(page.renderingPosition_andPage(c.position, c.page, canvas), c.result);
  const QString expected = QString(c.calls).isEmpty() ? "[ ]" : QString("[ %1 ]").arg(c.calls);
  EXPECT_EQ(canvas.calls.join(' ').toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(LayoutAttributesTest, TextTakesFontColourAndTypingAttributesHeaderItsOwn) {
  const NSString text("a");
  const std::shared_ptr<NSFont> font = NSFont::systemFontOfSize(17);
  const std::shared_ptr<NSColor> red = NSColor::colorWithCalibratedRed_green_blue_alpha(1, 0, 0, 1);
  const std::shared_ptr<NSColor> blue =
      NSColor::colorWithCalibratedRed_green_blue_alpha(0, 0, 1, 1);
  NSMutableDictionary typing;
  typing.setObject_forKey(*blue, NSForegroundColorAttributeName);
  typing.setObject_forKey(NSNumber::numberWithInt(1), NSUnderlineStyleAttributeName);
  TextRenderImage page;
  page.setSize(NSMakeSize(100, 60));
  page.setFont(font.get());
  page.setFgColor(red.get());
  page.setAttributes(&typing);
  page.setText(&text);
  page.setNomble(1);
  RecordingCanvas canvas;
  page.renderingPosition_andPage(0, 1, canvas);
  ASSERT_EQ(canvas.drawn.size(), 2u);

  const NSDictionary& header = canvas.drawn[0];
  EXPECT_EQ(header.objectForKey<NSFont>(NSFontAttributeName)->fontName(), NSString("Arial"));
  EXPECT_EQ(header.objectForKey<NSFont>(NSFontAttributeName)->pointSize(), 10.0f);
  EXPECT_EQ(*header.objectForKey<NSColor>(NSForegroundColorAttributeName), *red);
  EXPECT_EQ(header.objectForKey(NSUnderlineStyleAttributeName), nullptr);

  const NSDictionary& body = canvas.drawn[1];
  EXPECT_EQ(*body.objectForKey<NSFont>(NSFontAttributeName), *font);
  EXPECT_EQ(*body.objectForKey<NSColor>(NSForegroundColorAttributeName), *blue);  // laid over
  EXPECT_EQ(body.objectForKey<NSNumber>(NSUnderlineStyleAttributeName)->intValue(), 1);
}

// Any font on any page: a run from position 0 ends, each page moving on by at least one.
TEST(LayoutProgressTest, RunsEndWhateverTheFontAndPage) {
  const NSString text(u"W\r\n\nab\rW\n\rTTWW i\n");
  for (const float height : {1.0f, 12.0f, 22.0f, 40.0f}) {
    for (const float width : {1.0f, 28.0f, 60.0f}) {
      for (const int nomble : {0, 1}) {
        TextRenderImage page;
        page.setSize(NSMakeSize(width, height));
        page.setText(&text);
        page.setNomble(nomble);
        page.setSpacing(2);
        std::int32_t position = 0;
        int pages = 0;
        while (position != -1 && pages <= static_cast<int>(text.length())) {
          RecordingCanvas canvas;
          const std::int32_t next = page.renderingPosition_andPage(position, ++pages, canvas);
          ASSERT_TRUE(next == -1 || next > position) << width << "x" << height;
          position = next;
        }
        EXPECT_EQ(position, -1) << width << "x" << height;
      }
    }
  }
}

}  // namespace
