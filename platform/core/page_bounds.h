// The pages any edition can make: the largest side, and so the most of a picture that is ever
// decoded, and the rule every edition checks a page size by.
#pragma once

namespace pw {

// Pixels on a side.
constexpr int kMaxPageSide = 8192;

// Whether a page can have a side of that many pixels: 1 to kMaxPageSide. A side in fractions of
// a pixel is rounded up to whole pixels before it is asked about; NaN never fits.
constexpr bool PageSideFits(double side) { return side >= 1 && side <= kMaxPageSide; }

// Whether a page of width x height pixels can be made: each side fits.
constexpr bool PageSizeFits(int width, int height) {
  return PageSideFits(width) && PageSideFits(height);
}

}  // namespace pw
