#include "qt/font_table.h"

#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>

namespace pw {
namespace {

struct Faces {
  QString name;
  QString drawn;         // pages and the font dialogs
  QStringList controls;  // captions and the text of controls
};

// The controls' faces were picked by measuring the windows' captions against the widths
// their windows give them. The Latin letters of IPAPGothic, DejaVu Sans, Liberation Sans and
// DejaVu Sans Condensed are too wide for those places ("Output dir" takes 58, 61, 53 and 55
// pixels of a 51-pixel label at 12 pixels; "Side" 23, 24, 22 and 21 of 20 at 11); those of
// Liberation Sans Narrow fit (43 and 18). The windows' Japanese text comes from IPAPGothic.
const std::array<Faces, 5> kFaces{{
    {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"), {QStringLiteral("IPAGothic")}},
    {QStringLiteral("ＭＳ Ｐゴシック"),
     QStringLiteral("IPAPGothic"),
     {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("IPAPGothic")}},
    {QStringLiteral("Arial"),
     QStringLiteral("Liberation Sans"),
     {QStringLiteral("Liberation Sans")}},
    {QStringLiteral("Helvetica"),
     QStringLiteral("Liberation Sans"),
     {QStringLiteral("Liberation Sans")}},
    {QStringLiteral("Tahoma"),
     QStringLiteral("Liberation Sans Narrow"),
     {QStringLiteral("Liberation Sans Narrow")}},
}};

const Faces* Find(const QString& name) {
  for (const Faces& faces : kFaces)
    if (faces.name == name) return &faces;
  return nullptr;
}

}  // namespace

QString SubstituteFontFamily(const QString& name) {
  const Faces* faces = Find(name);
  return faces ? faces->drawn : name;
}

QStringList ControlFontFamilies(const QString& name) {
  const Faces* faces = Find(name);
  return faces ? faces->controls : QStringList{name};
}

// The Mac window's captions were measured against their frames in the system font at 13
// pixels: "Page size:", "Text encoding:" and "File name prefix:" take 65, 94 and 108 of 56, 82
// and 94 pixels in DejaVu Sans, 61, 84 and 96 in Liberation Sans, 59, 85 and 97 in DejaVu Sans
// Condensed, and 50, 69 and 79 in Liberation Sans Narrow, the one that fits.
QString SystemFontFamily() { return QStringLiteral("Liberation Sans Narrow"); }

QStringList Typefaces(const QString& family) {
  QStringList typefaces = QFontDatabase::styles(family);
  const auto order = [&family](const QString& typeface) {
    return std::tuple(QFontDatabase::weight(family, typeface),
                      QFontDatabase::italic(family, typeface), typeface.size());
  };
  std::stable_sort(typefaces.begin(), typefaces.end(),
                   [&](const QString& a, const QString& b) { return order(a) < order(b); });
  return typefaces;
}

QString RegularTypeface(const QString& family) {
  static std::unordered_map<QString, QString> known;
  auto found = known.find(family);
  if (found != known.end()) return found->second;
  const QStringList typefaces = QFontDatabase::styles(family);
  QString regular = typefaces.isEmpty() ? QString() : typefaces.front();
  bool upright = false;
  for (const QString& typeface : typefaces) {
    if (QFontDatabase::weight(family, typeface) != QFont::Normal ||
        QFontDatabase::italic(family, typeface))
      continue;
    if (!upright || typeface.size() < regular.size()) regular = typeface;
    upright = true;
  }
  return known.emplace(family, regular).first->second;
}

QFont FontForName(const QString& name, int pixelSize) {
  QFont font(SubstituteFontFamily(name));
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  font.setStyleStrategy(QFont::PreferDefault);
  font.setKerning(false);
  return font;
}

QFont ControlFont(const QString& name, QFont font) {
  font.setFamilies(ControlFontFamilies(name));
  return font;
}

}  // namespace pw
