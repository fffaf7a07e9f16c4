/*
 * Looks one character up in a font's big-endian character map. CmapGlyphIndex scans the subtable
 * records, keeps the first Unicode subtable of each format, and passes the character to Format12
 * or else Format4. Both read through Table, so a cut-off table yields zeros.
 */
#include "qt/font_cmap.h"

#include <QtEndian>

namespace pw {
namespace {

// Big-endian reads that give 0 past the end of the table.
class Table {
 public:
  explicit Table(const QByteArray& bytes) : bytes_(bytes) {}
  std::uint32_t U16(std::int64_t at) const {
    if (at < 0 || at + 2 > bytes_.size()) return 0;
    return qFromBigEndian<quint16>(bytes_.constData() + at);
  }
  std::uint32_t U32(std::int64_t at) const {
    if (at < 0 || at + 4 > bytes_.size()) return 0;
    return qFromBigEndian<quint32>(bytes_.constData() + at);
  }

 private:
  // Held by reference, so the byte array must outlive the Table.
  const QByteArray& bytes_;
};

std::uint32_t Format4(const Table& t, std::int64_t at, char32_t c) {
  if (c > 0xFFFF) return 0;
  const std::int64_t segments = t.U16(at + 6) / 2;
  const std::int64_t ends = at + 14, starts = ends + 2 * segments + 2;
  const std::int64_t deltas = starts + 2 * segments, offsets = deltas + 2 * segments;
  for (std::int64_t s = 0; s < segments; ++s) {
    // Segments come in order of their ends: the first end not below c decides, and a start above c
    // means a gap.
    if (c > t.U16(ends + 2 * s)) continue;
    const std::uint32_t start = t.U16(starts + 2 * s);
    if (c < start) return 0;
    const std::uint32_t delta = t.U16(deltas + 2 * s), offset = t.U16(offsets + 2 * s);
    // The sum wraps at 16 bits: 0x41 with delta 0xFFE3 gives glyph 0x24.
    if (offset == 0) return (c + delta) & 0xFFFF;
    // The offset counts bytes from its own word in the offsets array, not from the subtable's
    // start.
    const std::uint32_t glyph = t.U16(offsets + 2 * s + offset + 2 * (c - start));
    return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
  }
  return 0;
}

std::uint32_t Format12(const Table& t, std::int64_t at, char32_t c) {
  const std::int64_t groups = t.U32(at + 12);
  for (std::int64_t g = 0; g < groups; ++g) {
    const std::int64_t group = at + 16 + 12 * g;
    const std::uint32_t first = t.U32(group), last = t.U32(group + 4);
    if (c >= first && c <= last) return t.U32(group + 8) + (c - first);
  }
  return 0;
}

}  // namespace

std::uint32_t CmapGlyphIndex(const QByteArray& cmap, char32_t codePoint) {
  const Table t(cmap);
  const std::int64_t count = t.U16(2);
  std::int64_t basic = -1, full = -1;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::uint32_t platform = t.U16(4 + 8 * i), encoding = t.U16(6 + 8 * i);
    const std::int64_t at = t.U32(8 + 8 * i);
    const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!unicode) continue;
    const std::uint32_t format = t.U16(at);
    if (format == 4 && basic < 0) basic = at;
    if (format == 12 && full < 0) full = at;
  }
  // Format 12 wins outright: a character it lacks gives 0, with no second try in format 4.
  if (full >= 0) return Format12(t, full, codePoint);
  if (basic >= 0) return Format4(t, basic, codePoint);
  return 0;
}

}  // namespace pw
