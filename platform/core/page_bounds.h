// The largest page any edition makes, and so the most of a picture that is ever decoded.
#pragma once

namespace pw {

// Pixels on a side.
constexpr int kMaxPageSide = 8192;

}  // namespace pw
