// The Qt side of the stand-in's pictures: the image behind each picture's handle, and the Qt
// colours and fonts of the stand-in's own. Only the stand-in itself and its tests include this.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include "vcl/graphics.h"
#include "vcl/qt/qt_access.h"

namespace pw::vcl {

inline const QImage& QtImage(const TGraphic& graphic) { return QtAccess::Image(graphic); }

QColor QtColor(TColor color);
// The Qt font that draws a font at its character height.
QFont QtFont(const TFont& font);

}  // namespace pw::vcl
