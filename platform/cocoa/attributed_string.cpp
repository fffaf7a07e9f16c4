#include "cocoa/attributed_string.h"

#include <cmath>

#include "cocoa/qt/graphics_state.h"
#include "cocoa/qt/qt_access.h"
#include "qt/glyph_face.h"

using pw::cocoa::detail::CurrentState;
using pw::cocoa::detail::ToPixel;

namespace {

// What the attributes say about drawing, worked out once per dictionary.
struct DrawingStyle {
  std::shared_ptr<pw::GlyphFace> face;
  quint32 pixel;  // the colour as a pixel word of the images
};

bool StyleOn(const NSDictionary& attributes, const NSString& key) {
  const NSNumber* style = attributes.objectForKey<NSNumber>(key);
  return style && style->intValue() != 0;
}

const DrawingStyle& StyleOf(const NSDictionary& attributes) {
  if (const auto& derived = attributes.derived())
    return *static_cast<const DrawingStyle*>(derived.get());
  const NSFont* given = attributes.objectForKey<NSFont>(NSFontAttributeName);
  const std::shared_ptr<NSFont> fallback = given ? nullptr : NSFont::userFontOfSize(12);
  const NSFont& font = given ? *given : *fallback;
  QFont qfont = pw::cocoa::QFontOf(font);
  qfont.setUnderline(StyleOn(attributes, NSUnderlineStyleAttributeName));
  qfont.setStrikeOut(StyleOn(attributes, NSStrikethroughStyleAttributeName));
  const NSColor* color = attributes.objectForKey<NSColor>(NSForegroundColorAttributeName);
  const NSColor& chosen = color ? *color : *NSColor::blackColor();
  auto style = std::make_shared<const DrawingStyle>(DrawingStyle{
      pw::GlyphFace::For(qfont, font.pointSize()), ToPixel(chosen.premultipliedRgba())});
  attributes.setDerived(style);
  return *style;
}

// Each character of the string: a surrogate pair as one, a lone half as itself.
template <class Visit>
void ForEachCharacter(const QString& text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t character = text[i].unicode();
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      character = QChar::surrogateToUcs4(text[i], text[i + 1]);
      ++i;
    }
    visit(character);
  }
}

// Drawn as blank room, never as the font's glyph: a tab, and the other control characters,
// CR and LF among them.
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// The room a character takes when it starts offset from the start of the string: a tab
// reaches the next tab stop, another control character takes none.
float Advance(pw::GlyphFace& face, char32_t character, float offset) {
  if (character == u'\t')
    return (std::floor(offset / NSDefaultTabInterval) + 1) * NSDefaultTabInterval - offset;
  if (IsControl(character)) return 0.0f;
  return static_cast<float>(face.advance(character));
}

float LineHeight(const pw::GlyphFace& face) {
  return static_cast<float>(face.ascent() + face.descent() + face.leading());
}

// Far enough outside any page that nothing drawn there can show.
bool Drawable(float value) { return std::isfinite(value) && std::fabs(value) < 1.0e6f; }

}  // namespace

NSSize NSAttributedString::size() const {
  if (string_.length() == 0) return {0, 0};
  pw::GlyphFace& face = *StyleOf(attributes_).face;
  float width = 0;
  ForEachCharacter(pw::cocoa::QStringOf(string_),
                   [&](char32_t character) { width += Advance(face, character, width); });
  return {width, LineHeight(face)};
}

void NSAttributedString::drawAtPoint(NSPoint point) const {
  QImage* pixels = CurrentState().pixels;
  if (!pixels || pixels->isNull() || string_.length() == 0) return;
  if (!Drawable(point.x) || !Drawable(point.y)) return;
  const DrawingStyle& style = StyleOf(attributes_);
  pw::GlyphFace& face = *style.face;
  // Rows count down from the top; the line box's top lies at y + its height.
  const int baseline = static_cast<int>(std::lround(static_cast<float>(pixels->height()) - point.y -
                                                    LineHeight(face) + face.ascent()));
  float pen = point.x;
  ForEachCharacter(pw::cocoa::QStringOf(string_), [&](char32_t character) {
    const float advance = Advance(face, character, pen - point.x);
    if (IsControl(character)) {
      pen += advance;
      return;
    }
    // The glyph's mask with its pen at the nearest quarter pixel.
    const float column = std::floor(pen);
    int x = static_cast<int>(column);
    int phase = static_cast<int>(std::lround((pen - column) * pw::kPenPhases));
    if (phase == pw::kPenPhases) {
      ++x;
      phase = 0;
    }
    pw::BlendMask(*pixels, x, baseline, face.mask(character, phase), style.pixel);
    pen += advance;
  });
}
