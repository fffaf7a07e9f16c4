#include "qt/cp932.h"

#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace pw::cp932 {

// The bytes of one UTF-16 unit, and what the encoder must look at before it copies them.
struct Encoder::Bytes {
  enum Flags : unsigned char {
    kBreakRule = 1,     // a CR or an LF, or a lead byte left waiting for its trail
    kHighSurrogate = 2  // the bytes depend on the unit after it
  };
  unsigned char size;
  unsigned char flags;
  unsigned char byte[2];
};
// The encoder reads an entry as one little-endian word: size, flags, then the two bytes.
static_assert(sizeof(Encoder::Bytes) == 4 && std::endian::native == std::endian::little);

namespace {

constexpr char16_t kDefaultChar = 0x30FB;

// Converts one character with one iconv handle; false when it has no mapping.
bool Convert(iconv_t cd, const char* in, std::size_t inSize, std::string* out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[16];
  auto* inPtr = const_cast<char*>(in);
  char* outPtr = buffer;
  std::size_t outLeft = sizeof buffer;
  const std::size_t r = iconv(cd, &inPtr, &inSize, &outPtr, &outLeft);
  out->assign(buffer, outPtr);
  return r != static_cast<std::size_t>(-1);
}

// Every one- and two-byte character of the code page as the UTF-16 unit that draws it: a
// single byte at its own value, a pair at lead << 8 | trail.
std::vector<char16_t> BuildDecodeTable() {
  std::vector<char16_t> units(65536, kDefaultChar);
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  std::string out;
  auto fill = [&](unsigned code, const char* bytes, std::size_t n) {
    if (Convert(cd, bytes, n, &out) && out.size() == 2)
      units[code] = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                          static_cast<unsigned char>(out[1]) << 8);
  };
  for (unsigned b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    if (!IsLeadByte(static_cast<unsigned char>(b))) fill(b, &c, 1);
  }
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
    for (unsigned trail = 0; trail < 256; ++trail) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      fill(lead << 8 | trail, pair, 2);
    }
  }
  iconv_close(cd);
  return units;
}

const char16_t* DecodeUnits() {
  static const std::vector<char16_t> table = BuildDecodeTable();
  return table.data();
}

using Bytes = Encoder::Bytes;

// What a character with no mapping becomes.
constexpr Bytes kUnmapped{1, 0, {'?', 0}};

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// One character's bytes as iconv converts it alone.
Bytes Encode(iconv_t cd, const char* in, std::size_t size) {
  std::string out;
  if (!Convert(cd, in, size, &out) || out.size() > 2) return kUnmapped;
  const auto ordinary = [](unsigned char c) { return c != '\r' && c != '\n'; };
  Bytes b{static_cast<unsigned char>(out.size()), 0, {0, 0}};
  for (std::size_t i = 0; i < out.size(); ++i) b.byte[i] = static_cast<unsigned char>(out[i]);
  const bool plain =
      (b.size == 1 && ordinary(b.byte[0]) && !IsLeadByte(b.byte[0])) ||
      (b.size == 2 && IsLeadByte(b.byte[0])) ||
      (b.size == 2 && ordinary(b.byte[0]) && ordinary(b.byte[1]) && !IsLeadByte(b.byte[1]));
  if (!plain) b.flags = Bytes::kBreakRule;
  return b;
}

// Every unit of the basic plane as iconv converts it alone.
std::vector<Bytes> BuildEncodeTable() {
  std::vector<Bytes> bytes(65536);
  iconv_t cd = iconv_open("CP932", "UTF-16LE");
  for (unsigned unit = 0; unit < 65536; ++unit) {
    const char in[2] = {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    bytes[unit] = Encode(cd, in, 2);
    if (IsHighSurrogate(static_cast<char16_t>(unit))) bytes[unit].flags |= Bytes::kHighSurrogate;
  }
  iconv_close(cd);
  return bytes;
}

const Bytes* EncodeEntries() {
  static const std::vector<Bytes> table = BuildEncodeTable();
  return table.data();
}

// Surrogate pairs as iconv converts them, the 1024 pairs of a high surrogate asked for when the
// first of them is met; iconv drops some (the tag characters) rather than failing.
class PairTable {
 public:
  const Bytes& Get(char16_t high, char16_t low) {
    const unsigned row = high - 0xD800u;
    std::call_once(built_[row], [&] {
      rows_[row] = std::make_unique<std::array<Bytes, 1024>>();
      iconv_t cd = iconv_open("CP932", "UTF-16LE");
      for (unsigned l = 0; l < 1024; ++l) {
        const unsigned unit = 0xDC00 + l;
        const char in[4] = {static_cast<char>(high & 0xFF), static_cast<char>(high >> 8),
                            static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        (*rows_[row])[l] = Encode(cd, in, 4);
      }
      iconv_close(cd);
    });
    return (*rows_[row])[low - 0xDC00u];
  }

 private:
  std::array<std::once_flag, 1024> built_;
  std::array<std::unique_ptr<std::array<Bytes, 1024>>, 1024> rows_;
};

// A high surrogate takes the unit after it, whatever it is; it has a mapping only as a pair.
const Bytes& PairEntry(char16_t high, char16_t next) {
  static PairTable table;
  return next >= 0xDC00 && next <= 0xDFFF ? table.Get(high, next) : kUnmapped;
}

// A big output buffer about to be written from its start: asks the system for huge pages, so
// that filling it costs a handful of page faults rather than one every 4 KB.
void PrepareBigBuffer(void* data, std::size_t bytes) {
  constexpr std::size_t kHugePage = 2 << 20;
  if (bytes < 2 * kHugePage) return;
  const auto start = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
  const auto stop = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHugePage - 1);
  if (stop > start) ::madvise(reinterpret_cast<void*>(start), stop - start, MADV_HUGEPAGE);
}

// Bytes to UTF-16 in one pass into a buffer of one unit a byte, the most the text needs.
template <bool kLines>
QString Decode(std::string_view bytes) {
  const char16_t* units = DecodeUnits();
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  auto* out = reinterpret_cast<char16_t*>(text.data());
  PrepareBigBuffer(out, bytes.size() * sizeof(char16_t));
  char16_t* const begin = out;
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = in + bytes.size();
  while (in < end) {
    const unsigned char b = *in++;
    if (IsLeadByte(b)) {
      *out++ = in < end ? units[b << 8 | *in++] : kDefaultChar;
    } else if (kLines && (b == '\r' || b == '\n')) {
      *out++ = u'\n';
      if (b == '\r' && in < end && *in == '\n') ++in;
    } else {
      *out++ = units[b];
    }
  }
  text.resize(out - begin);
  return text;
}

}  // namespace

