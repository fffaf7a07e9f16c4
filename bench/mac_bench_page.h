// A page of the Mac edition's benchmarks: 480x272 on white, no background, the text in the
// font with the colour and attributes left at their defaults, line spacing 1, page numbers on.
#pragma once

#include "TextRenderImage.h"

inline void PrepareBenchPage(TextRenderImage& page, const NSString& text, const NSFont* font) {
  page.setSize(NSMakeSize(480, 272));
  page.setBackGroundImage(nullptr);
  page.setFont(font);
  page.setFgColor(nullptr);
  page.setBgColor(nullptr);
  page.setAttributes(nullptr);
  page.setText(&text);
  page.setSpacing(1);
  page.setNomble(1);
  page.clear();
}
