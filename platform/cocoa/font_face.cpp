/*
 * Measures and rasterises text one UTF-16 unit at a time and blends the results into images.
 * FontFace::For finds the face of a font, which caches advances and glyph masks as they are asked
 * for; BlendMask then tints a mask and composites it at a pen position. The caches are filled
 * without locks, so calls must not run concurrently.
 */
#include "font_face.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace cocoa_detail {
namespace {

bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

}  // namespace

FontFace& FontFace::For(const QFont& font) {
  static std::unordered_map<QString, std::unique_ptr<FontFace>> faces;
  // Consecutive calls mostly ask for the same font, and comparing it is cheaper than building its
  // key. The faces sit behind unique_ptr, so this pointer survives a rehash of the map.
  static FontFace* last = nullptr;
  if (last && last->font_ == font) return *last;
  auto& face = faces[font.key()];
  if (!face) face.reset(new FontFace(font));
  last = face.get();
  return *face;
}

FontFace::FontFace(const QFont& font) : font_(font) {
  const QFontMetricsF metrics(font_);
  ascent_ = static_cast<float>(metrics.ascent());
  descent_ = static_cast<float>(metrics.descent());
  leading_ = std::max(0.0f, static_cast<float>(metrics.leading()));
}

float FontFace::advance(char16_t unit) {
  // The high byte picks a block and the low byte a slot: 0x0416 is slot 0x16 of block 4. NaN marks
  // a width not yet measured; 0 could not, as it is a real width for line breaks.
  auto& block = advances_[unit >> 8];
  if (!block) {
    block = std::make_unique<std::array<float, 256>>();
    block->fill(std::numeric_limits<float>::quiet_NaN());
  }
  float& value = (*block)[unit & 0xff];
  if (std::isnan(value)) {
    value = IsLineBreak(unit) ? 0.0f
                              : static_cast<float>(QFontMetricsF(font_).horizontalAdvance(
                                    QString(QChar(unit))));
  }
  return value;
}

const GlyphMask& FontFace::glyph(char16_t unit, int phase) {
  // The phase takes the two low bits, so it must be 0..3: unit 0x41 at phase 3 has key 0x107.
  const std::uint32_t key = static_cast<std::uint32_t>(unit) << 2 | static_cast<std::uint32_t>(phase);
  auto found = glyphs_.find(key);
  if (found == glyphs_.end()) found = glyphs_.emplace(key, Render(unit, phase)).first;
  return found->second;
}

// Draws the unit in white on a transparent canvas, so that alpha alone is its coverage, then crops
// to the ink. Line breaks, blank glyphs and a canvas that cannot be allocated give an empty mask,
// which BlendMask skips.
GlyphMask FontFace::Render(char16_t unit, int phase) const {
  GlyphMask mask;
  if (IsLineBreak(unit)) return mask;
  const QFontMetricsF metrics(font_);
  const QString text{QChar(unit)};
  // Room around the advance for ink that overhangs it (italics, marks, underline).
  const int pad = font_.pixelSize() / 2 + 2;
  const int baseline = pad + static_cast<int>(std::ceil(ascent_));
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(text))) + 2 * pad;
  const int height = baseline + static_cast<int>(std::ceil(descent_)) + pad;
  QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return mask;
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  painter.setFont(font_);
  painter.setPen(Qt::white);
  // The phase moves the pen right by a fraction of a pixel, so each phase has its own
  // antialiasing.
  painter.drawText(QPointF(pad + phase / static_cast<double>(kPenPhases), baseline), text);
  painter.end();

  // Starts inside out, so maxX stays -1 when no pixel has ink.
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(row[x]) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return mask;
  // Offsets are taken from the pen on the baseline: with the baseline at row 20 and the first ink
  // in row 12, top is -8.
  mask.left = minX - pad;
  mask.top = minY - baseline;
  mask.width = maxX - minX + 1;
  mask.height = maxY - minY + 1;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(minY + y));
    for (int x = 0; x < mask.width; ++x)
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
          static_cast<std::uint8_t>(qAlpha(row[minX + x]));
  }
  return mask;
}

namespace {

// Each byte of a pixel word times a / 255, rounded; two channels at a time.
inline quint32 ByteMul(quint32 x, unsigned a) {
  // Every other byte is masked out, leaving each product (at most 255 x 255) 16 bits of room.
  // Example: 200 x 128 = 25600; adding 100 and 128 and shifting by 8 gives 100.
  std::uint32_t t = (x & 0xff00ff) * a;
  t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  std::uint32_t u = ((x >> 8) & 0xff00ff) * a;
  u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
  return u | t;
}

}  // namespace

// Places the mask relative to the pen at (x, y) and clips it to the target. Both the colour and
// the target's 32-bit pixels must be premultiplied.
void BlendMask(QImage& target, int x, int y, const GlyphMask& mask, quint32 color) {
  if (mask.coverage.empty() || (color >> 24) == 0) return;
  const int left = x + mask.left, top = y + mask.top;
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(target.width(), left + mask.width);
  const int y1 = std::min(target.height(), top + mask.height);
  if (x0 >= x1 || y0 >= y1) return;
  // The tinted pixels are kept with the mask for one colour, so a run of text in one colour
  // multiplies each mask once.
  if (mask.painted.empty() || mask.paintedColor != color) {
    mask.painted.resize(mask.coverage.size());
    for (std::size_t i = 0; i < mask.coverage.size(); ++i)
      mask.painted[i] = ByteMul(color, mask.coverage[i]);
    mask.paintedColor = color;
  }
  // bits() detaches an image that shares its pixels, so it is called once, after the early
  // returns.
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int ty = y0; ty < y1; ++ty) {
    auto* dst = reinterpret_cast<quint32*>(bits + ty * stride);
    // Shifted by left so that target columns index it directly: with left at -3, column 0 reads
    // the mask's column 3.
    const quint32* src =
        mask.painted.data() + static_cast<std::size_t>(ty - top) * mask.width - left;
    for (int tx = x0; tx < x1; ++tx) {
      const quint32 source = src[tx];
      const unsigned alpha = source >> 24;
      if (alpha == 0) continue;
      // Source over destination: half-covered white, 0x80808080, on opaque black adds 0x7f000000
      // and gives 0xff808080.
      dst[tx] = alpha == 255 ? source : source + ByteMul(dst[tx], 255 - alpha);
    }
  }
}

}  // namespace cocoa_detail
