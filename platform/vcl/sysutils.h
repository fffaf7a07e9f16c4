// The run-time functions of the class library that the Windows editions call.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Strings of bytes in the system's code page (932).
using AnsiString = std::string;

// Days since 1899-12-30, local time; the fraction is the time of day.
using TDateTime = double;

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A file that cannot be created or written.
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// A picture that cannot be decoded, or a bitmap size that cannot be made.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// printf-style formatting into a string.
AnsiString Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

AnsiString IntToStr(int value);

// Optional leading blanks, an optional sign, then decimal digits within the signed 32-bit
// range, or hexadecimal digits after "$", "x", "X", "0x" or "0X" whose value fits in 32 bits
// (taken as signed). Anything else fails with EConvertError; the variant gives the default.
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int fallback);

enum TMbcsByteType { mbSingleByte, mbLeadByte, mbTrailByte };

// The byte type of the byte at the 1-based index, in the system's code page.
TMbcsByteType ByteType(std::string_view text, std::size_t index);

// The name the system's file calls take for a file name in the code page.
std::string SystemFileName(const AnsiString& fileName);

// The current local date and time.
TDateTime Now();
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second);

// The MS-DOS packed file date (date in the high 16 bits, time in the low, seconds in steps
// of two) of a local date-time; 0 outside the years 1980 to 2107.
std::int32_t DateTimeToFileDate(TDateTime value);

// Sets only the file's last-write time from a packed date; 0 on success, an error code else.
int FileSetDate(const AnsiString& fileName, std::int32_t fileDate);
