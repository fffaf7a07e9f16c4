/*
 * Makes fonts in two steps: the factory methods map the requested name to a family, check it and
 * pick a typeface, then the private constructor fixes the size and builds the toolkit font. A font
 * reports the name it was asked for, while its face uses the substituted family.
 */
#include "cocoa/font.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "cocoa/qt/qt_access.h"
#include "qt/font_table.h"
#include "qt/glyph_face.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QStringOf;

namespace {

// Each answer is remembered for the life of the program, including a negative one, so a family
// installed later is not noticed once it was asked for.
bool FamilyInstalled(const QString& family) {
  static std::unordered_map<QString, bool> known;
  auto found = known.find(family);
  if (found == known.end()) found = known.emplace(family, QFontDatabase::hasFamily(family)).first;
  return found->second;
}

}  // namespace

NSFont::NSFont(const NSString& name, const NSString& family, const NSString& typeface, float size)
    : name_(name), typeface_(typeface), size_(std::isnan(size) || size <= 0 ? 12.0f : size) {
  const double largest = pw::GlyphFace::kMaxPixelSize;
  // Only the toolkit font is rounded and held in range: size 10.6 gives an 11 pixel font, 0.4 a 1
  // pixel font, while size_ keeps the given value.
  QFont font = pw::FontForName(
      QStringOf(family), static_cast<int>(std::lround(std::clamp<double>(size_, 1, largest))));
  if (typeface_.length() > 0) font.setStyleName(QStringOf(typeface_));
  face_ = std::make_shared<const Face>(Face{font});
}

std::shared_ptr<NSFont> NSFont::fontWithName_size(const NSString& name, float size) {
  const QString family = pw::SubstituteFontFamily(QStringOf(name));
  if (!FamilyInstalled(family)) return nullptr;
  return std::shared_ptr<NSFont>(
      new NSFont(name, NSStringFrom(family), NSStringFrom(pw::RegularTypeface(family)), size));
}

std::shared_ptr<NSFont> NSFont::fontWithFamily_typeface_size(const NSString& family,
                                                             const NSString& typeface, float size) {
  const QString drawn = pw::SubstituteFontFamily(QStringOf(family));
  if (!FamilyInstalled(drawn)) return nullptr;
  // The typeface is looked up in the family that draws, not in the one requested.
  QString chosen = QStringOf(typeface);
  if (chosen.isEmpty())
    chosen = pw::RegularTypeface(drawn);
  else if (!QFontDatabase::styles(drawn).contains(chosen))
    return nullptr;
  return std::shared_ptr<NSFont>(
      new NSFont(family, NSStringFrom(drawn), NSStringFrom(chosen), size));
}

std::shared_ptr<NSFont> NSFont::userFontOfSize(float size) {
  std::shared_ptr<NSFont> font = fontWithName_size("Helvetica", size);
  return font ? font : systemFontOfSize(size);
}

// Makes no check for the family, so it is the fallback that does not return null.
std::shared_ptr<NSFont> NSFont::systemFontOfSize(float size) {
  const QString family = pw::SystemFontFamily();
  return std::shared_ptr<NSFont>(new NSFont(NSStringFrom(family), NSStringFrom(family),
                                            NSStringFrom(pw::RegularTypeface(family)), size));
}
