// Fonts by name and size; a size s draws s pixels high on the page (one unit, one pixel).
#pragma once

#include <QFont>
#include <memory>

#include "foundation.h"

class NSFont {
 public:
  // Nil when no installed family draws the name (after the font table's substitution, so
  // "Arial" is Liberation Sans). A size of 0 or less, or NaN, is the default size 12.
  static std::shared_ptr<NSFont> fontWithName_size(const NSString& name, float size);
  // The user-interface font, at the size given.
  static std::shared_ptr<NSFont> systemFontOfSize(float size);
  static float systemFontSize() { return 13.0f; }

  const NSString& fontName() const { return name_; }
  // The size as given, fractions kept: text is measured and drawn at it.
  float pointSize() const { return size_; }
  // The Qt font of the substituted family, at the size rounded to whole pixels (held to the
  // largest size glyphs are drawn at), for widgets; the page's glyphs take the size itself.
  const QFont& qFont() const { return font_; }

  bool operator==(const NSFont& other) const {
    return name_ == other.name_ && size_ == other.size_;
  }

 private:
  NSFont(const NSString& name, const QString& family, float size);
  NSString name_;
  float size_;
  QFont font_;
};
