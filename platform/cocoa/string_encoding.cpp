#include "string_encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <vector>

namespace {

struct Encoding {
  NSStringEncoding number;
  const char* name;   // display name
  const char* iconv;  // the name glibc iconv decodes it by
};

// Mac OS Japanese is Shift-JIS with the Apple marks; glibc's SHIFT_JIS decodes its JIS X 0201
// and JIS X 0208 characters the same way, 0x5C as the yen sign.
constexpr std::array kEncodings = {
    Encoding{NSUTF8StringEncoding, "Unicode (UTF-8)", "UTF-8"},
    Encoding{kMacJapaneseStringEncoding, "Japanese (Mac OS)", "SHIFT_JIS"},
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
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0) return skip = 4, "UTF-32LE";
    if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF) return skip = 4, "UTF-32BE";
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

std::shared_ptr<NSString> NSString_initWithData_encoding(const NSData& data,
                                                         NSStringEncoding number) {
  const Encoding* encoding = Find(number);
  if (!encoding) return nullptr;
  std::size_t skip = 0;
  iconv_t converter = iconv_open("UTF-8", ByteOrder(*encoding, data, skip));
  if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
  std::vector<char> in(data.bytes() + skip, data.bytes() + data.length());
  char* from = in.data();
  std::size_t left = in.size();
  QByteArray utf8;
  std::array<char, 16384> buffer;
  bool valid = true;
  while (valid && left > 0) {
    char* to = buffer.data();
    std::size_t room = buffer.size();
    const std::size_t done = iconv(converter, &from, &left, &to, &room);
    utf8.append(buffer.data(), static_cast<qsizetype>(to - buffer.data()));
    if (done == static_cast<std::size_t>(-1) && errno != E2BIG) valid = false;
  }
  if (valid) {
    // Ends a shift state the text left open (ISO 2022-JP).
    char* to = buffer.data();
    std::size_t room = buffer.size();
    valid = iconv(converter, nullptr, nullptr, &to, &room) != static_cast<std::size_t>(-1);
    utf8.append(buffer.data(), static_cast<qsizetype>(to - buffer.data()));
  }
  iconv_close(converter);
  if (!valid) return nullptr;
  return std::make_shared<NSString>(QString::fromUtf8(utf8));
}
