/*
 * Prepares a page's picture, then names, compresses and dates its JPEG file, keeping no state
 * between calls.
 */
#include "windows/shared/page_files.h"

#include "core/page_bounds.h"

void CheckPageSize(int width, int height) {
  if (!pw::PageSizeFits(width, height))
    throw EInvalidGraphic(
        Format("Page size %d x %d is out of range: each side must be 1 to %d pixels.", width,
               height, pw::kMaxPageSide));
}

void DrawBackground(TPicture& picture, TBitmap& pagebitmap, const TBitmap* backbitmap, int width,
                    int height) {
  // Comes first, so that a refused size leaves both bitmaps unchanged.
  CheckPageSize(width, height);
  pagebitmap.SetSize(width, height);
  picture.Assign(pagebitmap);
  TCanvas* canvas = picture.Bitmap()->Canvas();
  canvas->Brush.Color = clWhite;
  canvas->Brush.Style = bsSolid;
  canvas->FillRect({0, 0, width, height});
  if (backbitmap) canvas->Draw(0, 0, *backbitmap);
}

unsigned char JpegQualityByte(int jpegquality) {
  // 120 becomes 100 and -5 becomes 0; a bare cast would turn 300 into 44.
  return static_cast<unsigned char>(jpegquality < 0 ? 0 : jpegquality > 100 ? 100 : jpegquality);
}

void SaveJpeg(const TBitmap& page, int jpegquality, TDateTime starttime,
              const AnsiString& fileName) {
  TJPEGImage jpeg;
  jpeg.Assign(page);
  jpeg.CompressionQuality = JpegQualityByte(jpegquality);
  jpeg.SaveToFile(fileName);
  // Done last, since writing the file sets its time anew.
  FileSetDate(fileName, DateTimeToFileDate(starttime));
}

AnsiString OutputFileName(const AnsiString& outputfolder, const AnsiString& fileprefix,
                          int pagenumber) {
  // An empty folder would otherwise put "/" in front. The number is padded, never cut: 7 gives
  // 007, 1000 stays 1000.
  if (outputfolder.empty()) return Format("%s%03d.jpg", fileprefix.c_str(), pagenumber);
  return Format("%s/%s%03d.jpg", outputfolder.c_str(), fileprefix.c_str(), pagenumber);
}
