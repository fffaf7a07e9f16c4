#include "windows/program_icon.h"

TBitmap ProgramIcon() {
  TBitmap bitmap;
  bitmap.SetSize(32, 32);
  TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush.Color = RGB(212, 208, 200);
  canvas.FillRect({0, 0, 32, 32});
  // The page, with its top-right corner folded.
  canvas.Pen.Color = RGB(40, 60, 120);
  canvas.Brush.Color = clWhite;
  canvas.Polygon({{6, 2}, {21, 2}, {27, 8}, {27, 29}, {6, 29}});
  canvas.Polyline({{21, 2}, {21, 8}, {27, 8}});
  // The header band and the lines of text.
  canvas.Brush.Color = RGB(40, 60, 120);
  canvas.FillRect({9, 5, 18, 7});
  canvas.Brush.Color = RGB(90, 90, 90);
  for (int y = 11; y <= 25; y += 3) canvas.FillRect({9, y, y == 25 ? 19 : 25, y + 1});
  return bitmap;
}
