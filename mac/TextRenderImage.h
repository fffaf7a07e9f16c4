// The page image: an image of the page size that is handed the text and its styling, paints
// itself with the page colour and the background picture, lays out one page of the text on
// itself and writes itself as a JPEG file.
#pragma once

#include <cstdint>
#include <memory>

#include "cocoa/appkit.h"
#include "page_canvas.h"

class TextRenderImage : public NSImage {
 public:
  // The setters store what they are given without taking it over: its owner keeps it alive
  // while the page is cleared, laid out and saved. None for a font is the system font at the
  // system font size, kept by the page image itself; none for a colour is black (text) or
  // white (page).
  void setBackGroundImage(const NSImage* image) { backGroundImage = image; }
  void setFont(const NSFont* font);
  void setFgColor(const NSColor* color) { textColor = color ? color : NSColor::blackColor().get(); }
  void setBgColor(const NSColor* color) { backColor = color ? color : NSColor::whiteColor().get(); }
  void setAttributes(const NSDictionary* attributes) { textAttribute = attributes; }
  void setText(const NSString* text) { bookText = text; }
  void setSpacing(std::int32_t spacing) { spaceing = static_cast<std::uint32_t>(spacing); }
  void setNomble(std::int32_t flag) { nombleflag = flag; }

  // Fills the page with the page colour and draws the background picture unscaled with its
  // top-left corner on the page's.
  void clear();

  // Lays out the page numbered page from text position position (UTF-16 code units) and
  // returns where the next page starts, or -1 when the text is used up.
  std::int32_t renderingPosition_andPage(std::int32_t position, std::int32_t page);
  // The same, measuring and drawing through canvas.
  std::int32_t renderingPosition_andPage(std::int32_t position, std::int32_t page,
                                         PageCanvas& canvas);

  // Writes the page as a JPEG file at path, atomically, with compression level 0 (least),
  // 1 or 2 (most); any other level is 1. A failure leaves nothing new; the result tells
  // whether the file was written.
  bool saveJpegPath_withCompress(const NSString& path, std::int32_t level);

  // The JPEG bytes that saveJpegPath_withCompress writes; nil when the page has no picture.
  std::shared_ptr<NSData> jpegDataWithCompress(std::int32_t level) const;

  // The compression factor of a level.
  static float CompressionFactor(std::int32_t level);

 protected:
  const NSImage* backGroundImage = nullptr;
  const NSFont* textFont = nullptr;
  const NSColor* textColor = nullptr;
  const NSColor* backColor = nullptr;
  const NSDictionary* textAttribute = nullptr;
  const NSString* bookText = nullptr;
  std::uint32_t spaceing = 0;
  std::int32_t nombleflag = 0;

 private:
  // The default font of setFont, the one object the page image keeps alive itself; it is let
  // go when setFont is called again or the page image goes away.
  std::shared_ptr<const NSFont> ownFont_;
};
