#include "cocoa/attributed_string.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "cocoa/qt/font_face.h"
#include "cocoa/qt/graphics_state.h"
#include "cocoa/qt/qt_access.h"

namespace {

// What the attributes say about drawing, worked out once per dictionary.
struct DrawingStyle {
  cocoa_detail::FontFace* face;
  QColor color;
  quint32 pixel;  // the colour as a pixel word of the images
};

bool StyleOn(const NSDictionary& attributes, const NSString& key) {
  const NSNumber* style = attributes.objectForKey<NSNumber>(key);
  return style && style->intValue() != 0;
}

const DrawingStyle& StyleOf(const NSDictionary& attributes) {
  if (const auto& derived = attributes.derived())
    return *static_cast<const DrawingStyle*>(derived.get());
  const NSFont* font = attributes.objectForKey<NSFont>(NSFontAttributeName);
  QFont qfont = pw::cocoa::QFontOf(font ? *font : *NSFont::systemFontOfSize(12));
  qfont.setUnderline(StyleOn(attributes, NSUnderlineStyleAttributeName));
  qfont.setStrikeOut(StyleOn(attributes, NSStrikethroughStyleAttributeName));
  const NSColor* color = attributes.objectForKey<NSColor>(NSForegroundColorAttributeName);
  const NSColor& chosen = color ? *color : *NSColor::blackColor();
  auto style = std::make_shared<const DrawingStyle>(
      DrawingStyle{&cocoa_detail::FontFace::For(qfont), pw::cocoa::QColorOf(chosen),
                   cocoa_detail::ToPixel(chosen.premultipliedRgba())});
  attributes.setDerived(style);
  return *style;
}

// Far enough outside any page that nothing drawn there can show.
bool Drawable(float value) { return std::isfinite(value) && std::fabs(value) < 1.0e6f; }

}  // namespace

NSSize NSAttributedString::size() const {
  const NSUInteger length = string_.length();
  if (length == 0) return {0, 0};
  cocoa_detail::FontFace& face = *StyleOf(attributes_).face;
  const float width =
      length == 1 ? face.advance(string_.characterAtIndex(0))
                  : static_cast<float>(QFontMetricsF(face.font()).horizontalAdvance(pw::cocoa::QStringOf(string_)));
  return {width, face.lineHeight()};
}

void NSAttributedString::drawAtPoint(NSPoint point) const {
  QImage* pixels = cocoa_detail::CurrentState().pixels;
  if (!pixels || pixels->isNull() || string_.length() == 0) return;
  if (!Drawable(point.x) || !Drawable(point.y)) return;
  const DrawingStyle& style = StyleOf(attributes_);
  cocoa_detail::FontFace& face = *style.face;
  // Rows count down from the top; the line box's top lies at y + its height.
  const float baseline = static_cast<float>(pixels->height()) - point.y - face.lineHeight() +
                         face.ascent();
  if (string_.length() > 1) {
    QPainter painter(pixels);
    painter.setFont(face.font());
    painter.setPen(style.color);
    painter.drawText(QPointF(point.x, baseline), pw::cocoa::QStringOf(string_));
    return;
  }
  // One code unit: its cached mask, with the pen at the nearest quarter pixel.
  const float column = std::floor(point.x);
  int x = static_cast<int>(column);
  int phase = static_cast<int>(std::lround((point.x - column) * cocoa_detail::kPenPhases));
  if (phase == cocoa_detail::kPenPhases) {
    ++x;
    phase = 0;
  }
  const int y = static_cast<int>(std::lround(baseline));
  cocoa_detail::BlendMask(*pixels, x, y, face.glyph(string_.characterAtIndex(0), phase),
                          style.pixel);
}
