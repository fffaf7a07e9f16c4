// Colours, fonts, pens, brushes, the canvas, bitmaps, icons and pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/classes.h"
#include "vcl/sysutils.h"

// 0x00BBGGRR, as the class library keeps colours.
using TColor = std::int32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBtnFace = -16777201;  // system colours: looked up, not literal
constexpr TColor clWindowText = -16777208;

// The colour of red, green and blue parts of 0 to 255.
constexpr TColor RGB(int red, int green, int blue) { return red | green << 8 | blue << 16; }

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;
constexpr int DEFAULT_CHARSET = 1;
constexpr int SHIFTJIS_CHARSET = 128;

// The screen's pixels per inch; font sizes in points become pixels by it.
constexpr int kPixelsPerInch = 96;

class TFont {
 public:
  // UTF-8; "ＭＳ ゴシック" and the others draw in the faces of the font table.
  std::string Name = "Tahoma";
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  int Charset = DEFAULT_CHARSET;

  // Size in points and Height in pixels are two views of one value: a negative height is
  // the character height, -round(size * 96 / 72).
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int pixels) { height_ = pixels; }

  // Copies every attribute of another font.
  void Assign(const TFont& other) { *this = other; }

  // The character height in pixels.
  int PixelHeight() const;

  bool operator==(const TFont&) const = default;

 private:
  int height_ = -11;  // 8 points
};

class TPen {
 public:
  TColor Color = clBlack;
};

enum TBrushStyle { bsSolid, bsClear };

class TBrush {
 public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

struct TSize {
  int cx = 0, cy = 0;
};

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TPoint {
  int x = 0, y = 0;
};

// The pixels of a picture; only the stand-in looks inside.
struct TPixels;

// Anything that can be drawn unscaled on a canvas.
class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const;
  virtual int Height() const;

 private:
  friend struct pw::vcl::QtAccess;
  virtual const TPixels& Pixels() const = 0;
};

// Draws on an image it does not own. Text is measured and drawn one string at a time with
// the top-left corner of its cell at the given point, each character through its glyph (a
// control character as much as a letter: no tab stops); the extent is the sum of the
// characters' advances, each in whole pixels, by the character height. The measuring and drawing
// calls are virtual so that a test can stand in for the pixels with fixed metrics.
class TCanvas {
 public:
  explicit TCanvas(TPixels* pixels = nullptr) : pixels_(pixels) {}
  virtual ~TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont Font;
  TPen Pen;
  TBrush Brush;

  virtual TSize TextExtent(const AnsiString& text);
  virtual void TextOut(int x, int y, const AnsiString& text);
  void FillRect(const TRect& rect);
  void Draw(int x, int y, const TGraphic& graphic);
  // Lines through the points in the pen's colour, without smoothing; the polygon closes
  // them and fills the inside with the brush.
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);

  // Raised after every drawing call, so that a view of the image can repaint.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  TPixels* pixels_;
};

// A 24-bit picture of a size; a new or enlarged area is white.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap() override;

  TCanvas* Canvas() { return &canvas_; }

  // The size is kept as set, also while one side is 0 and there are no pixels.
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // Sides outside 0..kMaxPageSide are refused with EInvalidGraphic.
  void SetWidth(int width) { SetSize(width, height_); }
  void SetHeight(int height) { SetSize(width_, height); }
  void SetSize(int width, int height);
  void Assign(const TGraphic& graphic);

  // Takes the content of source, in spare's pixel buffer when it has the same size (spare
  // loses its pixels then).
  void CopyPixels(TBitmap& spare, const TBitmap& source);

 private:
  const TPixels& Pixels() const override { return *pixels_; }
  std::unique_ptr<TPixels> pixels_;
  int width_ = 0, height_ = 0;
  TCanvas canvas_{pixels_.get()};
};

// The system's pictures that the programs show on buttons.
enum TStockIcon { siFolderOpen, siFileOpen };

// A picture with transparent parts: one of the system's 16 x 16 stock pictures.
class TIcon : public TGraphic {
 public:
  explicit TIcon(TStockIcon which);

 private:
  const TPixels& Pixels() const override { return *pixels_; }
  std::shared_ptr<const TPixels> pixels_;
};

// Holds one bitmap: taking a copy of another gives it a new bitmap with a canvas of its own.
class TPicture {
 public:
  TPicture();
  void Assign(const TBitmap& bitmap);
  TBitmap* Bitmap() { return bitmap_.get(); }
  const TBitmap* Bitmap() const { return bitmap_.get(); }

  // Raised when the picture is replaced or drawn on.
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  std::unique_ptr<TBitmap> bitmap_;
};
