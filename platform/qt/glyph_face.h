// One font at one pixel size, measured and drawn one character at a time through its glyphs,
// with no text layout between: every character, a control character as much as a letter, has
// the advance and the shape of the glyph it maps to.
// Used on the user-interface thread only, as all drawing is.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QRawFont>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "qt/glyph_cache.h"

namespace pw {

// Quarter-pixel steps at which a glyph's pen may start within a pixel.
constexpr int kPenPhases = 4;

class GlyphFace {
 public:
  // Sizes are held to this, so that one glyph's mask stays well inside the cache's budget.
  static constexpr qreal kMaxPixelSize = 2048;

  // Faces kept for the next call beside those callers hold.
  static constexpr std::size_t kKeptFaces = 4;

  // The face of a font (family, weight, style, underline, strike-out) at pixelSize pixels,
  // which may be fractional, held to 1 to kMaxPixelSize; the QFont's own size is not used.
  // Faces are shared: one asked for again is the same while a caller holds it or while it is
  // among the kKeptFaces asked for last. Beyond those the least recently asked for is let go,
  // and ends, with the Qt fonts it holds, when its last caller lets it go.
  static std::shared_ptr<GlyphFace> For(const QFont& font, qreal pixelSize);

  qreal pixelSize() const { return raw_.pixelSize(); }
  qreal ascent() const { return ascent_; }
  qreal descent() const { return descent_; }
  qreal leading() const { return leading_; }

  // The advance of one character drawn alone.
  qreal advance(char32_t character) { return glyph(character).advance; }
  // Its coverage, drawn alone with the pen phase/kPenPhases right of a pixel and the baseline
  // on a row, from the shared glyph cache; the reference holds until the next mask is asked for.
  const GlyphMask& mask(char32_t character, int phase);

 private:
  // A control character maps through the font's own table, to its missing glyph when the
  // table has none for it. Any other character the font lacks is drawn from the face that the
  // system's font fallback picks for it, or as the missing glyph when none has it.
  struct Glyph {
    const QRawFont* font = nullptr;  // none until the character is first asked for
    std::uint32_t index = 0;
    qreal advance = 0;
  };
  using Block = std::array<Glyph, 256>;

  GlyphFace(const QFont& font, qreal pixelSize, std::uint32_t id);
  const Glyph& glyph(char32_t character);
  Glyph Resolve(char32_t character);
  const QRawFont* FallbackFor(char32_t character, std::uint32_t* index);
  GlyphMask Render(const Glyph& glyph, int phase) const;

  QFont font_;
  QRawFont raw_;
  std::uint32_t id_;
  qreal ascent_, descent_, leading_;
  QByteArray cmap_;  // read when a control character is first asked for
  std::vector<std::unique_ptr<QRawFont>> fallbacks_;
  std::vector<std::unique_ptr<Block>> blocks_;  // by character / 256, made when first needed
};

}  // namespace pw
