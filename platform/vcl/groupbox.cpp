/*
 * Draws an etched box with a caption set into its top line and offers it as a library control. The
 * constructor puts a GroupFrame behind the control, and the caption is kept only as that widget's
 * title, converted between CP932 and Unicode on each call.
 */
#include "vcl/groupbox.h"

#include <qdrawutil.h>
#include <QGroupBox>
#include <QPainter>
#include <QStyle>

#include "qt/cp932.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtBox;
using pw::vcl::QtWidget;

namespace {

constexpr int kCaptionLeft = 8;  // where the caption's text begins
constexpr int kCaptionPad = 2;   // the frame's gap on each side of it

class GroupFrame : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QString caption = title();
    QRect captionRect;
    if (!caption.isEmpty())
      captionRect = QRect(kCaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
    QRegion frameArea(rect());
    // Without this cut the top line would run through the text. A caption 40 pixels wide starts at
    // 8 and keeps columns 6 to 49 free; an empty caption leaves the line whole.
    if (!captionRect.isNull()) frameArea -= captionRect.adjusted(-kCaptionPad, 0, kCaptionPad, 0);
    painter.setClipRegion(frameArea);
    qDrawShadeRect(&painter, rect().adjusted(0, metrics.height() / 2, 0, 0), palette(), true);
    // The caption lies in the area just cut out, so it would not show while the clip is on.
    painter.setClipping(false);
    if (!captionRect.isNull())
      style()->drawItemText(&painter, captionRect, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                            isEnabled(), caption, QPalette::WindowText);
  }
};

}  // namespace

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new GroupFrame)) {
  // The box itself takes no focus; tabbing goes through it to its controls.
  QtBox(*this)->setFocusPolicy(Qt::NoFocus);
}

QGroupBox* pw::vcl::QtBox(const TGroupBox& box) { return static_cast<QGroupBox*>(QtWidget(box)); }

int TGroupBox::CaptionHeight() const { return QtBox(*this)->fontMetrics().height(); }

AnsiString TGroupBox::Caption() const { return pw::cp932::FromUnicode(QtBox(*this)->title()); }

void TGroupBox::SetCaption(const AnsiString& caption) {
  QtBox(*this)->setTitle(pw::cp932::ToUnicode(caption));
}
