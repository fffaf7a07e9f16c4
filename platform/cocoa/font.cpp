/*
 * Creates fonts by mapping a name to a substitute family and checking that it is installed. The
 * font keeps the requested name and exact size beside a Qt font in whole pixels.
 */
#include "font.h"

#include <QFontDatabase>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "font_table.h"
#include "glyph_face.h"

namespace {

bool FamilyInstalled(const QString& family) {
  // Answers are kept for the whole run, so a family added after a failed lookup stays unknown.
  static std::unordered_map<QString, bool> known;
  auto found = known.find(family);
  if (found == known.end()) found = known.emplace(family, QFontDatabase::hasFamily(family)).first;
  return found->second;
}

}  // namespace

NSFont::NSFont(const NSString& name, const QString& family, float size)
    : name_(name), size_(std::isnan(size) || size <= 0 ? 12.0f : size) {
  const double largest = pw::GlyphFace::kMaxPixelSize;
  // 12.4 becomes 12 pixels and 0.3 becomes 1; size_ keeps the fraction.
  font_ = pw::FontForName(family, static_cast<int>(std::lround(std::clamp<double>(size_, 1, largest))));
}

std::shared_ptr<NSFont> NSFont::fontWithName_size(const NSString& name, float size) {
  const QString family = pw::SubstituteFontFamily(name.qString());
  if (!FamilyInstalled(family)) return nullptr;
  return std::shared_ptr<NSFont>(new NSFont(name, family, size));
}

std::shared_ptr<NSFont> NSFont::systemFontOfSize(float size) {
  const QString family = pw::SystemFontFamily();
  return std::shared_ptr<NSFont>(new NSFont(NSString(family), family, size));
}
