// Strings with text attributes, measured and drawn on one line.
#pragma once

#include "cocoa/dictionary.h"
#include "cocoa/foundation.h"

// The default paragraph style's tab interval: its tab stops lie this far apart, in pixels.
inline constexpr float NSDefaultTabInterval = 28.0f;

class NSAttributedString {
 public:
  // initWithString:attributes:. Without a font the string is in the user font at 12, without
  // a colour in black; a non-zero underline or strike-through style draws a single line.
  NSAttributedString(const NSString& string, const NSDictionary& attributes)
      : string_(string), attributes_(attributes) {}

  const NSString& string() const { return string_; }
  const NSDictionary& attributes() const { return attributes_; }

  // The string's advance, the sum of its characters' glyph advances, and its line box (ascent +
  // descent + leading of its font), in unrounded page pixels at the font's size; (0, 0) for the
  // empty string. A tab advances to the next tab stop, every NSDefaultTabInterval from the start of
  // the string; any other control character (CR and LF among them) advances nothing. Neither draws
  // ink.
  NSSize size() const;
  // Draws the string into the focused image with the bottom-left corner of its line box at
  // point; without a focused image nothing is drawn.
  void drawAtPoint(NSPoint point) const;

 private:
  NSString string_;
  NSDictionary attributes_;
};

class NSMutableAttributedString : public NSAttributedString {
 public:
  using NSAttributedString::NSAttributedString;
};
