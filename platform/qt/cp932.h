// Code page 932 (Shift-JIS with the Windows additions), the Windows editions' system code page.
// Both directions go through tables built once from iconv's answers, one look-up a character.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <string>
#include <string_view>

#include "core/lead_byte.h"

namespace pw::cp932 {

// One character of one or two bytes as the UTF-16 text that draws it. A byte sequence
// with no mapping draws as U+30FB, the code page's default character.
QString CharToUnicode(std::string_view character);

// Whole texts, for the widgets: bytes to text and text to bytes. A character with no
// mapping in code page 932 becomes "?".
QString ToUnicode(std::string_view bytes);
std::string FromUnicode(const QString& text);

// The multi-line editor's texts: as ToUnicode, with each CR LF, lone CR and lone LF made
// one "\n". A lead byte always takes the byte after it, so a trail byte is never a break.
QString ToUnicodeLines(std::string_view bytes);

// Bytes from a text given in pieces, as FromUnicode gives them for the pieces joined. With
// crLfBreaks, each CR LF, lone CR and lone LF of the bytes becomes CR LF, a lead byte taking
// the byte after it. capacity is what the bytes are expected to need at most.
class Encoder {
 public:
  explicit Encoder(bool crLfBreaks, std::size_t capacity = 0);
  void Append(QStringView text);
  // The bytes so far; the encoder is empty afterwards.
  std::string Take();

  struct Bytes;

 private:
  void Emit(const Bytes& bytes);
  void Put(unsigned char byte);
  void Flush();

  std::string out_;
  std::array<char, 16384> chunk_;
  std::size_t used_ = 0;
  bool crLfBreaks_;
  char16_t highSurrogate_ = 0;
  bool afterLeadByte_ = false;
  bool afterCr_ = false;
};

}  // namespace pw::cp932
