// Lays out every page of an arbitrary UTF-16 text on small page images (sizes down to zero
// and below), with any spacing level, header state, font size and typing attributes, and
// fails when a call neither moves on nor returns -1: a run over that text would not end.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "TextRenderImage.h"
#include "cocoa/qt/qt_access.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 8) return 0;
  // Sides from -4 to 59 in quarter-pixel steps, so that fractional sizes come up too.
  const float width = static_cast<float>(data[0] % 64) - 4 + (data[2] & 3) * 0.25f;
  const float height = static_cast<float>(data[1] % 64) - 4 + ((data[2] >> 2) & 3) * 0.25f;
  const std::int32_t spacing = static_cast<std::int8_t>(data[3]);  // negatives: huge levels
  const float fontSize = 1 + data[4] % 40 + (data[2] >> 4) * 0.0625f;
  const auto nomble = static_cast<std::int32_t>(data[5] & 1 ? std::uint32_t{data[5]} << 24 : 0);
  const bool attributes = data[5] & 2;
  const bool save = data[5] & 4;
  const std::int32_t firstPage = static_cast<std::int8_t>(data[6]) * 1000;

  QString units;
  for (std::size_t i = 8; i + 1 < size; i += 2)
    units += QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  const NSString text = pw::cocoa::NSStringFrom(units);

  const std::shared_ptr<NSFont> font = data[7] & 1 ? NSFont::fontWithName_size("Arial", fontSize)
                                                   : NSFont::systemFontOfSize(fontSize);
  const auto color = NSColor::colorWithCalibratedRed_green_blue_alpha(
      (data[7] >> 1 & 1) * 1.0f, 0.5f, 0, (data[7] >> 2 & 1) ? 0.5f : 1.0f);
  NSMutableDictionary typing;
  typing.setObject_forKey(*NSFont::systemFontOfSize(fontSize / 2), NSFontAttributeName);
  typing.setObject_forKey(NSNumber::numberWithInt(data[7] >> 3 & 1), NSUnderlineStyleAttributeName);
  typing.setObject_forKey(NSNumber::numberWithInt(data[7] >> 4 & 1),
                          NSStrikethroughStyleAttributeName);

  std::int32_t position = 0;
  std::size_t pages = 0;
  do {
    TextRenderImage page;
    page.setSize(NSMakeSize(width, height));
    page.setBackGroundImage(nullptr);
    page.setFont(font.get());
    page.setFgColor(color.get());
    page.setBgColor(nullptr);
    page.setAttributes(attributes ? &typing : nullptr);
    page.setText(&text);
    page.setSpacing(spacing);
    page.setNomble(nomble);
    page.clear();
    const std::int32_t next =
        page.renderingPosition_andPage(position, firstPage + static_cast<std::int32_t>(pages));
    if (next != -1 && next <= position) std::abort();  // no progress: a run would not end
    if (next != -1 && static_cast<std::uint32_t>(next) >= text.length()) std::abort();
    if (save && pages == 0) (void)page.jpegDataWithCompress(data[6] % 4);
    position = next;
    ++pages;
  } while (position != -1);
  return 0;
}
