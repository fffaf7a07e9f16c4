/*
 * Draws text, shapes and images straight into 32-bit images and manages the bitmaps, icons and
 * pictures that hold them. A canvas without pixels ignores drawing; otherwise each operation ends
 * with Changed(), which is how a TPicture learns that its bitmap was drawn on. Text does not use
 * QPainter: code page 932 bytes become characters, a GlyphFace gives their masks and advances, and
 * BlendMask puts them into the image. The last face, the last colour and the character table are
 * kept in static variables without locks, so text must be measured and drawn on one thread.
 */
#include "vcl/graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/page_bounds.h"
#include "qt/cp932.h"
#include "qt/font_table.h"
#include "qt/glyph_face.h"
#include "vcl/qt/pixels.h"

using pw::vcl::QtColor;
using pw::vcl::QtFont;
using pw::vcl::QtImage;

QColor pw::vcl::QtColor(TColor color) {
  // The named system colours are matched first, as they are not split into channels. In other
  // values red is the lowest byte: 0x0000FF is pure red.
  if (color == clBtnFace) return QColor(240, 240, 240);
  if (color == clWindowText) return Qt::black;
  const auto c = static_cast<std::uint32_t>(color);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

int TFont::Size() const {
  const int pixels = height_ < 0 ? -height_ : height_;
  return static_cast<int>(std::lround(pixels * 72.0 / kPixelsPerInch));
}

void TFont::SetSize(int points) {
  // Stored as a negative height, whose sign Size and PixelHeight drop. If kPixelsPerInch is 96, 10
  // points come to 13.33 and are stored as -13, which Size reads as 9.75 and rounds back to 10.
  height_ = -static_cast<int>(std::lround(points * static_cast<double>(kPixelsPerInch) / 72.0));
}

int TFont::PixelHeight() const { return height_ < 0 ? -height_ : height_; }

QFont pw::vcl::QtFont(const TFont& font) {
  QFont qt = pw::FontForName(QString::fromStdString(font.Name), font.PixelHeight());
  qt.setBold(font.Style & fsBold);
  qt.setItalic(font.Style & fsItalic);
  qt.setUnderline(font.Style & fsUnderline);
  qt.setStrikeOut(font.Style & fsStrikeOut);
  return qt;
}

int TGraphic::Width() const { return Pixels().image.width(); }
int TGraphic::Height() const { return Pixels().image.height(); }

namespace {

// The face that draws a font: the one of the last call again while the font keeps its size,
// style and name, as it does for a whole page.
pw::GlyphFace& FaceOf(const TFont& font) {
  static TFont last;
  static std::shared_ptr<pw::GlyphFace>& face =
      *new std::shared_ptr<pw::GlyphFace>;  // kept to the end
  // Colour is not compared, because the face supplies masks and the colour is only applied when
  // they are blended.
  if (!face || last.Height() != font.Height() || last.Style != font.Style ||
      last.Name != font.Name) {
    face = pw::GlyphFace::For(QtFont(font), font.PixelHeight());
    last = font;
  }
  return *face;
}

// The text that draws a character of one or two bytes, by the bytes as one number; looked up
// in the code page once per character.
char16_t UnitOf(std::string_view character) {
  static std::vector<std::int32_t> units(1 << 16, -1);  // -1: not looked up yet
  const auto first = static_cast<unsigned char>(character[0]);
  // Bytes 0x82 0xA0 give index 0x82A0. Lead bytes start at 0x81, so two-byte codes never meet the
  // single bytes below 0x100.
  const unsigned code =
      character.size() == 2 ? first << 8 | static_cast<unsigned char>(character[1]) : first;
  std::int32_t& unit = units[code];
  if (unit < 0) unit = pw::cp932::CharToUnicode(character).front().unicode();
  return static_cast<char16_t>(unit);
}

// Each character of a string in code page 932, one or two bytes.
template <class Visit>
void ForEachCharacter(const AnsiString& text, Visit visit) {
  for (std::size_t i = 0; i < text.size();) {
    // A lead byte that ends the string counts as one character, so the second byte is never read
    // past the end.
    const std::size_t n =
        pw::cp932::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
    visit(UnitOf(std::string_view(text).substr(i, n)));
    i += n;
  }
}

// A character's advance in whole pixels (advances are never negative).
int Advance(pw::GlyphFace& face, char32_t character) {
  // Adding 0.5 and cutting off rounds to the nearest pixel, 7.5 to 8. TextExtent and TextOut both
  // add up these rounded advances, so the background is as wide as the text.
  return static_cast<int>(face.advance(character) + 0.5);
}

}  // namespace

TSize TCanvas::TextExtent(const AnsiString& text) {
  pw::GlyphFace& face = FaceOf(Font);
  int width = 0;
  ForEachCharacter(text, [&](char32_t character) { width += Advance(face, character); });
  return {width, Font.PixelHeight()};
}

void TCanvas::TextOut(int x, int y, const AnsiString& text) {
  if (!pixels_) return;
  // The background has to be filled before the characters or it would cover them. FillRect reports
  // its own change, so solid text calls Changed() twice.
  if (Brush.Style == bsSolid) {
    const TSize extent = TextExtent(text);
    FillRect({x, y, x + extent.cx, y + extent.cy});
  }
  pw::GlyphFace& face = FaceOf(Font);
  static TColor lastColor = clBlack;
  static quint32 lastWord = QtColor(clBlack).rgba();
  if (Font.Color != lastColor) {
    lastColor = Font.Color;
    lastWord = QtColor(lastColor).rgba();
  }
  const quint32 color = lastWord;  // opaque, so premultiplied as it stands
  // 64 bits, so that text at the ends of the coordinate range is cut, not wrapped.
  const std::int64_t baseline = std::int64_t{y} + std::lround(face.ascent());
  std::int64_t pen = x;
  auto onCanvas = [](std::int64_t v) { return v >= INT_MIN && v <= INT_MAX; };
  ForEachCharacter(text, [&](char32_t character) {
    // A character outside the int range is skipped, but the pen still moves on.
    if (onCanvas(pen) && onCanvas(baseline))
      pw::BlendMask(pixels_->image, static_cast<int>(pen), static_cast<int>(baseline),
                    face.mask(character, 0), color);
    pen += Advance(face, character);
  });
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  if (!pixels_) return;
  QImage& image = pixels_->image;
  // Right and Bottom are exclusive while QRect's corners are inclusive: 0 to 10 fills pixels 0 to
  // 9, and equal sides fill nothing. Clipping to the image keeps the row writes below in bounds.
  const QRect area = QRect(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1))
                         .intersected(image.rect());
  if (!area.isEmpty()) {
    const QRgb color = QtColor(Brush.Color).rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(row + area.left(), row + area.right() + 1, color);
    }
  }
  Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  if (!pixels_) return;
  QPainter painter(&pixels_->image);
  // Source mode replaces the canvas pixels instead of blending over them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(x, y, QtImage(graphic));
  // The painter is ended before Changed(), so that a listener may use the image without a painter
  // still active on it.
  painter.end();
  Changed();
}

