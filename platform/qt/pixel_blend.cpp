#include "qt/pixel_blend.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pw {

// Two channels at a time.
quint32 ByteMul(quint32 x, unsigned a) {
  std::uint32_t t = (x & 0xff00ff) * a + 0x800080;
  t = ((t + ((t >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  std::uint32_t u = ((x >> 8) & 0xff00ff) * a + 0x800080;
  u = (u + ((u >> 8) & 0xff00ff)) & 0xff00ff00;
  return u | t;
}

// source + destination x (255 - source alpha) / 255 for each pixel of a run: no coverage keeps
// the pixel (x * 255 / 255 = x), full coverage replaces it. Premultiplied sums stay in a byte.
void BlendPremultipliedRun(quint32* dst, const quint32* src, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi32(255);
  const __m128i half = _mm_set1_epi16(128);
  auto scale = [&](__m128i pixels, __m128i factors) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(pixels, factors), half);
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i keep = _mm_sub_epi32(full, _mm_srli_epi32(s, 24));
    keep = _mm_or_si128(keep, _mm_slli_epi32(keep, 16));
    const __m128i low = scale(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(keep, keep));
    const __m128i high = scale(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(keep, keep));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_add_epi8(s, _mm_packus_epi16(low, high)));
  }
#endif
  for (; i < count; ++i) dst[i] = src[i] + ByteMul(dst[i], 255 - (src[i] >> 24));
}

}  // namespace pw
