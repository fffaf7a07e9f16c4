#include "cocoa/qt/mac_japanese.h"

#include <Poco/MacJapaneseEncoding.h>
#include <Poco/TextConverter.h>
#include <Poco/UTF16Encoding.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

// Poco's MacJapaneseEncoding holds the rows of Apple's table and leaves out two things the
// table gives besides them: the control bytes 0x00-0x1F and 0x7F, which it maps to the same
// code points, and 0xFF, the ellipsis U+2026, which it lists with one of Apple's transcoding
// hints (a private-use mark that only tells Apple's own converter the way back). This
// encoding adds those and hands everything else to Poco's.
class MacJapaneseText : public Poco::TextEncoding {
 public:
  MacJapaneseText() {
    const CharacterMap& rows = table_.characterMap();
    for (int b = 0; b < 256; ++b) map_[b] = rows[b];
    for (int b = 0; b < 0x20; ++b) map_[b] = b;
    map_[0x7F] = 0x7F;
    map_[0xFF] = 0x2026;
  }

  const char* canonicalName() const override { return table_.canonicalName(); }
  bool isA(const std::string& name) const override { return table_.isA(name); }
  const CharacterMap& characterMap() const override { return map_; }
  int convert(const unsigned char* bytes) const override { return table_.convert(bytes); }
  int convert(int ch, unsigned char* bytes, int length) const override {
    return table_.convert(ch, bytes, length);
  }
  int queryConvert(const unsigned char* bytes, int length) const override {
    if (length >= 1 && map_[bytes[0]] >= 0) return map_[bytes[0]];
    return table_.queryConvert(bytes, length);
  }
  int sequenceLength(const unsigned char* bytes, int length) const override {
    if (length >= 1 && map_[bytes[0]] >= 0) return 1;
    return table_.sequenceLength(bytes, length);
  }

 private:
  Poco::MacJapaneseEncoding table_;
  CharacterMap map_;
};

}  // namespace

std::optional<QString> pw::cocoa::detail::DecodeMacJapanese(const char* bytes, qsizetype length) {
  static const MacJapaneseText macJapanese;
  static const Poco::UTF16Encoding utf16(Poco::UTF16Encoding::NATIVE_BYTE_ORDER);
  const Poco::TextEncoding::CharacterMap& map = macJapanese.characterMap();
  auto isLead = [&](qsizetype i) { return map[static_cast<unsigned char>(bytes[i])] == -2; };
  Poco::TextConverter converter(macJapanese, utf16);
  // Every byte gives at most one UTF-16 code unit; the whole room is taken at once, so the
  // buffer never grows by copying.
  std::string units;
  units.reserve(static_cast<std::size_t>(length) * 2);
  // The converter takes an int of bytes at a time; a part ends after a whole character, so
  // before the last of an odd run of lead bytes (any other byte ends a character).
  for (qsizetype done = 0; done < length;) {
    qsizetype end = std::min<qsizetype>(length, done + INT_MAX / 2);
    if (end < length) {
      qsizetype run = end;
      while (run > done && isLead(run - 1)) --run;
      if ((end - run) % 2 == 1) --end;
    }
    if (converter.convert(bytes + done, static_cast<int>(end - done), units) != 0)
      return std::nullopt;
    done = end;
  }
  return QString(reinterpret_cast<const QChar*>(units.data()),
                 static_cast<qsizetype>(units.size() / 2));
}
