// Code page 932: lead bytes, one character to draw, whole texts for the widgets and the editor,
// checked against iconv converting one character at a time.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <vector>

#include "qt/cp932.h"

namespace {

using namespace pw::cp932;

// ---- The reference: iconv asked about each character on its own.

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() { iconv_close(cd_); }
  // False when the character has no mapping.
  bool Convert(const char* in, std::size_t size, std::string* out) const {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out->clear();
    char buffer[256];
    auto* inPtr = const_cast<char*>(in);
    while (size > 0) {
      char* outPtr = buffer;
      std::size_t left = sizeof buffer;
      const std::size_t r = iconv(cd_, &inPtr, &size, &outPtr, &left);
      out->append(buffer, outPtr);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};

QString ReferenceChar(std::string_view character) {
  static const Iconv toUtf16("UTF-16LE", "CP932");
  std::string out;
  if (character.size() == 1 && IsLeadByte(static_cast<unsigned char>(character[0])))
    return QString(QChar(0x30FB));
  if (!toUtf16.Convert(character.data(), character.size(), &out) || out.size() != 2)
    return QString(QChar(0x30FB));
  return QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                             static_cast<unsigned char>(out[1]) << 8)));
}

QString ReferenceToUnicode(std::string_view bytes) {
  QString text;
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n =
        IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
    text += ReferenceChar(bytes.substr(i, n));
    i += n;
  }
  return text;
}

std::string ReferenceFromUnicode(const QString& text) {
  static const Iconv toCp932("CP932", "UTF-16LE");
  std::string result, out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const auto* units = reinterpret_cast<const char*>(text.constData() + i);
    result += toCp932.Convert(units, static_cast<std::size_t>(n) * 2, &out) ? out : "?";
    i += n - 1;
  }
  return result;
}

// Each CR LF, lone CR and lone LF replaced by lineBreak; a lead byte takes the byte after it.
std::string ReferenceLineBreaks(std::string_view bytes, std::string_view lineBreak) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < bytes.size()) {
      out += c;
      out += bytes[++i];
    } else if (c == '\r' || c == '\n') {
      out += lineBreak;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Bytes(std::initializer_list<unsigned> values) {
  std::string s;
  for (unsigned v : values) s += static_cast<char>(v);
  return s;
}

// ---- The tests

TEST(Cp932, LeadByteRanges) {
  for (int b = 0; b < 256; ++b) {
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(b)), lead) << b;
  }
}

TEST(Cp932, CharactersToUnicode) {
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"A", u"A"},
      {"\\", u"\\"},
      {"\xb1", u"\uFF71"},  // half-width katakana
      {"\x82\xa0", u"あ"},
      {"\x87\x40", u"\u2460"},  // NEC additions: circled one
      {"\x81\x60", u"\uFF5E"},  // the Windows mapping of the wave dash
      {"\x82\x0a", u"\u30FB"},  // a lead byte with a line feed: no character, the default
      {"\x82", u"\u30FB"},
      {"\r", u"\r"},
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

// Every pair of bytes, read as a text and as one character: two single bytes, a lead byte
// with its trail, or a pair with no mapping; every single byte, a lone lead byte among them.
TEST(Cp932, EveryBytePairDecodesAsIconvSaysCharacterByCharacter) {
  int wrong = 0;
  for (unsigned first = 0; first < 256; ++first) {
    const std::string one = Bytes({first});
    if (ToUnicode(one) != ReferenceToUnicode(one) || CharToUnicode(one) != ReferenceChar(one))
      ADD_FAILURE() << "byte " << first << (++wrong, "");
    for (unsigned second = 0; second < 256 && wrong < 10; ++second) {
      const std::string pair = Bytes({first, second});
      const QString expected = ReferenceToUnicode(pair);
      if (ToUnicode(pair) != expected) ADD_FAILURE() << first << " " << second << (++wrong, "");
      if (IsLeadByte(static_cast<unsigned char>(first)) && CharToUnicode(pair) != expected)
        ADD_FAILURE() << "character " << first << " " << second << (++wrong, "");
    }
  }
}

