// The glyph cache both stand-ins draw from: bounded by the bytes of its masks, least recently
// used out first.
#include <gtest/gtest.h>

#include "qt/glyph_cache.h"

namespace {

pw::GlyphMask MaskOf(int pixels) {
  pw::GlyphMask mask;
  mask.width = pixels;
  mask.height = 1;
  mask.coverage.assign(static_cast<std::size_t>(pixels), 255);
  return mask;
}

// A cache with room for about four masks of 1,000 pixels.
constexpr std::size_t kBudget = 4 * (sizeof(pw::GlyphMask) + 5000) + 500;

TEST(GlyphCacheTest, RendersOnceAndEvictsTheLeastRecentlyUsedWithinItsBudget) {
  pw::GlyphCache cache(kBudget);
  int renders = 0;
  auto get = [&](std::uint64_t key) {
    return cache
        .Get(key,
             [&] {
               ++renders;
               return MaskOf(1000);
             })
        .width;
  };
  for (std::uint64_t key = 1; key <= 4; ++key) get(key);
  EXPECT_EQ(renders, 4);
  get(1);  // 1 is now the newest, 2 the oldest
  EXPECT_EQ(renders, 4);
  get(5);
  EXPECT_EQ(renders, 5);
  EXPECT_LE(cache.bytes(), kBudget);
  EXPECT_EQ(cache.size(), 4u);
  get(1);
  get(3);
  EXPECT_EQ(renders, 5);
  get(2);  // evicted: rendered again
  EXPECT_EQ(renders, 6);

  for (std::uint64_t key = 100; key < 1100; ++key) get(key);
  EXPECT_LE(cache.bytes(), kBudget);
}

TEST(GlyphCacheTest, AMaskLargerThanTheBudgetIsKeptAloneUntilTheNext) {
  pw::GlyphCache cache(kBudget);
  cache.Get(1, [] { return MaskOf(1000); });
  EXPECT_EQ(cache.Get(2, [] { return MaskOf(100000); }).width, 100000);
  EXPECT_EQ(cache.size(), 1u);
  cache.Get(3, [] { return MaskOf(1000); });
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_LE(cache.bytes(), kBudget);
}

}  // namespace
