// Fonts by name, typeface and size; a size s draws s pixels high on the page (one unit, one
// pixel).
#pragma once

#include <memory>

#include "cocoa/foundation.h"

class NSFont {
 public:
  // Nil when no installed family draws the name (after the font table's substitution, so
  // "Arial" is Liberation Sans). The font is in the family's regular typeface. A size of 0 or
  // less, or NaN, is the default size 12.
  static std::shared_ptr<NSFont> fontWithName_size(const NSString& name, float size);
  // The font in one typeface of the family ("Bold", "Oblique", "Condensed Bold"), as the font
  // panel offers them; an empty typeface is the regular one. Nil when the family is not
  // installed or has no such typeface.
  static std::shared_ptr<NSFont> fontWithFamily_typeface_size(const NSString& family,
                                                              const NSString& typeface, float size);
  // The user-interface font, at the size given.
  static std::shared_ptr<NSFont> systemFontOfSize(float size);
  // The font of text the user writes, a text view's before another is set: Helvetica, at the
  // size given (the system font where no family draws Helvetica).
  static std::shared_ptr<NSFont> userFontOfSize(float size);
  static float systemFontSize() { return 13.0f; }

  const NSString& fontName() const { return name_; }
  // The typeface of the installed family that draws the font.
  const NSString& typeface() const { return typeface_; }
  // The size as given, fractions kept: text is measured and drawn at it.
  float pointSize() const { return size_; }
  bool operator==(const NSFont& other) const {
    return name_ == other.name_ && typeface_ == other.typeface_ && size_ == other.size_;
  }

 private:
  // The toolkit font of the substituted family in the typeface, at the size rounded to whole
  // pixels (held to the largest size glyphs are drawn at), for widgets; the page's glyphs take
  // the size itself.
  struct Face;
  friend struct pw::cocoa::QtAccess;
  NSFont(const NSString& name, const NSString& family, const NSString& typeface, float size);
  NSString name_;
  NSString typeface_;
  float size_;
  std::shared_ptr<const Face> face_;
};
