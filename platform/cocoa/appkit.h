// The AppKit/Foundation stand-in of the Mac edition, on Qt and libjpeg.
#pragma once

#include "attributed_string.h"
#include "bitmap_image_rep.h"
#include "color.h"
#include "dictionary.h"
#include "font.h"
#include "foundation.h"
#include "image.h"
