// Code page 932 (Shift-JIS with the Windows additions), the Windows editions' system code page.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace pw::cp932 {

// Lead bytes of a two-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// One character of one or two bytes as the UTF-16 text that draws it. A byte sequence
// with no mapping draws as U+30FB, the code page's default character.
QString CharToUnicode(std::string_view character);

// Whole texts, for the editor widget: bytes to text and text to bytes. A character with
// no mapping in code page 932 becomes "?".
QString ToUnicode(std::string_view bytes);
std::string FromUnicode(const QString& text);

}  // namespace pw::cp932
