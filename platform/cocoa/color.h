// Colours: calibrated RGB components with alpha, each in 0..1.
#pragma once

#include <cstdint>
#include <memory>

class NSColor {
 public:
  static std::shared_ptr<const NSColor> blackColor();  // opaque; the same object every time
  static std::shared_ptr<const NSColor> whiteColor();
  // Components outside 0..1 are clamped, NaN counts as 0.
  static std::shared_ptr<NSColor> colorWithCalibratedRed_green_blue_alpha(float red, float green,
                                                                          float blue, float alpha);

  float redComponent() const { return red_; }
  float greenComponent() const { return green_; }
  float blueComponent() const { return blue_; }
  float alphaComponent() const { return alpha_; }

  // Makes this the colour of the fills that follow in the focused image.
  void set() const;

  // 0xAARRGGBB with the colour multiplied by alpha, as the page's pixels hold it.
  std::uint32_t premultipliedRgba() const;

  bool operator==(const NSColor&) const = default;

 private:
  NSColor(float red, float green, float blue, float alpha);
  float red_, green_, blue_, alpha_;
};
