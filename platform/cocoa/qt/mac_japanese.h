// Mac OS Japanese decoded by Apple's published mapping table, as Poco's Encodings library
// carries it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace pw::cocoa::detail {

// The text of the bytes; nothing when they are not valid Mac OS Japanese (also a two-byte
// character cut off at the end).
std::optional<QString> DecodeMacJapanese(const char* bytes, qsizetype length);

}  // namespace pw::cocoa::detail