QString CharToUnicode(std::string_view character) {
  if (character.empty()) return {};
  const auto first = static_cast<unsigned char>(character[0]);
  unsigned code = first;
  if (character.size() >= 2)
    code = first << 8 | static_cast<unsigned char>(character[1]);
  else if (IsLeadByte(first))
    return QString(QChar(kDefaultChar));
  return QString(QChar(DecodeUnits()[code]));
}

QString ToUnicode(std::string_view bytes) { return Decode<false>(bytes); }
QString ToUnicodeLines(std::string_view bytes) { return Decode<true>(bytes); }

std::string FromUnicode(const QString& text) {
  Encoder encoder(false, static_cast<std::size_t>(text.size()) * 2);
  encoder.Append(text);
  return encoder.Take();
}

// ---- Encoder

Encoder::Encoder(bool crLfBreaks, std::size_t capacity) : crLfBreaks_(crLfBreaks) {
  out_.reserve(capacity);
  PrepareBigBuffer(out_.data(), out_.capacity());
}

void Encoder::Flush() {
  out_.append(chunk_.data(), used_);
  used_ = 0;
}

// One byte through the line-break rule: a lead byte's trail goes as it is, a CR or an LF
// becomes CR LF, and an LF right after a CR belongs to it.
void Encoder::Put(unsigned char byte) {
  const bool afterCr = afterCr_;
  afterCr_ = false;
  if (afterLeadByte_) {
    afterLeadByte_ = false;
  } else if (byte == '\n' && afterCr) {
    return;
  } else if (byte == '\r' || byte == '\n') {
    afterCr_ = byte == '\r';
    chunk_[used_++] = '\r';
    byte = '\n';
  } else {
    afterLeadByte_ = IsLeadByte(byte);
  }
  chunk_[used_++] = static_cast<char>(byte);
}

void Encoder::Emit(const Bytes& bytes) {
  if (used_ + 4 > chunk_.size()) Flush();
  if (!crLfBreaks_ || (!(bytes.flags & Bytes::kBreakRule) && !afterLeadByte_ && !afterCr_)) {
    chunk_[used_] = static_cast<char>(bytes.byte[0]);
    chunk_[used_ + 1] = static_cast<char>(bytes.byte[1]);
    used_ += bytes.size;
  } else {
    for (unsigned i = 0; i < bytes.size; ++i) Put(bytes.byte[i]);
  }
}

void Encoder::Append(QStringView text) {
  const Bytes* const entries = EncodeEntries();
  const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
  const auto* const end = in + text.size();
  // A high surrogate takes the unit after it, also across pieces.
  if (highSurrogate_ && in < end) {
    Emit(PairEntry(highSurrogate_, *in++));
    highSurrogate_ = 0;
  }
  while (in < end) {
    // Units whose bytes need no line-break handling go straight into the chunk; the loop
    // stops at the first that does, which goes through Emit, or when the chunk is full and
    // Emit makes room.
    char* out = chunk_.data() + used_;
    char* const full = chunk_.data() + chunk_.size() - 4;
    const unsigned stop =
        crLfBreaks_ ? Bytes::kHighSurrogate | Bytes::kBreakRule : Bytes::kHighSurrogate;
    if (!crLfBreaks_ || (!afterLeadByte_ && !afterCr_)) {
      // As many units as surely fit, two bytes at most each.
      const std::size_t room = out < full ? static_cast<std::size_t>(full - out) / 2 : 0;
      const char16_t* const last = in + std::min(room, static_cast<std::size_t>(end - in));
      while (in < last) {
        // One load for the entry, one store for its bytes.
        std::uint32_t entry;
        std::memcpy(&entry, &entries[*in], sizeof entry);
        if ((entry >> 8) & stop) break;
        const auto bytes = static_cast<std::uint16_t>(entry >> 16);
        std::memcpy(out, &bytes, sizeof bytes);
        out += entry & 0xFF;
        ++in;
      }
      used_ = static_cast<std::size_t>(out - chunk_.data());
    }
    if (in == end) break;
    const char16_t unit = *in++;
    if (!IsHighSurrogate(unit))
      Emit(entries[unit]);
    else if (in < end)
      Emit(PairEntry(unit, *in++));
    else
      highSurrogate_ = unit;
  }
}

std::string Encoder::Take() {
  if (highSurrogate_) Emit(kUnmapped);  // alone at the end: iconv finds it incomplete
  Flush();
  highSurrogate_ = 0;
  afterLeadByte_ = afterCr_ = false;
  return std::move(out_);
}

}  // namespace pw::cp932
