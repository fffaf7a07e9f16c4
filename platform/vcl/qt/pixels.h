// The Qt side of the stand-in's pictures: the image behind each picture's handle, and the Qt
// colours and fonts of the stand-in's own. Only the stand-in itself and its tests include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "vcl/graphics.h"

// What a picture's pixel handle stands for.
struct TPixels {
  QImage image;
};

inline const QImage& QtImage(const TGraphic& graphic) { return graphic.Pixels().image; }

QColor QtColor(TColor color);
// The Qt font that draws a font at its character height.
QFont QtFont(const TFont& font);
