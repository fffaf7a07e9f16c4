/*
 * Converts between code page 932 bytes and UTF-16 through iconv. Decoding looks each character up
 * in a 65536-entry table filled on first use, while encoding runs iconv character by character on
 * a handle opened for the call.
 */
#include "cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <vector>

namespace pw::cp932 {
namespace {

constexpr char16_t kDefaultChar = 0x30FB;

// Converts with one iconv handle; returns false when the input has no mapping.
bool Convert(iconv_t cd, const char* in, std::size_t inSize, std::string* out) {
  // Puts the handle back in its initial state, so that a conversion that failed earlier cannot
  // affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  out->clear();
  char buffer[256];
  auto* inPtr = const_cast<char*>(in);
  while (inSize > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t r = iconv(cd, &inPtr, &inSize, &outPtr, &outLeft);
    out->append(buffer, outPtr);
    // E2BIG only means the buffer is full: its bytes are already appended and inPtr has moved on,
    // so the loop continues with the rest.
    if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
  }
  return true;
}

// Every one- and two-byte character of the code page, converted once.
class Table {
 public:
  // Slots that fill leaves alone, such as lone lead bytes and unmapped pairs, keep the default
  // character.
  Table() : chars_(65536, kDefaultChar) {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    std::string out;
    auto fill = [&](unsigned code, const char* bytes, std::size_t n) {
      // Only a result of exactly one UTF-16 unit is stored, low byte first: FB 30 gives 0x30FB.
      if (Convert(cd, bytes, n, &out) && out.size() == 2)
        chars_[code] = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                             static_cast<unsigned char>(out[1]) << 8);
    };
    for (unsigned b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      if (!IsLeadByte(static_cast<unsigned char>(b))) fill(b, &c, 1);
    }
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
      for (unsigned trail = 0; trail < 256; ++trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        // The pair 0x83 0x41 lands at index 0x8341, clear of the single bytes below 0x100.
        fill(lead << 8 | trail, pair, 2);
      }
    }
    iconv_close(cd);
  }
  char16_t operator[](unsigned code) const { return chars_[code]; }

 private:
  std::vector<char16_t> chars_;
};

const Table& CharTable() {
  static const Table table;
  return table;
}

}  // namespace

QString CharToUnicode(std::string_view character) {
  if (character.empty()) return {};
  const auto first = static_cast<unsigned char>(character[0]);
  unsigned code = first;
  if (character.size() >= 2) code = first << 8 | static_cast<unsigned char>(character[1]);
  else if (IsLeadByte(first)) return QString(QChar(kDefaultChar));
  return QString(QChar(CharTable()[code]));
}

QString ToUnicode(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  std::size_t i = 0;
  while (i < bytes.size()) {
    // A lead byte takes the next byte whatever it is; as the last byte it goes alone and becomes
    // the default character.
    const std::size_t n =
        IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
    text += CharToUnicode(bytes.substr(i, n));
    i += n;
  }
  return text;
}

std::string FromUnicode(const QString& text) {
  iconv_t cd = iconv_open("CP932", "UTF-16LE");
  std::string result;
  std::string out;
  result.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A high surrogate is converted together with the unit after it, so a failure yields one "?"
    // for both.
    qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const auto* units = reinterpret_cast<const char*>(text.constData() + i);
    if (Convert(cd, units, static_cast<std::size_t>(n) * 2, &out)) result += out;
    else result += '?';
    i += n - 1;
  }
  iconv_close(cd);
  return result;
}

}  // namespace pw::cp932
