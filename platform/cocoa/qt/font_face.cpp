/*
 * Caches advances and coverage masks for single UTF-16 code units, one face per font key, and
 * blends those masks into images. A miss in glyph goes through Render, and the new mask is charged
 * to one byte count shared by all faces. BlendMask then keeps the tinted pixels inside the mask
 * itself. When the count would pass the budget, the masks of every face are dropped together,
 * while the faces and their advances stay.
 */
#include "cocoa/qt/font_face.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ink_bounds.h"
#include "pixel_blend.h"

namespace cocoa_detail {
namespace {

bool IsLineBreak(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

std::unordered_map<QString, std::unique_ptr<FontFace>>& Faces() {
  static std::unordered_map<QString, std::unique_ptr<FontFace>> faces;
  return faces;
}

// The masks of all faces together stay below this; past it they are all made anew as needed.
constexpr std::size_t kGlyphBudget = std::size_t{64} << 20;
std::size_t glyphBytes = 0;

}  // namespace

FontFace& FontFace::For(const QFont& font) {
  // Consecutive calls with the same font skip the key and the map. The pointer stays good because
  // entries are never erased and each face is held by its own unique_ptr.
  static FontFace* last = nullptr;
  if (last && last->font_ == font) return *last;
  auto& face = Faces()[font.key()];
  if (!face) face.reset(new FontFace(font));
  last = face.get();
  return *face;
}

FontFace::FontFace(const QFont& font) : font_(font) {
  const QFontMetricsF metrics(font_);
  ascent_ = static_cast<float>(metrics.ascent());
  descent_ = static_cast<float>(metrics.descent());
  // A negative leading counts as 0, so a line box is never lower than ascent plus descent.
  leading_ = std::max(0.0f, static_cast<float>(metrics.leading()));
}

float FontFace::advance(char16_t unit) {
  auto& block = advances_[unit >> 8];
  if (!block) {
    block = std::make_unique<std::array<float, 256>>();
    // NaN marks a unit not measured yet; 0 cannot, as it is the real advance of CR and LF.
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

// The reference holds until masks are next dropped, which a later call for another character may
// do. An empty mask is cached too, so a blank is not rendered at each use.
const GlyphMask& FontFace::glyph(char16_t unit, int phase) {
  auto& block = glyphs_[unit >> 8];
  if (!block) block = std::make_unique<GlyphBlock>();
  // Unit 0x3042 at phase 2 lies in block 0x30, slot 0x42 * 4 + 2 = 266; phase must be 0 to 3.
  auto& slot = (*block)[(unit & 0xffu) * kPenPhases + static_cast<unsigned>(phase)];
  if (!slot) {
    auto mask = std::make_unique<GlyphMask>(Render(unit, phase));
    // The coverage, and the painted words made from it when it is drawn.
    const std::size_t bytes = sizeof(GlyphMask) + mask->coverage.size() * 5;
    if (glyphBytes + bytes > kGlyphBudget) {
      // Dropping also frees the block that slot points into, so the lookup starts over instead of
      // storing through slot.
      DropGlyphs();
      return glyph(unit, phase);
    }
    glyphBytes += bytes;
    slot = std::move(mask);
  }
  return *slot;
}

void FontFace::DropGlyphs() {
  for (auto& [name, face] : Faces())
    for (auto& block : face->glyphs_) block.reset();
  glyphBytes = 0;
}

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
  // Only alpha is read back, so an opaque pen makes it the plain coverage.
  painter.setPen(Qt::white);
  painter.drawText(QPointF(pad + phase / static_cast<double>(kPenPhases), baseline), text);
  painter.end();

  const QRect ink = pw::InkBounds(canvas);
  if (ink.isEmpty()) return mask;
  const int minX = ink.left(), minY = ink.top();
  // Offsets are taken from the pen: at pixel size 20 the pad is 12, so ink starting in column 13
  // gives left = 1.
  mask.left = minX - pad;
  mask.top = minY - baseline;
  mask.width = ink.width();
  mask.height = ink.height();
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(minY + y));
    for (int x = 0; x < mask.width; ++x)
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
          static_cast<std::uint8_t>(qAlpha(row[minX + x]));
  }
  return mask;
}

void BlendMask(QImage& target, int x, int y, const GlyphMask& mask, quint32 color) {
  if (mask.coverage.empty() || (color >> 24) == 0) return;
  const int left = x + mask.left, top = y + mask.top;
  const int x0 = std::max(0, left), y0 = std::max(0, top);
  const int x1 = std::min(target.width(), left + mask.width);
  const int y1 = std::min(target.height(), top + mask.height);
  if (x0 >= x1 || y0 >= y1) return;
  if (mask.painted.empty() || mask.paintedColor != color) {
    // The whole mask is tinted even when partly cut off, so the next draw in this colour can reuse
    // it anywhere.
    mask.painted.resize(mask.coverage.size());
    for (std::size_t i = 0; i < mask.coverage.size(); ++i)
      mask.painted[i] = pw::ByteMul(color, mask.coverage[i]);
    mask.paintedColor = color;
  }
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (int ty = y0; ty < y1; ++ty) {
    auto* dst = reinterpret_cast<quint32*>(bits + ty * stride);
    // Shifted by left so that target columns index it directly: with left = -3, column 0 reads the
    // mask's fourth pixel.
    const quint32* src =
        mask.painted.data() + static_cast<std::size_t>(ty - top) * mask.width - left;
    pw::BlendPremultipliedRun(dst + x0, src + x0, x1 - x0);
  }
}

}  // namespace cocoa_detail
