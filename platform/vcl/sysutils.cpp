/*
 * Turns numbers into text and back, classifies code-page bytes, and packs date-times into file
 * dates that can be set on a file. Strict number parsing sits in one helper; the two public
 * parsers differ only in how they answer its failure. Date-times count days of wall-clock time, so
 * arithmetic on them uses UTC calls, and the real time zone enters only where the clock is read
 * and where a file's time is set.
 */
#include "vcl/sysutils.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <limits>

#include <QFile>

#include "qt/cp932.h"

AnsiString Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // The measuring pass uses up its argument list, so it gets a copy and the writing pass still has
  // args.
  va_copy(copy, args);
  const int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  AnsiString result(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(result.data(), result.size() + 1, format, args);
  va_end(args);
  return result;
}

AnsiString IntToStr(int value) { return std::to_string(value); }

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool TryStrToInt(std::string_view s, int* out) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == s.size()) return false;
  std::uint64_t value = 0;
  // The check after each digit keeps value at or below the limit, so the next step cannot overflow
  // 64 bits. Only a negative decimal may reach 2147483648.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
  for (; i < s.size(); ++i) {
    const int d = hex ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (d < 0) return false;
    value = value * (hex ? 16 : 10) + static_cast<unsigned>(d);
    if (value > limit) return false;
  }
  auto bits = static_cast<std::uint32_t>(value);
  // Unsigned negation wraps: "-2147483648" leaves 0x80000000, the lowest int, and "-$FFFFFFFF"
  // gives 1.
  if (negative) bits = 0u - bits;
  *out = static_cast<int>(bits);
  return true;
}

}  // namespace

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, &value))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

int StrToIntDef(std::string_view text, int fallback) {
  int value = 0;
  return TryStrToInt(text, &value) ? value : fallback;
}

// A trail byte can have a value that is also a lead byte's, so the scan has to start at the first
// byte. For the bytes 0x83 0x83, index 1 gives mbLeadByte and index 2 mbTrailByte.
TMbcsByteType ByteType(std::string_view text, std::size_t index) {
  TMbcsByteType type = mbSingleByte;
  for (std::size_t i = 0; i < index && i < text.size(); ++i) {
    if (type == mbLeadByte)
      type = mbTrailByte;
    else
      type = pw::cp932::IsLeadByte(static_cast<unsigned char>(text[i])) ? mbLeadByte : mbSingleByte;
  }
  return type;
}

std::string SystemFileName(const AnsiString& fileName) {
  return QFile::encodeName(pw::cp932::ToUnicode(fileName)).toStdString();
}

namespace {

constexpr double kUnixEpochDays = 25569.0;  // 1970-01-01 as a date-time

std::tm LocalFields(TDateTime value) {
  // Half a millisecond is added before rounding down, so a time stored as 11.9999999 seconds reads
  // as 12, not 11.
  const double seconds = std::floor((value - kUnixEpochDays) * 86400.0 + 0.5e-3);
  // The fields are those of the wall clock the value stands for, so they are read in UTC.
  const auto t = static_cast<std::time_t>(seconds);
  std::tm fields{};
  gmtime_r(&t, &fields);
  return fields;
}

}  // namespace

TDateTime Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  const double wallSeconds = static_cast<double>(now.tv_sec + local.tm_gmtoff) + now.tv_nsec / 1e9;
  return kUnixEpochDays + wallSeconds / 86400.0;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // timegm applies no time zone and carries fields beyond their range. Noon on 2 January 1970
  // gives 129600 seconds, hence 25570.5.
  const std::time_t wall = timegm(&fields);
  return kUnixEpochDays + static_cast<double>(wall) / 86400.0;
}

std::int32_t DateTimeToFileDate(TDateTime value) {
  if (!std::isfinite(value)) return 0;
  const std::tm f = LocalFields(value);
  const int year = f.tm_year + 1900;
  if (year < 1980 || year > 2107) return 0;
  // 2000-01-02 03:04:06 packs to date 0x2822 and time 0x1883, together 0x28221883. From 2044 on
  // the top bit is set and the result is negative.
  const std::uint32_t date = static_cast<std::uint32_t>(year - 1980) << 9 |
                             static_cast<std::uint32_t>(f.tm_mon + 1) << 5 |
                             static_cast<std::uint32_t>(f.tm_mday);
  const std::uint32_t time = static_cast<std::uint32_t>(f.tm_hour) << 11 |
                             static_cast<std::uint32_t>(f.tm_min) << 5 |
                             static_cast<std::uint32_t>(f.tm_sec / 2);
  return static_cast<std::int32_t>(date << 16 | time);
}

int FileSetDate(const AnsiString& fileName, std::int32_t fileDate) {
  const auto packed = static_cast<std::uint32_t>(fileDate);
  const unsigned date = packed >> 16, time = packed & 0xFFFF;
  std::tm local{};
  local.tm_year = static_cast<int>(date >> 9) + 80;
  local.tm_mon = static_cast<int>((date >> 5) & 15) - 1;
  local.tm_mday = static_cast<int>(date & 31);
  local.tm_hour = static_cast<int>(time >> 11);
  local.tm_min = static_cast<int>((time >> 5) & 63);
  local.tm_sec = static_cast<int>(time & 31) * 2;
  // -1 leaves it to mktime to find out whether daylight saving time applied on that date.
  local.tm_isdst = -1;
  // A packed 0, which DateTimeToFileDate gives for dates it cannot hold, has month 0 and ends
  // here.
  if (local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 || local.tm_hour > 23 ||
      local.tm_min > 59 || local.tm_sec > 59)
    return EINVAL;
  const std::time_t t = mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return EINVAL;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;  // the access time stays
  times[1].tv_sec = t;
  times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, SystemFileName(fileName).c_str(), times, 0) == 0 ? 0 : errno;
}
