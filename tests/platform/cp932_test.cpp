// Code page 932: lead bytes, one character to draw, whole texts for the editor.
#include <gtest/gtest.h>

#include "cp932.h"

namespace {

using namespace pw::cp932;

TEST(Cp932, LeadByteRanges) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
  }
}

TEST(Cp932, CharactersToUnicode) {
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"A", u"A"},          {"\\", u"\\"},          {"\xb1", u"\uFF71"},  // half-width katakana
      {"\x82\xa0", u"あ"},  {"\x87\x40", u"\u2460"},  // NEC additions: circled one
      {"\x81\x60", u"\uFF5E"},  // the Windows mapping of the wave dash
      {"\x82\x0a", u"\u30FB"},  // a lead byte with a line feed: no character, the default
      {"\x82", u"\u30FB"},      {"\r", u"\r"},
  };
  for (const auto& [bytes, unicode] : cases)
    EXPECT_EQ(CharToUnicode(bytes), QString::fromStdU16String(unicode)) << bytes;
}

TEST(Cp932, TextsRoundTrip) {
  const QString text = QString::fromUtf8("Put your text.\r\n日本語 ｶﾀｶﾅ ①～");
  const std::string bytes = FromUnicode(text);
  EXPECT_EQ(bytes.substr(0, 16), "Put your text.\r\n");
  EXPECT_EQ(ToUnicode(bytes), text);
  EXPECT_EQ(FromUnicode(QString::fromUtf8("a€b")), "a?b");  // no euro sign in the code page
  EXPECT_EQ(FromUnicode(QString::fromUtf8("a😀b")), "a?b");
}

}  // namespace
