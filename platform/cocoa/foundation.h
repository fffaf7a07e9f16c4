// Foundation's value types, strings, numbers and data, as far as the Mac edition uses them.
// Selectors become method names with each inner colon turned into an underscore and the last
// one dropped: writeToFile:atomically: is writeToFile_atomically. Objects that may be nil are
// handed out as std::shared_ptr (a null one is nil); value-like objects are copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using NSUInteger = std::size_t;
using NSInteger = std::ptrdiff_t;
using unichar = char16_t;

// Geometry in single precision, as the page image holds its size.
struct NSPoint {
  float x = 0, y = 0;
};
struct NSSize {
  float width = 0, height = 0;
};
struct NSRect {
  NSPoint origin;
  NSSize size;
};
struct NSRange {
  NSUInteger location = 0, length = 0;
};

inline NSPoint NSMakePoint(float x, float y) { return {x, y}; }
inline NSSize NSMakeSize(float width, float height) { return {width, height}; }
inline NSRect NSMakeRect(float x, float y, float width, float height) {
  return {{x, y}, {width, height}};
}
inline NSRange NSMakeRange(NSUInteger location, NSUInteger length) { return {location, length}; }

namespace pw::cocoa {
struct QtAccess;  // the stand-in's own way to the toolkit objects behind its classes
}  // namespace pw::cocoa

enum NSComparisonResult { NSOrderedAscending = -1, NSOrderedSame = 0, NSOrderedDescending = 1 };

// A string of UTF-16 code units; copies share their characters.
class NSString {
 public:
  NSString() = default;
  NSString(const char* utf8);
  NSString(const char16_t* utf16);

  // printf-style formatting of the arguments (%d, %s with UTF-8, ...).
  static NSString stringWithFormat(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 1, 2)))
#endif
      ;

  NSUInteger length() const;
  unichar characterAtIndex(NSUInteger index) const;
  // The characters in the range, cut at the end of the string.
  NSString substringWithRange(NSRange range) const;
  NSString stringByAppendingString(const NSString& other) const;
  NSComparisonResult compare(const NSString& other) const;
  // The string in UTF-8, valid while the string lives.
  const char* UTF8String() const;

  bool operator==(const NSString& other) const;

 private:
  struct Characters;
  friend struct pw::cocoa::QtAccess;
  std::shared_ptr<Characters> characters_;  // none: the empty string
};

class NSNumber {
 public:
  static NSNumber numberWithFloat(float value) { return NSNumber(value); }
  static NSNumber numberWithInt(int value) { return NSNumber(value); }
  float floatValue() const { return static_cast<float>(value_); }
  int intValue() const { return static_cast<int>(value_); }
  bool operator==(const NSNumber&) const = default;

 private:
  explicit NSNumber(double value) : value_(value) {}
  double value_ = 0;
};

// Bytes that do not change; copies share them.
class NSData {
 public:
  explicit NSData(const std::vector<unsigned char>& bytes);
  // nil also for a folder, a device or a pipe, which are not read.
  static std::shared_ptr<NSData> dataWithContentsOfFile(const NSString& path);

  const unsigned char* bytes() const;
  NSUInteger length() const;

  // Atomically: the bytes go to a temporary file in the target's folder, which is renamed over
  // the path only once it is complete and synced to disk; on any failure (a full disk
  // included) the temporary file is removed and a file already at the path stays as it was.
  // Returns whether the whole file was written.
  bool writeToFile_atomically(const NSString& path, bool atomically) const;

 private:
  struct Bytes;
  friend struct pw::cocoa::QtAccess;
  explicit NSData(std::shared_ptr<const Bytes> bytes) : bytes_(std::move(bytes)) {}
  std::shared_ptr<const Bytes> bytes_;
};