// Every unit of the basic plane alone, and each high surrogate before every low surrogate, a
// sample of other units and the end of the text.
TEST(Cp932, EveryBmpCodePointEncodesAsIconvSays) {
  int wrong = 0;
  for (unsigned unit = 0; unit < 0x10000 && wrong < 10; ++unit) {
    const QString text(QChar(static_cast<char16_t>(unit)));
    if (FromUnicode(text) != ReferenceFromUnicode(text)) ADD_FAILURE() << unit << (++wrong, "");
  }
  for (unsigned high = 0xD800; high < 0xDC00 && wrong < 10; ++high) {
    for (unsigned next = 0; next < 0x10000; next += (next >= 0xDC00 && next < 0xE000) ? 1 : 97) {
      const QString text = QString(QChar(static_cast<char16_t>(high))) +
                           QChar(static_cast<char16_t>(next)) + QChar(u'x');
      if (FromUnicode(text) != ReferenceFromUnicode(text))
        ADD_FAILURE() << high << " " << next << (++wrong, "");
    }
  }
}

// The editor's conversions against the two steps they replace, on every text of three
// characters from a set that holds each kind of byte the line-break rule meets, the encoded
// ones given in two pieces split at every place.
TEST(Cp932, EditorTextsAreTheConversionWithTheLineBreakRule) {
  const std::vector<std::string> bytes = {"a", "\r", "\n", "\x82", "\x82\xa0", "\xb1", "\x82\r"};
  for (const std::string& x : bytes)
    for (const std::string& y : bytes)
      for (const std::string& z : bytes) {
        const std::string in = x + y + z;
        EXPECT_EQ(ToUnicodeLines(in), ReferenceToUnicode(ReferenceLineBreaks(in, "\n")))
            << testing::PrintToString(in);
      }

  const std::u16string units = {u'a', u'\r', u'\n', u'あ', u'€', 0xD83D, 0xDE00, u'ｱ', 0x80};
  for (char16_t x : units)
    for (char16_t y : units)
      for (char16_t z : units) {
        const std::u16string in = {x, y, z};
        const QString text = QString::fromStdU16String(in);
        const std::string expected = ReferenceLineBreaks(ReferenceFromUnicode(text), "\r\n");
        for (qsizetype split = 0; split <= 3; ++split) {
          Encoder encoder(true);
          encoder.Append(QStringView(text).first(split));
          encoder.Append(QStringView(text).sliced(split));
          EXPECT_EQ(encoder.Take(), expected) << testing::PrintToString(in) << " at " << split;
        }
      }
}

// A long text, longer than any buffer inside the encoder, made of the same kinds of units in
// an irregular order and given in pieces of irregular sizes.
TEST(Cp932, LongEditorTextsInPiecesAreTheConversionWithTheLineBreakRule) {
  const std::u16string units = {u'a', u'\r', u'\n', u'あ', u'€', 0xD83D, 0xDE00, u'ｱ', u'漢'};
  std::u16string in;
  std::uint32_t seed = 1;
  auto next = [&] { return (seed = seed * 1103515245 + 12345) >> 16; };
  while (in.size() < 100000) in += units[next() % units.size()];
  const QString text = QString::fromStdU16String(in);
  for (bool crLfBreaks : {false, true}) {
    std::string expected = ReferenceFromUnicode(text);
    if (crLfBreaks) expected = ReferenceLineBreaks(expected, "\r\n");
    Encoder encoder(crLfBreaks);
    for (qsizetype at = 0; at < text.size();) {
      const qsizetype n = std::min<qsizetype>(next() % 5000, text.size() - at);
      encoder.Append(QStringView(text).sliced(at, n));
      at += n;
    }
    EXPECT_EQ(encoder.Take(), expected) << crLfBreaks;
  }
  EXPECT_EQ(ToUnicodeLines(FromUnicode(text)),
            ReferenceToUnicode(ReferenceLineBreaks(ReferenceFromUnicode(text), "\n")));
}

}  // namespace
