// Lays out every page of arbitrary bytes at small page sizes, margins and fonts, and fails
// when a call on a non-empty text consumes nothing or hands back anything but a suffix.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "windows/shared/page_files.h"
#include "windows/shared/page_layout.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  PageGeometry page;
  page.width = 1 + data[0] % 64;
  page.height = 1 + data[1] % 64;
  page.marginside = data[2] % 9;
  page.margintop = data[3] % 17;
  page.marginbottom = data[4] % 9;
  TFont userfont;
  userfont.Name = data[5] & 1 ? "ＭＳ Ｐゴシック" : "Liberation Serif";
  userfont.SetHeight(-(1 + data[5] % 24));
  const TFont* font = data[5] & 0x80 ? &userfont : nullptr;
  const std::string text(reinterpret_cast<const char*>(data + 6), size - 6);

  TBitmap pagebitmap;
  pagebitmap.SetSize(page.width, page.height);
  TPicture picture;
  RestText rest(text);
  int pagenumber = 0;
  do {
    DrawBackground(picture, pagebitmap, nullptr, page.width, page.height);
    const std::size_t before = rest.Length();
    RenderPage(rest, ++pagenumber, *picture.Bitmap()->Canvas(), page, font);
    if (before > 0 && rest.Length() >= before) std::abort();  // no progress: a run would not end
    if (text.compare(text.size() - rest.Length(), rest.Length(), rest.View()) != 0) std::abort();
  } while (!rest.IsEmpty());
  return 0;
}
