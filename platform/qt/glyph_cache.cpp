#include "qt/glyph_cache.h"

#include <algorithm>

#include "qt/pixel_blend.h"

namespace pw {

namespace {
// What a kept mask costs beyond its own bytes: its place in the list and in the index.
constexpr std::size_t kEntryBytes = 64;
}  // namespace

GlyphCache& GlyphCache::Shared() {
  static GlyphCache cache(kSharedBudget);
  return cache;
}

const GlyphMask* GlyphCache::Find(std::uint64_t key) {
  // The page draws the same few glyphs over and over: the newest entry is checked first.
  if (!entries_.empty() && entries_.front().first == key) return &entries_.front().second;
  const auto found = index_.find(key);
  if (found == index_.end()) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->second;
}

const GlyphMask& GlyphCache::Insert(std::uint64_t key, GlyphMask mask) {
  const std::size_t cost = mask.Bytes() + kEntryBytes;
  while (!entries_.empty() && bytes_ + cost > budget_) {
    bytes_ -= entries_.back().second.Bytes() + kEntryBytes;
    index_.erase(entries_.back().first);
    entries_.pop_back();
  }
  entries_.emplace_front(key, std::move(mask));
  index_.emplace(key, entries_.begin());
  bytes_ += cost;
  return entries_.front().second;
}

void BlendMask(QImage& target, int x, int y, const GlyphMask& mask, quint32 color) {
  if (mask.coverage.empty() || (color >> 24) == 0) return;
  // 64 bits, so that a glyph drawn at the ends of the coordinate range is cut, not wrapped.
  const qint64 left = qint64{x} + mask.left, top = qint64{y} + mask.top;
  const qint64 x0 = std::max<qint64>(0, left), y0 = std::max<qint64>(0, top);
  const qint64 x1 = std::min<qint64>(target.width(), left + mask.width);
  const qint64 y1 = std::min<qint64>(target.height(), top + mask.height);
  if (x0 >= x1 || y0 >= y1) return;
  if (mask.painted.empty() || mask.paintedColor != color) {
    mask.painted.resize(mask.coverage.size());
    for (std::size_t i = 0; i < mask.coverage.size(); ++i)
      mask.painted[i] = ByteMul(color, mask.coverage[i]);
    mask.paintedColor = color;
  }
  uchar* bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  for (qint64 ty = y0; ty < y1; ++ty) {
    auto* dst = reinterpret_cast<quint32*>(bits + ty * stride);
    const quint32* src = mask.painted.data() + (ty - top) * mask.width + (x0 - left);
    BlendPremultipliedRun(dst + x0, src, static_cast<int>(x1 - x0));
  }
}

}  // namespace pw
