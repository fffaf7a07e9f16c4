// Lays out and draws one page of text: the header, then characters from the front of the
// remaining text until the page is full or the text is used up.
#pragma once

#include "vcl/graphics.h"
#include "windows/shared/rest_text.h"

// The page size and margins the layout works within, all in pixels.
struct PageGeometry {
  int width;
  int height;
  int marginside;
  int margintop;
  int marginbottom;
};

// Draws the page numbered pagenumber on canvas and drops from resttext every character it
// drew and every line break it passed. userfont, when set, replaces the built-in text font.
void RenderPage(RestText& resttext, int pagenumber, TCanvas& canvas, const PageGeometry& page,
                const TFont* userfont);
