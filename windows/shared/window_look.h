// What the windows of both Windows editions look alike in: the window font, and the pictures
// of the folder buttons.
#pragma once

#include "vcl/graphics.h"

// "ＭＳ Ｐゴシック" in Shift-JIS at 12 pixels (9 points), in the window text colour; also the font
// the font dialogs start with.
TFont WindowFont();

// 16 x 16 pictures: an open folder, and a sheet with an open folder (for the file choosers).
TIcon FolderGlyph();
TIcon OpenFileGlyph();
