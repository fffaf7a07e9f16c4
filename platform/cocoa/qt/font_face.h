// Measured advances and rendered coverage masks of one Qt font, kept for the program's life,
// so that text drawn one character at a time costs a lookup and a blend per character.
// Used on the user-interface thread only, as all drawing is.
#pragma once

#include <QFont>
#include <QImage>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace cocoa_detail {

// Coverage of one character drawn with its pen at a whole pixel and the baseline on a row.
struct GlyphMask {
  int left = 0;    // first column, from the pen's column
  int top = 0;     // first row, from the baseline's row (negative: above it)
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width x height, 0..255
  // The coverage times the colour last drawn in (premultiplied), made again for another one.
  mutable quint32 paintedColor = 0;
  mutable std::vector<quint32> painted;
};

// Quarter-pixel steps at which a character's pen may start within a pixel.
constexpr int kPenPhases = 4;

class FontFace {
 public:
  // The face of a font (family, pixel size, weight, style, underline, strike-out).
  static FontFace& For(const QFont& font);
  // Lets go of every face's masks; they are rendered again when next drawn.
  static void DropGlyphs();

  const QFont& font() const { return font_; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float leading() const { return leading_; }
  // The line box of a line in this face: ascent + descent + leading.
  float lineHeight() const { return ascent_ + descent_ + leading_; }

  // The advance of one UTF-16 code unit drawn alone; CR and LF advance nothing.
  float advance(char16_t unit);
  // The coverage of one code unit drawn alone with its pen phase/kPenPhases right of a pixel.
  const GlyphMask& glyph(char16_t unit, int phase);

 private:
  explicit FontFace(const QFont& font);
  GlyphMask Render(char16_t unit, int phase) const;

  QFont font_;
  float ascent_, descent_, leading_;
  std::array<std::unique_ptr<std::array<float, 256>>, 256> advances_;
  // By code unit and pen phase, in blocks of 256 code units made when first needed.
  using GlyphBlock = std::array<std::unique_ptr<GlyphMask>, 256 * kPenPhases>;
  std::array<std::unique_ptr<GlyphBlock>, 256> glyphs_;
};

// Source-over blend of a colour through a mask into an image of premultiplied 32-bit pixels
// with alpha in the top byte; the colour is a pixel word of the image. The pen is at column x,
// the baseline on row y; the mask is cut at the image's edges.
void BlendMask(QImage& target, int x, int y, const GlyphMask& mask, quint32 color);

}  // namespace cocoa_detail
