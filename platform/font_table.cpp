/*
 * Picks a font family by exact name from a small fixed table and builds pixel-sized fonts from it.
 */
#include "font_table.h"

#include <array>
#include <utility>

namespace pw {
namespace {

const std::array<std::pair<QString, QString>, 4> kSubstitutes{{
    {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
    {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
    {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
    {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")},
}};

}  // namespace

QString SubstituteFontFamily(const QString& name) {
  // The comparison is case-sensitive, so "arial" matches no entry and is returned unchanged.
  for (const auto& [from, to] : kSubstitutes)
    if (name == from) return to;
  return name;
}

QString SystemFontFamily() { return QStringLiteral("DejaVu Sans"); }

QFont FontForName(const QString& name, int pixelSize) {
  QFont font(SubstituteFontFamily(name));
  // Qt needs a pixel size above zero, so 0 and negative sizes become 1.
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  font.setStyleStrategy(QFont::PreferDefault);
  font.setKerning(false);
  return font;
}

}  // namespace pw
