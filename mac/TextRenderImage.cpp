/*
 * Lays out one page of text a UTF-16 unit at a time, paints its background and encodes the result
 * as JPEG. The origin is the bottom-left corner, so y falls from line to line and a page is full
 * once the next line's bottom would lie below 0. Layout keeps no position between calls: each
 * result is the start for the next page, until -1. clear fills the whole page, so it has to run
 * before the layout, and encoding after it.
 */
#include "TextRenderImage.h"

namespace {

constexpr float kHeaderLeft = 8;
constexpr float kHeaderTop = 2;  // from the top edge to the header's box
constexpr float kHeaderGap = 4;  // between the header's box and the first line's
constexpr float kLineStart = 4;
constexpr float kRightMargin = 4;

bool IsLineBreak(unichar c) { return c == u'\r' || c == u'\n'; }

// The bottom of the next line: y less the pitch, worked in double and held in single.
float NextLine(float y, float h, std::uint32_t spacing) {
  // With y 100 and h 12, spacing 0 gives 88, spacing 1 gives 85 and spacing 2 gives 82.
  return static_cast<float>(static_cast<double>(y) -
                            static_cast<double>(h) * (1.0 + 0.25 * static_cast<double>(spacing)));
}

// The header's font; the system font when no family draws "Arial".
std::shared_ptr<NSFont> HeaderFont() {
  std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 10);
  return font ? font : NSFont::systemFontOfSize(10);
}

}  // namespace

void TextRenderImage::setFont(const NSFont* font) {
  if (!font) {
    ownFont_ = NSFont::systemFontOfSize(NSFont::systemFontSize());
    font = ownFont_.get();
  } else if (font != ownFont_.get()) {
    ownFont_.reset();
  }
  textFont = font;
}

void TextRenderImage::clear() {
  const NSSize page = size();
  lockFocus();
  if (backColor) backColor->set();
  NSRectFill(NSMakeRect(0, 0, page.width, page.height));
  if (backGroundImage) {
    const NSSize picture = backGroundImage->size();
    // Drawing starts at the picture's bottom-left corner. On a page 272 high, a picture 100 high
    // goes to y 172 and one 320 high to -48, which cuts off its bottom.
    backGroundImage->dissolveToPoint_fraction(NSMakePoint(0, page.height - picture.height), 1.0f);
  }
  unlockFocus();
}

std::int32_t TextRenderImage::renderingPosition_andPage(std::int32_t position, std::int32_t page) {
  ImageCanvas canvas(*this);
  return renderingPosition_andPage(position, page, canvas);
}

std::int32_t TextRenderImage::renderingPosition_andPage(std::int32_t position, std::int32_t page,
                                                        PageCanvas& canvas) {
  const NSSize pageSize = size();
  const float W = pageSize.width, H = pageSize.height;
  // Focus is taken before the first measurement, and both ways out below have to release it.
  canvas.lockFocus();

  NSMutableDictionary headerAttributes;
  if (textColor) headerAttributes.setObject_forKey(*textColor, NSForegroundColorAttributeName);
  headerAttributes.setObject_forKey(*HeaderFont(), NSFontAttributeName);
  const NSMutableAttributedString header(NSString::stringWithFormat("Page %4d", page),
                                         headerAttributes);
  const float hh = canvas.size(header).height;

  // With H 272 and a header 12 high, the header's box stands at 258 and the first line's top at
  // 254; without a header that top is 270.
  float x = kHeaderLeft, y = H - kHeaderTop;
  if (nombleflag != 0) {
    y = y - hh;
    canvas.drawAtPoint(header, NSMakePoint(x, y));
    y = y - kHeaderGap;
  }
  x = kLineStart;

  const NSString text = bookText ? *bookText : NSString();
  const auto L = static_cast<std::uint32_t>(text.length());
  // The header is already drawn here, so an empty text still gives a numbered page.
  if (L == 0) {
    canvas.unlockFocus();
    return -1;
  }

  NSMutableDictionary attributes;
  if (textFont) attributes.setObject_forKey(*textFont, NSFontAttributeName);
  if (textColor) attributes.setObject_forKey(*textColor, NSForegroundColorAttributeName);
  // Added last, so these entries replace the font and colour set above where the keys are the
  // same.
  if (textAttribute) attributes.addEntriesFromDictionary(*textAttribute);

  auto measure = [&](const NSAttributedString& character) { return canvas.size(character); };
  // The first character of the whole text, not of this page, sets the first line's height. Line
  // breaks also use h until a character has been measured.
  NSSize last =
      measure(NSMutableAttributedString(text.substringWithRange(NSMakeRange(0, 1)), attributes));
  float w = last.width, h = last.height;
  y = y - h;

  // A page takes at least one character: when the first one this call lays out finds no room
  // below the first line, a line break is consumed there and a character is drawn on the first
  // line, so that every call either moves on or returns -1.
  const std::uint32_t start = static_cast<std::uint32_t>(position);
  // A start at or past the end skips the loop and gives -1.
  std::uint32_t p = start;
  while (p < L) {
    const unichar c = text.characterAtIndex(p);
    if (IsLineBreak(c)) {
      y = NextLine(y, h, spaceing);
      x = kLineStart;
      const bool full = y < 0;
      if (full && p != start) break;
      // CR LF and LF CR count as one break; two equal characters, such as LF LF, count as two.
      const bool pair = p + 1 < L && IsLineBreak(text.characterAtIndex(p + 1)) &&
                        text.characterAtIndex(p + 1) != c;
      p += pair ? 2 : 1;
      if (full) break;
      continue;
    }
    const NSMutableAttributedString character(text.substringWithRange(NSMakeRange(p, 1)),
                                              attributes);
    last = measure(character);
    w = last.width;
    h = last.height;
    // Reaching the margin already wraps: with W 480, a character 10 wide still fits at x 465 but
    // not at 466.
    if (x + w >= W - kRightMargin) {
      const float next = NextLine(y, h, spaceing);
      if (!(next < 0 && p == start)) {
        x = kLineStart;
        y = next;
        // p has not moved, so this character opens the next page.
        if (y < 0) break;
      }
    }
    p = p + 1;
    canvas.drawAtPoint(character, NSMakePoint(x, y));
    x = x + w;
  }

  const std::int32_t result = p >= L ? -1 : static_cast<std::int32_t>(p);
  canvas.unlockFocus();
  return result;
}

float TextRenderImage::CompressionFactor(std::int32_t level) {
  switch (level) {
    case 0:
      return 1.0f;
    case 2:
      return 0.7f;
    default:
      return 0.85f;
  }
}

bool TextRenderImage::saveJpegPath_withCompress(const NSString& path, std::int32_t level) {
  const std::shared_ptr<NSData> jpeg = jpegDataWithCompress(level);
  return jpeg && jpeg->writeToFile_atomically(path, true);
}

std::shared_ptr<NSData> TextRenderImage::jpegDataWithCompress(std::int32_t level) const {
  const float factor = CompressionFactor(level);
  const std::shared_ptr<NSData> snapshot = TIFFRepresentation();
  if (!snapshot) return nullptr;
  const std::shared_ptr<NSBitmapImageRep> bitmap = NSBitmapImageRep::imageRepWithData(*snapshot);
  if (!bitmap) return nullptr;
  // JPEG has no alpha channel, so the pixels are handed on as plain colour.
  bitmap->setAlpha(false);
  const NSDictionary properties = NSDictionary::dictionaryWithObject_forKey(
      NSNumber::numberWithFloat(factor), NSImageCompressionFactor);
  return bitmap->representationUsingType_properties(NSJPEGFileType, properties);
}
