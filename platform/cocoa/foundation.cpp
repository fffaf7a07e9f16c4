/*
 * Implements strings and bytes as thin value wrappers over QString and QByteArray. Text goes in
 * through NSStringFrom and comes back out through QStringOf, so the methods work on Qt's own
 * strings and wrap the result again. File paths pass through QFile::encodeName before the shared
 * whole-file read and write helpers take them.
 */
#include "cocoa/foundation.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdarg>
#include <memory>

#include "cocoa/qt/qt_access.h"
#include "core/file_read.h"
#include "core/file_write.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QStringOf;

namespace {

// Strings of one code unit, made once and shared: text is measured and drawn one at a time.
const NSString& SingleUnit(char16_t unit) {
  static std::array<std::unique_ptr<std::array<NSString, 256>>, 256> blocks;
  auto& block = blocks[unit >> 8];
  if (!block) block = std::make_unique<std::array<NSString, 256>>();
  NSString& single = (*block)[unit & 0xff];
  // A made string has length 1, so length 0 marks a slot not filled yet.
  if (single.length() == 0) single = NSStringFrom(QString(QChar(unit)));
  return single;
}

}  // namespace

// A null pointer gives an empty string, as QString::fromUtf8 takes it.
NSString::NSString(const char* utf8) : NSString(NSStringFrom(QString::fromUtf8(utf8))) {}

NSString::NSString(const char16_t* utf16) : NSString(NSStringFrom(QString::fromUtf16(utf16))) {}

NSString NSString::stringWithFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  QString text = QString::vasprintf(format, arguments);
  va_end(arguments);
  return NSStringFrom(std::move(text));
}

NSUInteger NSString::length() const { return static_cast<NSUInteger>(QStringOf(*this).size()); }

unichar NSString::characterAtIndex(NSUInteger index) const {
  // The index must be below length(); QString::at does not extend or clamp.
  return QStringOf(*this).at(static_cast<qsizetype>(index)).unicode();
}

NSString NSString::substringWithRange(NSRange range) const {
  const NSUInteger size = length();
  // Must come before the subtraction below, which is unsigned and would wrap for a location past
  // the end.
  if (range.location >= size) return NSString();
  // Compares with what is left instead of adding location and length, which could overflow. For
  // size 5 and range {3, 10} this is min(10, 2) = 2.
  const NSUInteger count = std::min(range.length, size - range.location);
  if (count == 1) return SingleUnit(characterAtIndex(range.location));
  return NSStringFrom(
      QStringOf(*this).mid(static_cast<qsizetype>(range.location), static_cast<qsizetype>(count)));
}

NSString NSString::stringByAppendingString(const NSString& other) const {
  return NSStringFrom(QStringOf(*this) + QStringOf(other));
}

NSComparisonResult NSString::compare(const NSString& other) const {
  // QString compares code unit values with case, not by language: "Z" (90) comes before "a" (97).
  const int order = QStringOf(*this).compare(QStringOf(other));
  return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}

const char* NSString::UTF8String() const {
  if (!characters_) return "";
  // Converted on the first call and kept beside the shared characters, so the returned pointer
  // outlasts this call and copies reuse the bytes.
  if (characters_->utf8.isNull()) characters_->utf8 = characters_->text.toUtf8();
  return characters_->utf8.constData();
}

bool NSString::operator==(const NSString& other) const {
  return QStringOf(*this) == QStringOf(other);
}

// QByteArray copies the vector's bytes here, so the vector may change or go afterwards.
NSData::NSData(const std::vector<unsigned char>& bytes)
    : bytes_(std::make_shared<const Bytes>(Bytes{QByteArray(
          reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))})) {}

const unsigned char* NSData::bytes() const {
  return reinterpret_cast<const unsigned char*>(bytes_->bytes.constData());
}

NSUInteger NSData::length() const { return static_cast<NSUInteger>(bytes_->bytes.size()); }

std::shared_ptr<NSData> NSData::dataWithContentsOfFile(const NSString& path) {
  // No lock is taken: a file another program holds locked is read as it is.
  pw::WholeFileOf<QByteArray> file = pw::ReadWholeFile<QByteArray>(
      QFile::encodeName(QStringOf(path)).toStdString(), pw::ReadLock::kNone);
  // Any read error becomes nil; an empty file read without error would still give an object, of
  // length 0.
  if (file.error != 0) return nullptr;
  return std::make_shared<NSData>(pw::cocoa::NSDataFrom(std::move(file.bytes)));
}

bool NSData::writeToFile_atomically(const NSString& path, bool atomically) const {
  return pw::WriteWholeFile(QFile::encodeName(QStringOf(path)).toStdString(), bytes(), length(),
                            atomically) == 0;
}
