// Rendered strings kept per font and colour, so that a page drawn one character at a time
// costs a blend per character rather than a text layout.
#pragma once

#include <QImage>
#include <string>
#include <unordered_map>
#include <vector>

#include "graphics.h"

namespace pw {

struct Glyph {
  int advance = 0;     // whole pixels
  int left = 0;        // where the ink's top-left lies from the cell's top-left
  int top = 0;
  QImage ink;          // premultiplied ARGB in the font's colour; empty when there is no ink
};

class GlyphCache {
 public:
  static GlyphCache& Instance();
  const Glyph& Get(const TFont& font, const std::string& text);

 private:
  struct FontEntry {
    TFont font;
    std::unordered_map<std::string, Glyph> glyphs;
  };
  static Glyph Render(const TFont& font, const std::string& text);
  std::vector<FontEntry> fonts_;
  std::size_t last_ = 0;
  std::size_t count_ = 0;
  std::string lastText_;
  const Glyph* lastGlyph_ = nullptr;  // stays valid: map nodes do not move
};

// Source-over blend of a glyph's ink with the cell's top-left at (x, y), cut at the edges;
// the target holds 32-bit pixels.
void BlendGlyph(QImage& target, int x, int y, const Glyph& glyph);

}  // namespace pw
