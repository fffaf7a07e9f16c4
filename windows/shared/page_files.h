// The steps around the page layout: a fresh page with its background, the page written as
// a JPEG file dated with the run's start time, and the name of each page's file.
#pragma once

#include "vcl/graphics.h"
#include "vcl/jpeg.h"

// Refuses a page size that pw::PageSizeFits refuses with an EInvalidGraphic that says so.
void CheckPageSize(int width, int height);

// Refuses a page size out of range (CheckPageSize); else the blank page is given that size,
// picture takes a copy of it, is filled white over width x height and gets the background, if
// any, unscaled at the top-left.
void DrawBackground(TPicture& picture, TBitmap& pagebitmap, const TBitmap* backbitmap, int width,
                    int height);

// The quality byte the JPEG picture is given: a setting outside 0..100 is held to that range.
unsigned char JpegQualityByte(int jpegquality);

// Writes the page as a JPEG file of that quality and sets the file's last-write time to
// starttime. A file that cannot be written raises EFCreateError naming it.
void SaveJpeg(const TBitmap& page, int jpegquality, TDateTime starttime,
              const AnsiString& fileName);

// "%s%03d.jpg" without a folder, "%s/%s%03d.jpg" with one; nothing is trimmed or checked.
AnsiString OutputFileName(const AnsiString& outputfolder, const AnsiString& fileprefix,
                          int pagenumber);
