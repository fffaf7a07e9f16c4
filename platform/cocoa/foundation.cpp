#include "foundation.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdarg>
#include <memory>

#include "file_write.h"
#include "regular_file.h"

namespace {

// Strings of one code unit, made once and shared: text is measured and drawn one at a time.
const QString& SingleUnit(char16_t unit) {
  static std::array<std::unique_ptr<std::array<QString, 256>>, 256> blocks;
  auto& block = blocks[unit >> 8];
  if (!block) block = std::make_unique<std::array<QString, 256>>();
  QString& single = (*block)[unit & 0xff];
  if (single.isNull()) single = QString(QChar(unit));
  return single;
}

}  // namespace

NSString NSString::stringWithFormat(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const QString text = QString::vasprintf(format, arguments);
  va_end(arguments);
  return NSString(text);
}

NSString NSString::substringWithRange(NSRange range) const {
  const NSUInteger size = length();
  if (range.location >= size) return NSString();
  const NSUInteger count = std::min(range.length, size - range.location);
  if (count == 1) return NSString(SingleUnit(characterAtIndex(range.location)));
  return NSString(string_.mid(static_cast<qsizetype>(range.location),
                              static_cast<qsizetype>(count)));
}

NSComparisonResult NSString::compare(const NSString& other) const {
  const int order = string_.compare(other.string_);
  return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}

std::shared_ptr<NSData> NSData::dataWithContentsOfFile(const NSString& path) {
  QFile file;
  if (!pw::OpenRegularFile(path.qString(), file)) return nullptr;
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return nullptr;
  return std::make_shared<NSData>(std::move(bytes));
}

bool NSData::writeToFile_atomically(const NSString& path, bool atomically) const {
  return pw::WriteWholeFile(QFile::encodeName(path.qString()).toStdString(), bytes(), length(),
                            atomically) == 0;
}
