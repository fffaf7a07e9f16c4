#include "window_look.h"

#include <QApplication>
#include <QStyle>

namespace {

QImage StandardGlyph(QStyle::StandardPixmap which) {
  return QApplication::style()->standardIcon(which).pixmap(16, 16).toImage();
}

}  // namespace

TFont WindowFont() {
  TFont font;
  font.Name = "ＭＳ Ｐゴシック";
  font.SetHeight(-12);
  font.Charset = SHIFTJIS_CHARSET;
  font.Color = clWindowText;
  return font;
}

QImage FolderGlyph() { return StandardGlyph(QStyle::SP_DirOpenIcon); }
QImage OpenFileGlyph() { return StandardGlyph(QStyle::SP_DialogOpenButton); }
