// What the window tests of both Windows editions use: texts, clicks, the pages the layout
// makes, JPEG files written and read, and comparisons of pictures.
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <cstdlib>
#include <string>

#include "qt/cp932.h"
#include "user_input.h"
#include "vcl/jpeg.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"
#include "vcl/stdctrls.h"
#include "windows/shared/page_layout.h"

using pw::vcl::QtImage;
using pw::vcl::QtWidget;

namespace pw::test {

inline AnsiString Sjis(const char* utf8) { return cp932::FromUnicode(QString::fromUtf8(utf8)); }

// A click on the button as the user makes it.
inline void UserClick(TButton* button) { static_cast<QPushButton*>(QtWidget(*button))->click(); }

// Lines "line 1" to "line n", each ended by CR LF.
inline AnsiString Lines(int n) {
  AnsiString text;
  for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

// The mean difference of the grey levels of two images within a rectangle, 0 to 255.
inline double Difference(const QImage& a, const QImage& b, const QRect& area) {
  double sum = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
  return sum / (area.width() * area.height());
}

inline bool AllWhite(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

// The page the layout makes of a text, without a background.
inline QImage PageOf(const AnsiString& text, int number, int width = 480, int height = 272,
                     const TFont* font = nullptr) {
  TBitmap bitmap;
  bitmap.SetSize(width, height);
  RestText rest(text);
  RenderPage(rest, number, *bitmap.Canvas(), {width, height, 2, 16, 0}, font);
  return QtImage(bitmap);
}

inline QImage LoadJpeg(const std::string& path) {
  TJPEGImage jpeg;
  jpeg.LoadFromFile(path);
  return QtImage(jpeg).convertToFormat(QImage::Format_RGB32);
}

// A JPEG file of a solid colour.
inline void WriteJpeg(const std::string& path, int width, int height, QColor color) {
  TBitmap bitmap;
  bitmap.SetSize(width, height);
  bitmap.Canvas()->Brush.Color =
      static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
  bitmap.Canvas()->FillRect({0, 0, width, height});
  TJPEGImage jpeg;
  jpeg.Assign(bitmap);
  jpeg.CompressionQuality = 95;
  jpeg.SaveToFile(path);
}

}  // namespace pw::test