namespace {

QPolygon QtPoints(const std::vector<TPoint>& points) {
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.x, p.y);
  return polygon;
}

}  // namespace

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!pixels_ || points.empty()) return;
  QPainterPath path;
  path.moveTo(points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i].x, points[i].y);
  path.closeSubpath();
  QPainter painter(&pixels_->image);
  painter.setPen(QtColor(Pen.Color));
  // QPainter starts without a brush, so any other brush style draws only the outline.
  if (Brush.Style == bsSolid) painter.setBrush(QtColor(Brush.Color));
  painter.drawPath(path);
  painter.end();
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  if (!pixels_) return;
  QPainter painter(&pixels_->image);
  painter.setPen(QtColor(Pen.Color));
  painter.drawPolyline(QtPoints(points));
  painter.end();
  Changed();
}

namespace {

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A side of 0 also gives a null image, so only a null image with two positive sides means that
  // memory ran out.
  if (image.isNull() && width > 0 && height > 0)
    throw EInvalidGraphic(Format("Out of memory for a bitmap of %d x %d", width, height));
  image.fill(Qt::white);
  return image;
}

}  // namespace

TBitmap::TBitmap() : pixels_(std::make_unique<TPixels>()) {}

TBitmap::TBitmap(const TBitmap& other)
    : TGraphic(),
      pixels_(std::make_unique<TPixels>(*other.pixels_)),
      width_(other.width_),
      height_(other.height_) {}

