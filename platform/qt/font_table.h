// The faces that stand for the fonts the programs name, chosen by our own table
// rather than by fontconfig's guess.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace pw {

// The installed family that draws the named font on pages and offers it in the font
// dialogs; an unknown name is kept as it stands.
QString SubstituteFontFamily(const QString& name);

// The families a control draws the named font's captions and text in, first to last: each
// character comes from the first of them that has it. An unknown name is kept as it stands.
QStringList ControlFontFamilies(const QString& name);

// The family of the platform's system font.
QString SystemFontFamily();

// The typefaces of an installed family, regular weights before bold and upright before
// slanted, as a font panel lists them.
QStringList Typefaces(const QString& family);
// Its upright typeface of normal weight with the shortest name ("Book" rather than
// "Condensed"), or its first typeface when it has none such; empty for no family.
QString RegularTypeface(const QString& family);

// A font of the substituted family with the given size in pixels, ready for drawing.
QFont FontForName(const QString& name, int pixelSize);

// The font, drawn in the control faces of the name instead of its page face.
QFont ControlFont(const QString& name, QFont font);

}  // namespace pw
