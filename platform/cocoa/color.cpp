/*
 * Turns four float components into one packed pixel value. The constructor clamps each component,
 * so the later conversion to bytes stays within 0..255, and set stores the premultiplied result as
 * the fill of the current graphics state.
 */
#include "cocoa/color.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "cocoa/qt/graphics_state.h"

using pw::cocoa::detail::CurrentState;

namespace {

float Clamp(float component) {
  // NaN is tested first because std::clamp would hand it through unchanged.
  return std::isnan(component) ? 0.0f : std::clamp(component, 0.0f, 1.0f);
}

int ToByte(float component) { return static_cast<int>(std::lround(component * 255.0f)); }

}  // namespace

NSColor::NSColor(float red, float green, float blue, float alpha)
    : red_(Clamp(red)), green_(Clamp(green)), blue_(Clamp(blue)), alpha_(Clamp(alpha)) {}

std::shared_ptr<const NSColor> NSColor::blackColor() {
  static const std::shared_ptr<const NSColor> black(new NSColor(0, 0, 0, 1));
  return black;
}

std::shared_ptr<const NSColor> NSColor::whiteColor() {
  static const std::shared_ptr<const NSColor> white(new NSColor(1, 1, 1, 1));
  return white;
}

std::shared_ptr<NSColor> NSColor::colorWithCalibratedRed_green_blue_alpha(float red, float green,
                                                                          float blue, float alpha) {
  return std::shared_ptr<NSColor>(new NSColor(red, green, blue, alpha));
}

void NSColor::set() const { CurrentState().fill = premultipliedRgba(); }

// Full red at alpha 0.5: 127.5 rounds to alpha 128, red 255 is scaled by 128/255, and the result
// is 0x80800000.
std::uint32_t NSColor::premultipliedRgba() const {
  return qPremultiply(qRgba(ToByte(red_), ToByte(green_), ToByte(blue_), ToByte(alpha_)));
}
