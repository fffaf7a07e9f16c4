// Decodes arbitrary bytes in each encoding of the Mac edition's list. A text that decodes in
// UTF-8 must give back its bytes, one in ASCII must be as long as its bytes, and nothing may
// read outside the data.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "cocoa/qt/qt_access.h"
#include "cocoa/string_encoding.h"

using pw::cocoa::NSDataFrom;
using pw::cocoa::QBytesOf;
using pw::cocoa::QStringOf;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const NSStringEncoding* list = NSString_availableStringEncodings();
  std::size_t count = 0;
  while (list[count] != 0) ++count;
  if (count == 0) std::abort();
  const NSStringEncoding encoding = list[data[0] % count];
  const NSData bytes = NSDataFrom(
      QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
  const std::shared_ptr<NSString> text = NSString_initWithData_encoding(bytes, encoding);
  if (!text) return 0;
  if (encoding == NSUTF8StringEncoding && QStringOf(*text).toUtf8() != QBytesOf(bytes))
    std::abort();
  if (encoding == NSASCIIStringEncoding && text->length() != bytes.length()) std::abort();
  if (NSString_localizedNameOfStringEncoding(encoding).length() == 0) std::abort();
  return 0;
}