TBitmap::~TBitmap() = default;

TBitmap& TBitmap::operator=(const TBitmap& other) {
  // Replaces the image inside the existing TPixels, so pointers to that TPixels stay valid.
  pixels_->image = other.pixels_->image;
  width_ = other.width_;
  height_ = other.height_;
  return *this;
}

void TBitmap::SetSize(int width, int height) {
  // A side of 0 leaves the bitmap without pixels; any other is a page side.
  const auto fits = [](int side) { return side == 0 || pw::PageSideFits(side); };
  if (!fits(width) || !fits(height))
    throw EInvalidGraphic(Format("Bitmap size %d x %d is out of range: each side must be 0 to %d",
                                 width, height, pw::kMaxPageSide));
  if (width == width_ && height == height_) return;
  // Both sides are kept apart from the image, which is null when either is 0: a size of 0 by 50
  // still remembers the 50.
  width_ = width;
  height_ = height;
  // The old pixels stay at the top-left on white: going from 4 by 4 to 6 by 3 loses the last row
  // and adds two white columns.
  QImage resized = WhiteImage(width, height);
  QImage& image = pixels_->image;
  if (!image.isNull() && !resized.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
  }
  image = resized;
}

void TBitmap::CopyPixels(TBitmap& spare, const TBitmap& source) {
  const QImage& from = source.pixels_->image;
  QImage& buffer = spare.pixels_->image;
  // With equal size and format the pixels are copied into spare's buffer and that buffer is taken
  // over; otherwise the image is shared with source until one is written to. In the first case
  // spare ends up without pixels, so pass a bitmap that is about to be dropped.
  if (buffer.size() == from.size() && buffer.format() == from.format() && !from.isNull()) {
    std::memcpy(buffer.bits(), from.constBits(), static_cast<std::size_t>(from.sizeInBytes()));
    pixels_->image = std::move(buffer);
    buffer = QImage();
  } else {
    pixels_->image = from;
  }
  width_ = source.width_;
  height_ = source.height_;
}

void TBitmap::Assign(const TGraphic& graphic) {
  QImage& image = pixels_->image;
  // FillRect writes rows as 32-bit pixels, so a graphic in another format is converted first.
  image = QtImage(graphic).convertToFormat(QImage::Format_RGB32);
  width_ = image.width();
  height_ = image.height();
}

namespace {

QImage StockImage(TStockIcon which) {
  const QStyle::StandardPixmap pixmap =
      which == siFolderOpen ? QStyle::SP_DirOpenIcon : QStyle::SP_DialogOpenButton;
  return QApplication::style()->standardIcon(pixmap).pixmap(16, 16).toImage();
}

}  // namespace

TIcon::TIcon(TStockIcon which) : pixels_(std::make_shared<TPixels>(TPixels{StockImage(which)})) {}

TPicture::TPicture() : bitmap_(std::make_unique<TBitmap>()) {}

void TPicture::Assign(const TBitmap& bitmap) {
  // A new bitmap with a fresh canvas; the old one's pixel buffer is reused when it fits, so
  // that a page per tick does not allocate a page per tick.
  auto fresh = std::make_unique<TBitmap>();
  fresh->CopyPixels(*bitmap_, bitmap);
  // This destroys the old bitmap, so a pointer to it or to its canvas must be fetched again after
  // Assign.
  bitmap_ = std::move(fresh);
  // The canvas is new with each bitmap, so the handler has to be set again for later drawing to
  // reach Changed().
  bitmap_->Canvas()->OnChange = [this] { Changed(); };
  Changed();
}
