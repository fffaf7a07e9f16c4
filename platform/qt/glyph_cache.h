// The rendered glyphs of both stand-ins, kept in one cache bounded by the bytes they take.
// Used on the user-interface thread only, as all drawing is.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pw {

// Coverage of one glyph drawn with its pen at a pixel and the baseline on a row.
struct GlyphMask {
  int left = 0;  // first column, from the pen's column
  int top = 0;   // first row, from the baseline's row (negative: above it)
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;  // width x height, 0..255
  // The coverage times the colour last drawn in (premultiplied), made again for another one.
  mutable quint32 paintedColor = 0;
  mutable std::vector<quint32> painted;

  // What the mask takes in memory once it has been drawn: its coverage and its painted words.
  std::size_t Bytes() const { return sizeof(GlyphMask) + coverage.size() * 5; }
};

class GlyphCache {
 public:
  // The budget of the cache both stand-ins draw from.
  static constexpr std::size_t kSharedBudget = std::size_t{64} << 20;
  static GlyphCache& Shared();

  explicit GlyphCache(std::size_t budget) : budget_(budget) {}
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // The mask kept under key, or the one render() makes, which is then kept: the masks used
  // least recently make room for it. One mask larger than the whole budget is kept alone.
  // The reference holds until the next call.
  template <class Render>
  const GlyphMask& Get(std::uint64_t key, Render&& render) {
    if (const GlyphMask* found = Find(key)) return *found;
    return Insert(key, render());
  }

  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return index_.size(); }

 private:
  using Entry = std::pair<std::uint64_t, GlyphMask>;
  const GlyphMask* Find(std::uint64_t key);
  const GlyphMask& Insert(std::uint64_t key, GlyphMask mask);

  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::uint64_t, std::list<Entry>::iterator> index_;
};

// Source-over blend of a colour through a mask into an image of premultiplied 32-bit pixels
// with alpha in the top byte; the colour is a pixel word of the image. The pen is at column x,
// the baseline on row y; the mask is cut at the image's edges.
void BlendMask(QImage& target, int x, int y, const GlyphMask& mask, quint32 color);

}  // namespace pw
