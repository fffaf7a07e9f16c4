// Text to whole number on arbitrary text: the two variants agree, and a plain decimal number
// within the 32-bit range reads as its value.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vcl/sysutils.h"

namespace {

// Blanks, an optional sign and decimal digits, nothing else, within the 32-bit range.
bool PlainDecimal(std::string_view text, int* value) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return false;
  const bool negative = text[i] == '-';
  if (text[i] == '+' || text[i] == '-') ++i;
  const std::string_view digits = text.substr(i);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  long long magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  const long long signedValue = negative ? -magnitude : magnitude;
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return false;
  *value = static_cast<int>(signedValue);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool converted = true;
  int value = 0;
  try {
    value = StrToInt(text);
  } catch (const EConvertError&) {
    converted = false;
  }
  if (converted) {
    if (StrToIntDef(text, 0) != value || StrToIntDef(text, 1) != value) std::abort();
  } else if (StrToIntDef(text, 0) != 0 || StrToIntDef(text, 1) != 1) {
    std::abort();
  }
  int decimal = 0;
  if (PlainDecimal(text, &decimal) && (!converted || value != decimal)) std::abort();
  return 0;
}
