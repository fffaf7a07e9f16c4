#include "windows/shared/window_look.h"

TFont WindowFont() {
  TFont font;
  font.Name = "ＭＳ Ｐゴシック";
  font.SetHeight(-12);
  font.Charset = SHIFTJIS_CHARSET;
  font.Color = clWindowText;
  return font;
}

TIcon FolderGlyph() { return TIcon(siFolderOpen); }
TIcon OpenFileGlyph() { return TIcon(siFileOpen); }
