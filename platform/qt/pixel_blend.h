// Source-over blending of premultiplied 32-bit pixels, as both stand-ins draw their cached
// glyphs: the channels are bytes of one word, in whatever order the two images share.
#pragma once

#include <QtGlobal>

namespace pw {

// Each byte of a pixel word times a / 255, rounded to nearest.
quint32 ByteMul(quint32 x, unsigned a);

// dst = src + dst x (255 - src alpha) / 255 for each of count pixels; the alpha is the top byte.
void BlendPremultipliedRun(quint32* dst, const quint32* src, int count);

}  // namespace pw
