#include "glyph_cache.h"

#include <QFontMetrics>
#include <QPainter>

#include "cp932.h"

namespace pw {

GlyphCache& GlyphCache::Instance() {
  static GlyphCache cache;
  return cache;
}

const Glyph& GlyphCache::Get(const TFont& font, const std::string& text) {
  if (last_ >= fonts_.size() || !(fonts_[last_].font == font)) {
    last_ = fonts_.size();
    for (std::size_t i = 0; i < fonts_.size(); ++i)
      if (fonts_[i].font == font) last_ = i;
    if (last_ == fonts_.size()) fonts_.push_back({font, {}});
  }
  auto& glyphs = fonts_[last_].glyphs;
  auto found = glyphs.find(text);
  if (found == glyphs.end()) found = glyphs.emplace(text, Render(font, text)).first;
  return found->second;
}

Glyph GlyphCache::Render(const TFont& font, const std::string& text) {
  const QFont qfont = font.ToQFont();
  const QFontMetrics metrics(qfont);
  const QString unicode = cp932::ToUnicode(text);
  Glyph glyph;
  glyph.advance = metrics.horizontalAdvance(unicode);
  const int pad = font.PixelHeight() + 2;
  QImage canvas(glyph.advance + 2 * pad, metrics.height() + 2 * pad,
                QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return glyph;
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(qfont);
  painter.setPen(ColorToQColor(font.Color));
  painter.drawText(pad, pad + metrics.ascent(), unicode);
  painter.end();

  // Keep only the rows and columns that hold ink.
  int minX = canvas.width(), minY = canvas.height(), maxX = -1, maxY = -1;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(row[x]) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return glyph;
  glyph.ink = canvas.copy(minX, minY, maxX - minX + 1, maxY - minY + 1);
  glyph.left = minX - pad;
  glyph.top = minY - pad;
  return glyph;
}

void BlendGlyph(QImage& target, int x, int y, const Glyph& glyph) {
  if (glyph.ink.isNull()) return;
  const int left = x + glyph.left, top = y + glyph.top;
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(target.width(), left + glyph.ink.width());
  const int y1 = std::min(target.height(), top + glyph.ink.height());
  for (int ty = y0; ty < y1; ++ty) {
    auto* dst = reinterpret_cast<QRgb*>(target.scanLine(ty));
    const auto* src = reinterpret_cast<const QRgb*>(glyph.ink.constScanLine(ty - top));
    for (int tx = x0; tx < x1; ++tx) {
      const QRgb s = src[tx - left];
      const int a = qAlpha(s);
      if (a == 0) continue;
      const QRgb d = dst[tx];
      const int keep = 255 - a;
      auto mix = [keep](int sc, int dc) { return sc + (dc * keep + 127) / 255; };
      dst[tx] = qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
    }
  }
}

}  // namespace pw
