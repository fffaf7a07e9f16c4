// The faces that stand for the fonts the programs name, chosen by our own table
// rather than by fontconfig's guess.
#pragma once

#include <QFont>
#include <QString>

namespace pw {

// The installed family that draws the named font; an unknown name is kept as it stands.
QString SubstituteFontFamily(const QString& name);

// The family of the platform's system font.
QString SystemFontFamily();

// A font of the substituted family with the given size in pixels, ready for drawing.
QFont FontForName(const QString& name, int pixelSize);

}  // namespace pw
