// A font's own mapping from characters to glyphs, read from its character map table.
#pragma once

#include <QByteArray>
#include <cstdint>

namespace pw {

// The glyph that the table ("cmap", as QRawFont::fontTable gives it) maps the code point to,
// from its Unicode subtable of format 4 (the basic plane) or 12 (all planes); 0, the
// missing glyph, when it maps none or the table cannot be read.
std::uint32_t CmapGlyphIndex(const QByteArray& cmap, char32_t codePoint);

}  // namespace pw
