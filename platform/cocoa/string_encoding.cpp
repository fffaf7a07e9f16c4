#include "cocoa/string_encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <optional>

#include "cocoa/qt/mac_japanese.h"
#include "cocoa/qt/qt_access.h"

using pw::cocoa::detail::DecodeMacJapanese;

namespace {

struct Encoding {
  NSStringEncoding number;
  const char* name;   // display name
  const char* iconv;  // the name glibc iconv decodes it by; none: decoded by its own table
};

constexpr std::array kEncodings = {
    Encoding{NSUTF8StringEncoding, "Unicode (UTF-8)", "UTF-8"},
    Encoding{kMacJapaneseStringEncoding, "Japanese (Mac OS)", nullptr},
    Encoding{NSShiftJISStringEncoding, "Japanese (Windows, DOS)", "CP932"},
    Encoding{NSJapaneseEUCStringEncoding, "Japanese (EUC)", "EUC-JP"},
    Encoding{NSISO2022JPStringEncoding, "Japanese (ISO 2022-JP)", "ISO-2022-JP"},
    Encoding{NSUnicodeStringEncoding, "Unicode (UTF-16)", "UTF-16"},
    Encoding{NSUTF16BigEndianStringEncoding, "Unicode (UTF-16BE)", "UTF-16BE"},
    Encoding{NSUTF16LittleEndianStringEncoding, "Unicode (UTF-16LE)", "UTF-16LE"},
    Encoding{NSUTF32StringEncoding, "Unicode (UTF-32)", "UTF-32"},
    Encoding{NSASCIIStringEncoding, "Western (ASCII)", "ASCII"},
    Encoding{NSMacOSRomanStringEncoding, "Western (Mac OS Roman)", "MACINTOSH"},
    Encoding{NSISOLatin1StringEncoding, "Western (ISO Latin 1)", "ISO-8859-1"},
    Encoding{NSWindowsCP1252StringEncoding, "Western (Windows Latin 1)", "CP1252"},
    Encoding{NSISOLatin2StringEncoding, "Central European (ISO Latin 2)", "ISO-8859-2"},
    Encoding{NSWindowsCP1250StringEncoding, "Central European (Windows Latin 2)", "CP1250"},
    Encoding{NSWindowsCP1251StringEncoding, "Cyrillic (Windows)", "CP1251"},
    Encoding{NSWindowsCP1253StringEncoding, "Greek (Windows)", "CP1253"},
    Encoding{NSWindowsCP1254StringEncoding, "Turkish (Windows)", "CP1254"},
};

// The UTF-16 and UTF-32 encodings take a byte-order mark and are big-endian without one:
// the bytes after the mark, and the iconv name of their byte order.
const char* ByteOrder(const Encoding& encoding, const NSData& data, std::size_t& skip) {
  const unsigned char* b = data.bytes();
  const std::size_t n = data.length();
  skip = 0;
  if (encoding.number == NSUnicodeStringEncoding) {
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) return skip = 2, "UTF-16LE";
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) return skip = 2, "UTF-16BE";
    return "UTF-16BE";
  }
  if (encoding.number == NSUTF32StringEncoding) {
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0)
      return skip = 4, "UTF-32LE";
    if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF)
      return skip = 4, "UTF-32BE";
    return "UTF-32BE";
  }
  return encoding.iconv;
}

const Encoding* Find(NSStringEncoding number) {
  for (const Encoding& encoding : kEncodings)
    if (encoding.number == number) return &encoding;
  return nullptr;
}

}  // namespace

const NSStringEncoding* NSString_availableStringEncodings() {
  static const auto numbers = [] {
    std::array<NSStringEncoding, kEncodings.size() + 1> list{};
    for (std::size_t i = 0; i < kEncodings.size(); ++i) list[i] = kEncodings[i].number;
    return list;
  }();
  return numbers.data();
}

NSString NSString_localizedNameOfStringEncoding(NSStringEncoding number) {
  const Encoding* encoding = Find(number);
  return encoding ? NSString(encoding->name) : NSString();
}

namespace {

// The bytes after skip decoded by iconv from the encoding named from, straight into UTF-16 in
// the machine's byte order; nothing when they are not valid in it.
std::optional<QString> DecodeWithIconv(const NSData& data, std::size_t skip, const char* from) {
  iconv_t converter = iconv_open(Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-16LE" : "UTF-16BE", from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // iconv does not write through its input pointer.
  char* in = const_cast<char*>(reinterpret_cast<const char*>(data.bytes()) + skip);
  std::size_t left = data.length() - skip;
  // No encoding of the list gives more code units than it has bytes; the room grows should
  // one ever do, and the shift state a text left open (ISO 2022-JP) is ended at the close.
  QString text;
  text.resize(static_cast<qsizetype>(left) + 16);
  qsizetype used = 0;
  bool valid = true, closed = false;
  while (valid && !closed) {
    char* out = reinterpret_cast<char*>(text.data() + used);
    std::size_t room = static_cast<std::size_t>(text.size() - used) * 2;
    const bool closing = left == 0;
    const std::size_t done = closing ? iconv(converter, nullptr, nullptr, &out, &room)
                                     : iconv(converter, &in, &left, &out, &room);
    used = (out - reinterpret_cast<char*>(text.data())) / 2;
    if (done != static_cast<std::size_t>(-1))
      closed = closing;
    else if (errno == E2BIG)
      text.resize(text.size() * 2);
    else
      valid = false;
  }
  iconv_close(converter);
  if (!valid) return std::nullopt;
  text.truncate(used);
  return text;
}

}  // namespace

std::shared_ptr<NSString> NSString_initWithData_encoding(const NSData& data,
                                                         NSStringEncoding number) {
  const Encoding* encoding = Find(number);
  if (!encoding) return nullptr;
  std::optional<QString> text;
  if (!encoding->iconv) {
    text = DecodeMacJapanese(reinterpret_cast<const char*>(data.bytes()),
                             static_cast<qsizetype>(data.length()));
  } else {
    std::size_t skip = 0;
    const char* from = ByteOrder(*encoding, data, skip);
    text = DecodeWithIconv(data, skip, from);
  }
  if (!text) return nullptr;
  return std::make_shared<NSString>(pw::cocoa::NSStringFrom(*std::move(text)));
}
