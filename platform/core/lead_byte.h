// The lead-byte rule of code page 932 (Shift-JIS with the Windows additions), the Windows
// editions' system code page.
#pragma once

namespace pw::cp932 {

// Lead bytes of a two-byte character: 0x81-0x9F and 0xE0-0xFC.
constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace pw::cp932
