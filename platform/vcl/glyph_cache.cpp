/*
 * Renders each string once per font, keeps the image cropped to its ink, and blends such images
 * into 32-bit targets. Get tries its last answer, then the last font, then all fonts, and calls
 * Render on a miss. The one shared instance has no locking, so it belongs to one thread, and a
 * reference from Get holds only until a later call empties the maps.
 */
#include "glyph_cache.h"

#include <QFontMetrics>
#include <QPainter>

#include "cp932.h"
#include "ink_bounds.h"
#include "pixel_blend.h"

namespace pw {

namespace {
// Counts the glyphs of all fonts together, 65536 in all.
constexpr std::size_t kMaxGlyphs = 1 << 16;
}  // namespace

GlyphCache& GlyphCache::Instance() {
  static GlyphCache cache;
  return cache;
}

const Glyph& GlyphCache::Get(const TFont& font, const std::string& text) {
  // A character is measured, then drawn: the second lookup is the first one's.
  if (lastGlyph_ && lastText_ == text && fonts_[last_].font == font) return *lastGlyph_;
  // The size is tested first because last_ is 0 while there are no fonts yet.
  if (last_ >= fonts_.size() || !(fonts_[last_].font == font)) {
    last_ = fonts_.size();
    for (std::size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i].font == font) last_ = i;
    if (last_ == fonts_.size()) fonts_.push_back({font, {}});
  }
  auto& glyphs = fonts_[last_].glyphs;
  auto found = glyphs.find(text);
  if (found == glyphs.end()) {
    // Memory stays bounded however many fonts and characters a long session uses.
    if (++count_ > kMaxGlyphs) {
      // The font entries stay, so last_ remains a valid index; the glyph about to be added is the
      // 1 counted below.
      for (FontEntry& entry : fonts_) entry.glyphs.clear();
      count_ = 1;
    }
    found = glyphs.emplace(text, Render(font, text)).first;
  }
  lastText_ = text;
  lastGlyph_ = &found->second;
  return found->second;
}

Glyph GlyphCache::Render(const TFont& font, const std::string& text) {
  const QFont qfont = font.ToQFont();
  const QFontMetrics metrics(qfont);
  const QString unicode = cp932::ToUnicode(text);
  Glyph glyph;
  glyph.advance = metrics.horizontalAdvance(unicode);
  // Ink can reach outside its cell, as slanted letters do, so there is a margin on every side.
  const int pad = font.PixelHeight() + 2;
  QImage canvas(glyph.advance + 2 * pad, metrics.height() + 2 * pad,
                QImage::Format_ARGB32_Premultiplied);
  // The glyph then keeps its advance but has no ink, and BlendGlyph skips it.
  if (canvas.isNull()) return glyph;
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(qfont);
  painter.setPen(ColorToQColor(font.Color));
  painter.drawText(pad, pad + metrics.ascent(), unicode);
  painter.end();

  // Keep only the rows and columns that hold ink.
  const QRect ink = InkBounds(canvas);
  if (ink.isEmpty()) return glyph;
  glyph.ink = canvas.copy(ink);
  // Back to cell coordinates: with a pad of 14, ink from column 12 gives -2, left of the cell.
  glyph.left = ink.left() - pad;
  glyph.top = ink.top() - pad;
  return glyph;
}

void BlendGlyph(QImage& target, int x, int y, const Glyph& glyph) {
  if (glyph.ink.isNull()) return;
  // 64 bits, so that a glyph drawn at the ends of the coordinate range is clipped, not
  // wrapped.
  const qint64 left = qint64{x} + glyph.left, top = qint64{y} + glyph.top;
  const qint64 x0 = std::max<qint64>(0, left), y0 = std::max<qint64>(0, top);
  const qint64 x1 = std::min<qint64>(target.width(), left + glyph.ink.width());
  const qint64 y1 = std::min<qint64>(target.height(), top + glyph.ink.height());
  if (x0 >= x1 || y0 >= y1) return;
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (qint64 ty = y0; ty < y1; ++ty) {
    auto* dst = reinterpret_cast<quint32*>(bits + ty * stride);
    // Shifted by left so that both rows are indexed by target column: with left at -3, column 0
    // reads ink column 3.
    const auto* src = reinterpret_cast<const quint32*>(glyph.ink.constScanLine(ty - top)) - left;
    BlendPremultipliedRun(dst + x0, src + x0, static_cast<int>(x1 - x0));
  }
}

}  // namespace pw
