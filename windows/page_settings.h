// The nine page settings of the main-window edition: the page size, the JPEG quality, the
// file-name prefix, the margins and the page numbering. The main window holds them and hands
// them whole to the Full configuration dialog, which edits its own copy.
#pragma once

#include "vcl/sysutils.h"

struct PageSettings {
  int imagewidth = 0;
  int imageheight = 0;
  int jpegquality = 0;
  AnsiString fileprefix;
  int marginside = 0;
  int margintop = 0;
  int marginbottom = 0;
  int pagestart = 0;
  int pagestep = 0;

  bool operator==(const PageSettings&) const = default;
};
