// Text encodings: the list with its names, and decoding bytes in each encoding.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "cocoa/qt/qt_access.h"
#include "cocoa/string_encoding.h"

using pw::cocoa::NSDataFrom;
using pw::cocoa::QStringOf;

namespace {

// A null result means refusal: either the encoding is not listed or the bytes are not valid in it.
// A plain literal passed as bytes stops at its first zero byte, so input that holds zeros has to
// come as a QByteArray with its length given.
std::shared_ptr<NSString> Decode(const QByteArray& bytes, NSStringEncoding encoding) {
  return NSString_initWithData_encoding(NSDataFrom(bytes), encoding);
}

TEST(StringEncodingTest, ListEndsWithZeroHasNamesAndMacJapanese) {
  const NSStringEncoding* list = NSString_availableStringEncodings();
  std::set<NSStringEncoding> seen;
  // Zero ends the array, so no listed encoding can have that value. insert reports false for a
  // value already in the set, which is how a duplicate shows.
  for (; *list != 0; ++list) {
    EXPECT_TRUE(seen.insert(*list).second) << *list;
    EXPECT_GT(NSString_localizedNameOfStringEncoding(*list).length(), 0u) << *list;
  }
  EXPECT_TRUE(seen.count(kMacJapaneseStringEncoding));
  EXPECT_EQ(NSString_localizedNameOfStringEncoding(kMacJapaneseStringEncoding),
            NSString("Japanese (Mac OS)"));
  EXPECT_EQ(NSString_localizedNameOfStringEncoding(0x12345), NSString());
  // Compares the two pointers, not the values behind them: both calls have to return the same
  // array.
  EXPECT_EQ(NSString_availableStringEncodings(), NSString_availableStringEncodings());
}

// Every listed encoding decodes a text of its own, and refuses bytes that are not valid in it
// where it has such bytes.
TEST(StringEncodingTest, EachEncodingDecodes) {
  // Each row holds valid bytes, the UTF-16 text they stand for and, where there are any, bytes to
  // refuse. In the UTF-8 row E3 81 82 carries the bits 0011 000001 000010, which is U+3042, and
  // the invalid sample is the same character without its last byte. The text is a zero-terminated
  // pointer, so a row cannot expect a zero character.
  const struct {
    NSStringEncoding encoding;
    QByteArray bytes;
    const char16_t* text;
    QByteArray invalid;  // empty: every byte sequence is valid
  } cases[] = {
      {NSUTF8StringEncoding, "\xE3\x81\x82\r\nA", u"\u3042\r\nA", "\xE3\x81"},
      {kMacJapaneseStringEncoding, "\x82\xA0\x5C\x0D\x0A", u"\u3042\u00A5\r\n", "\x82\x20"},
      {NSShiftJISStringEncoding, "\x82\xA0\x5C\x87\x40", u"\u3042\\\u2460", "\x82\x20"},
      {NSJapaneseEUCStringEncoding, "\xA4\xA2x", u"\u3042x", "\xA4"},
      {NSISO2022JPStringEncoding, "\x1B$B$\"\x1B(Bx", u"\u3042x", "\x1B$B$"},
      {NSUnicodeStringEncoding, QByteArray("\xFF\xFE\x42\x30\x0A\x00", 6), u"\u3042\n",
       QByteArray("\x00", 1)},
      {NSUTF16BigEndianStringEncoding, QByteArray("\x30\x42\x00\x41", 4), u"\u3042A",
       QByteArray("\xD8\x00\x00\x41", 4)},
      {NSUTF16LittleEndianStringEncoding, QByteArray("\x42\x30\x41\x00", 4), u"\u3042A",
       QByteArray("\x41", 1)},
      {NSUTF32StringEncoding, QByteArray("\x00\x00\x30\x42", 4), u"\u3042",
       QByteArray("\x00\x11\x00\x00", 4)},
      {NSASCIIStringEncoding, "abc\r", u"abc\r", "ab\x80"},
      {NSMacOSRomanStringEncoding, "\x8A\xA5", u"\u00E4\u2022", {}},
      {NSISOLatin1StringEncoding, "\xE4\xFF", u"\u00E4\u00FF", {}},
      {NSWindowsCP1252StringEncoding, "\x80\xE4", u"\u20AC\u00E4", "\x81"},
      {NSISOLatin2StringEncoding, "\xB1\xE8", u"\u0105\u010D", {}},
      {NSWindowsCP1250StringEncoding, "\x8A\xB9", u"\u0160\u0105", "\x81"},
      {NSWindowsCP1251StringEncoding, "\xC0\xFF", u"\u0410\u044F", "\x98"},
      {NSWindowsCP1253StringEncoding, "\xC1\xF9", u"\u0391\u03C9", "\xAA"},
      {NSWindowsCP1254StringEncoding, "\xD0\xFE", u"\u011E\u015F", "\x81"},
  };
  // Collects the encodings that have a row, so that the loop at the end can find a listed one that
  // has none. Adding an encoding to the list therefore means adding a row here.
  std::set<NSStringEncoding> tested;
  for (const auto& c : cases) {
    tested.insert(c.encoding);
    const std::shared_ptr<NSString> text = Decode(c.bytes, c.encoding);
    // Stops the test at a null result, because the next line dereferences it.
    ASSERT_NE(text, nullptr) << c.encoding;
    EXPECT_EQ(*text, NSString(c.text)) << c.encoding;
    // No bytes at all are valid in each of these encodings and give an empty string, which is not
    // the null of a refusal.
    EXPECT_EQ(*Decode(QByteArray(), c.encoding), NSString("")) << c.encoding;
    if (!c.invalid.isEmpty()) {
      EXPECT_EQ(Decode(c.invalid, c.encoding), nullptr) << c.encoding;
    }
  }
  for (const NSStringEncoding* list = NSString_availableStringEncodings(); *list; ++list)
    EXPECT_TRUE(tested.count(*list)) << "untested " << *list;
}

// Mac OS Japanese by Apple's table: the single bytes Shift-JIS lacks, the yen sign at 0x5C,
// Apple's added rows, the control bytes as themselves, and what the table does not hold.
TEST(StringEncodingTest, MacJapaneseFollowsApplesTable) {
  using namespace std::string_literals;
  // Here the text is a string with its own length, since one row has a zero in the middle. In the
  // third row 0x4A lies ten cells after 0x40, just as U+246A lies ten after U+2460. The bytes 87
  // 40 give U+3230 here but U+2460 in the Shift-JIS row above, so the two tables cannot be
  // swapped.
  const struct {
    QByteArray bytes;
    std::optional<std::u16string> text;  // none: not valid
  } cases[] = {
      {"\x80\xA0\xFD\xFE\xFF", u"\\\u00A0\u00A9\u2122\u2026"s},
      {"\x5C\x7E", u"\u00A5~"s},
      {"\x85\x40\x85\x4A\x86\x40\x87\x40", u"\u2460\u246A\u339C\u3230"s},
      {"\xB1\x82\xA0\x88\x9F", u"\uFF71\u3042\u4E9C"s},
      {QByteArray("a\0\t\x1B\x7F\r\n", 7), u"a\0\t\u001B\u007F\r\n"s},
      {"\x82\x20", std::nullopt},  // no character with this second byte
      {"ab\x82", std::nullopt},    // cut off
      {"\xEF\x40", std::nullopt},  // no such row
      {"\x81\x7F", std::nullopt},  // no such cell
  };
  for (const auto& c : cases) {
    const std::shared_ptr<NSString> text = Decode(c.bytes, kMacJapaneseStringEncoding);
    // Hex keeps control bytes and halves of characters readable in a failure message.
    const std::string bytes = c.bytes.toHex(' ').toStdString();
    if (!c.text) {
      EXPECT_EQ(text, nullptr) << bytes;
      continue;
    }
    ASSERT_NE(text, nullptr) << bytes;
    EXPECT_EQ(QStringOf(*text), QString::fromStdU16String(*c.text)) << bytes;
  }
}

TEST(StringEncodingTest, AnEncodingNotListedDecodesNothing) {
  // The bytes are plain ASCII, so the null can come only from the unknown encoding.
  EXPECT_EQ(Decode("abc", 0x7777), nullptr);
}

TEST(StringEncodingTest, LongTextDecodesWhole) {
  // 100000 bytes make 50000 characters of two bytes each. A decoder that worked in pieces and
  // split one at an odd offset would lose a character or refuse the text.
  const QByteArray bytes = QByteArray("\x82\xA0", 2).repeated(50000);
  const std::shared_ptr<NSString> text = Decode(bytes, kMacJapaneseStringEncoding);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->length(), 50000u);
}

}  // namespace
