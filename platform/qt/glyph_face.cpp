#include "qt/glyph_face.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>
#include <utility>

#include "qt/font_cmap.h"
#include "qt/ink_bounds.h"

namespace pw {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;

qreal HeldSize(qreal pixelSize) {
  if (!(pixelSize >= 1)) return 1;  // NaN included
  return std::min(pixelSize, GlyphFace::kMaxPixelSize);
}

char32_t Valid(char32_t character) { return character > kLastCodePoint ? 0xFFFD : character; }

QString TextOf(char32_t character) {
  if (character <= 0xFFFF) return QString(QChar(static_cast<char16_t>(character)));
  return QString::fromUcs4(&character, 1);
}

}  // namespace

std::shared_ptr<GlyphFace> GlyphFace::For(const QFont& font, qreal pixelSize) {
  using Kept = std::pair<QString, std::shared_ptr<GlyphFace>>;
  struct Faces {
    std::list<Kept> kept;  // most recently asked for first
    std::unordered_map<QString, std::list<Kept>::iterator> index;
    // Faces in use that have left the kept ones: asked for again, they are the same face.
    std::unordered_map<QString, std::weak_ptr<GlyphFace>> held;
    // Every face has its own number in the glyph cache's keys, also one made again.
    std::uint32_t made = 0;
  };
  // Never destroyed: at exit, Qt's font data may already be gone.
  static Faces& faces = *new Faces;
  auto& [kept, index, held, made] = faces;

  const qreal size = HeldSize(pixelSize);
  // The Qt font at the nearest whole size picks the face; its glyphs are taken at the size.
  QFont base = font;
  base.setPixelSize(static_cast<int>(std::lround(size)));
  const QString key = base.key() + QLatin1Char('@') + QString::number(size, 'g', 17);
  if (const auto found = index.find(key); found != index.end()) {
    kept.splice(kept.begin(), kept, found->second);
    return kept.front().second;
  }
  std::shared_ptr<GlyphFace> face;
  if (const auto found = held.find(key); found != held.end()) {
    face = found->second.lock();
    held.erase(found);
  }
  // Once the application has ended Qt's font data may be gone too: a face let go then is left
  // to the process's end.
  if (!face)
    face.reset(new GlyphFace(base, size, made++), [](GlyphFace* ended) {
      if (QCoreApplication::instance()) delete ended;
    });
  kept.emplace_front(key, face);
  index.emplace(key, kept.begin());
  if (kept.size() > kKeptFaces) {
    Kept& last = kept.back();
    if (last.second.use_count() > 1) held[last.first] = last.second;
    index.erase(last.first);
    kept.pop_back();
    // Qt keeps the fonts it made for a face, with their own glyph caches, until its font cache
    // is emptied, which its timer does only while an event loop runs: emptied now, it lets go
    // of those of the faces that have ended; fonts in use are made again when next asked for.
    QFont::cleanup();
  }
  std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
  return face;
}

GlyphFace::GlyphFace(const QFont& font, qreal pixelSize, std::uint32_t id)
    : font_(font), raw_(QRawFont::fromFont(font)), id_(id) {
  raw_.setPixelSize(pixelSize);
  ascent_ = raw_.ascent();
  descent_ = raw_.descent();
  leading_ = std::max<qreal>(0, raw_.leading());
}

const GlyphFace::Glyph& GlyphFace::glyph(char32_t character) {
  character = Valid(character);
  const std::size_t block = character >> 8;
  if (blocks_.size() <= block) blocks_.resize(block + 1);
  if (!blocks_[block]) blocks_[block] = std::make_unique<Block>();
  Glyph& slot = (*blocks_[block])[character & 0xFF];
  if (!slot.font) slot = Resolve(character);
  return slot;
}

GlyphFace::Glyph GlyphFace::Resolve(char32_t character) {
  Glyph glyph{&raw_, 0, 0};
  if (QChar::category(character) == QChar::Other_Control) {
    // Qt's own lookup turns a tab into a space; the font's table says what it has.
    if (cmap_.isEmpty()) cmap_ = raw_.fontTable("cmap");
    glyph.index = CmapGlyphIndex(cmap_, character);
  } else {
    const QList<quint32> indexes = raw_.glyphIndexesForString(TextOf(character));
    if (indexes.size() == 1) glyph.index = indexes.front();
    if (glyph.index == 0) {
      std::uint32_t index = 0;
      if (const QRawFont* fallback = FallbackFor(character, &index)) glyph = {fallback, index, 0};
    }
  }
  const QList<QPointF> advances = glyph.font->advancesForGlyphIndexes(QList<quint32>{glyph.index});
  glyph.advance = advances.isEmpty() ? 0 : advances.front().x();
  return glyph;
}

const QRawFont* GlyphFace::FallbackFor(char32_t character, std::uint32_t* index) {
  // Only to learn which installed face draws a character the font lacks.
  QTextLayout layout(TextOf(character), font_);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    if (run.glyphIndexes().size() != 1 || run.glyphIndexes().front() == 0) continue;
    QRawFont found = run.rawFont();
    found.setPixelSize(raw_.pixelSize());
    auto same = std::find_if(fallbacks_.begin(), fallbacks_.end(),
                             [&](const auto& kept) { return *kept == found; });
    if (same == fallbacks_.end())
      same = fallbacks_.insert(fallbacks_.end(), std::make_unique<QRawFont>(found));
    *index = run.glyphIndexes().front();
    return same->get();
  }
  return nullptr;
}

const GlyphMask& GlyphFace::mask(char32_t character, int phase) {
  character = Valid(character);
  phase &= kPenPhases - 1;
  const std::uint64_t key =
      std::uint64_t{id_} << 32 | std::uint64_t{character} << 2 | static_cast<std::uint64_t>(phase);
  return GlyphCache::Shared().Get(key, [&] { return Render(glyph(character), phase); });
}

GlyphMask GlyphFace::Render(const Glyph& glyph, int phase) const {
  GlyphMask mask;
  // The glyph's own box and its cell, where an underline or a strike-out goes, with room for
  // the pen's phase and the edge pixels of antialiasing; the baseline is at row 0.
  const QRectF cell(0, -ascent_, glyph.advance, ascent_ + descent_);
  const QRect area =
      glyph.font->boundingRect(glyph.index).united(cell).toAlignedRect().adjusted(-2, -2, 3, 2);
  QImage canvas(area.size(), QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return mask;
  canvas.fill(Qt::transparent);
  QGlyphRun run;
  run.setRawFont(*glyph.font);
  run.setGlyphIndexes({glyph.index});
  run.setPositions({QPointF(0, 0)});
  run.setUnderline(font_.underline());
  run.setStrikeOut(font_.strikeOut());
  QPainter painter(&canvas);
  painter.setPen(Qt::white);
  painter.drawGlyphRun(QPointF(phase / static_cast<qreal>(kPenPhases) - area.left(), -area.top()),
                       run);
  painter.end();

  const QRect ink = InkBounds(canvas);
  if (ink.isEmpty()) return mask;
  mask.left = ink.left() + area.left();
  mask.top = ink.top() + area.top();
  mask.width = ink.width();
  mask.height = ink.height();
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(ink.top() + y));
    for (int x = 0; x < mask.width; ++x)
      mask.coverage[static_cast<std::size_t>(y) * mask.width + x] =
          static_cast<std::uint8_t>(qAlpha(row[ink.left() + x]));
  }
  return mask;
}

}  // namespace pw
