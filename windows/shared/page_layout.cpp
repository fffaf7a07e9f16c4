#include "windows/shared/page_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

const char kHeaderFont[] = "ＭＳ ゴシック";

bool IsLineBreakPair(std::string_view pair) { return pair == "\r\n" || pair == "\n\r"; }

// A place beyond the range of the canvas's coordinates lies off the page at either end.
int CanvasCoordinate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

void RenderPage(RestText& resttext, int pagenumber, TCanvas& canvas, const PageGeometry& page,
                const TFont* userfont) {
  const AnsiString header = Format("Page %5d", pagenumber);
  canvas.Brush.Style = bsClear;
  canvas.Font.Name = kHeaderFont;
  canvas.Font.SetSize(8);
  canvas.Font.Color = clBlack;
  canvas.TextOut(2, 2, header);
  canvas.Font.SetSize(9);
  if (userfont) canvas.Font.Assign(*userfont);

  const std::string_view text = resttext.View();
  // Positions are 64 bits, so that margins anywhere in the 32-bit range lay out without
  // overflow.
  const std::int64_t lineEnd = std::int64_t{page.width} - page.marginside;
  const std::int64_t pageEnd = std::int64_t{page.height} - page.marginbottom;
  std::int64_t x = page.marginside, y = page.margintop;
  int h = 0;
  std::size_t pos = 0;
  bool done = false;

  // Ends the current line; the page is full once the next line would reach the bottom.
  auto newLine = [&] {
    x = page.marginside;
    y = y + h + h / 4;
    if (y + h >= pageEnd) done = true;
  };

  do {
    const std::size_t left = text.size() - pos;
    AnsiString character;
    bool lineBreak = false;
    if (left > 0 && ByteType(text.substr(pos), 1) == mbLeadByte) {
      // A lead byte takes the byte after it, whatever that byte is.
      const std::size_t n = left < 2 ? left : 2;
      character = text.substr(pos, n);
      pos += n;
      if (left <= 2) done = true;
    } else {
      const std::string_view pair = left >= 2 ? text.substr(pos, 2) : std::string_view();
      if (left >= 1) character.push_back(text[pos]);
      pos += character.size();
      if (left <= 1) done = true;
      if (IsLineBreakPair(pair)) {
        character.assign(1, '\n');
        ++pos;
        if (left == 2) done = true;
      }
      lineBreak = character == "\n";
    }

    if (lineBreak) {
      newLine();
    } else if (!character.empty()) {
      const TSize extent = canvas.TextExtent(character);
      const int w = extent.cx;
      h = extent.cy;
      canvas.TextOut(CanvasCoordinate(x), CanvasCoordinate(y), character);
      x = x + w;
      if (x + w >= lineEnd) newLine();
    }
  } while (!done);

  resttext.DropFront(pos);
}
