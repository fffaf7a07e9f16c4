// Code page 932 both ways on arbitrary bytes: bytes to text to bytes must settle after one
// round, and the same holds from text (the bytes read as UTF-16) to bytes and back.
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qt/cp932.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // Bytes to text: the text's own bytes decode to the same text again.
  const QString text = pw::cp932::ToUnicode(bytes);
  const std::string encoded = pw::cp932::FromUnicode(text);
  if (pw::cp932::ToUnicode(encoded) != text) std::abort();

  // Text to bytes: once encoded, a text encodes to the same bytes however often it goes round.
  const QString unicode =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(data), static_cast<qsizetype>(size / 2));
  const std::string once = pw::cp932::FromUnicode(unicode);
  if (pw::cp932::FromUnicode(pw::cp932::ToUnicode(once)) != once) std::abort();

  // One character at a time, as the page layout draws it.
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = pw::cp932::IsLeadByte(data[i]) && i + 1 < size ? 2 : 1;
    if (pw::cp932::CharToUnicode(bytes.substr(i, length)).isEmpty()) std::abort();
    i += length;
  }
  return 0;
}
