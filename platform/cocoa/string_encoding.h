// Text encodings: the fixed list of encodings the system decodes, their display names, and
// decoding bytes in one of them (glibc iconv; Mac OS Japanese by Apple's table through Poco).
// These are NSString's class methods and its initializer from data, kept beside the string
// class as functions.
#pragma once

#include <memory>

#include "cocoa/foundation.h"

using NSStringEncoding = NSUInteger;

enum : NSStringEncoding {
  NSASCIIStringEncoding = 1,
  NSJapaneseEUCStringEncoding = 3,
  NSUTF8StringEncoding = 4,
  NSISOLatin1StringEncoding = 5,
  NSShiftJISStringEncoding = 8,
  NSISOLatin2StringEncoding = 9,
  NSUnicodeStringEncoding = 10,
  NSWindowsCP1251StringEncoding = 11,
  NSWindowsCP1252StringEncoding = 12,
  NSWindowsCP1253StringEncoding = 13,
  NSWindowsCP1254StringEncoding = 14,
  NSWindowsCP1250StringEncoding = 15,
  NSISO2022JPStringEncoding = 21,
  NSMacOSRomanStringEncoding = 30,
  NSUTF16BigEndianStringEncoding = 0x90000100,
  NSUTF16LittleEndianStringEncoding = 0x94000100,
  NSUTF32StringEncoding = 0x8c000100,
};
// Mac OS Japanese, as the system numbers it.
constexpr NSStringEncoding kMacJapaneseStringEncoding = 0x80000001;

// availableStringEncodings: the encodings that can be decoded, ended by 0, always in the same
// order.
const NSStringEncoding* NSString_availableStringEncodings();
// localizedNameOfStringEncoding: the encoding's display name; empty for one not listed.
NSString NSString_localizedNameOfStringEncoding(NSStringEncoding encoding);
// initWithData:encoding: the text of the bytes in the encoding; nil when they are not valid
// in it (also a sequence cut off at the end) or the encoding is not listed. A byte-order mark
// is taken by the UTF-16 and UTF-32 encodings and read as text by the others.
std::shared_ptr<NSString> NSString_initWithData_encoding(const NSData& data,
                                                         NSStringEncoding encoding);
