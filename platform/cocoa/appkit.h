// The AppKit/Foundation stand-in of the Mac edition, on Qt and libjpeg.
#pragma once

#include "cocoa/attributed_string.h"
#include "cocoa/bitmap_image_rep.h"
#include "cocoa/color.h"
#include "cocoa/dictionary.h"
#include "cocoa/font.h"
#include "cocoa/foundation.h"
#include "cocoa/image.h"
