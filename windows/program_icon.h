// The program's icon, 32 x 32 pixels: a page of text.
#pragma once

#include "vcl/graphics.h"

TBitmap ProgramIcon();
