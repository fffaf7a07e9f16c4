/*
 * Puts a QToolButton behind the control: a click in Qt runs Click, which raises OnClick with the
 * control as sender.
 */
#include "vcl/buttons.h"

#include <QPixmap>
#include <QToolButton>

#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtImage;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::Raise;

namespace {

QToolButton* ButtonOf(const TSpeedButton& button) {
  return static_cast<QToolButton*>(QtWidget(button));
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner, NewHandle(new QToolButton)) {
  QToolButton* button = ButtonOf(*this);
  button->setFocusPolicy(Qt::NoFocus);
  // The widget is the connection's context, so the connection ends with it; Guarded keeps a
  // handler's exception from unwinding through Qt's event loop.
  QObject::connect(button, &QToolButton::clicked, button, [this] { Guarded([this] { Click(); }); });
}

void TSpeedButton::SetGlyph(const TGraphic& glyph) {
  const QImage& image = QtImage(glyph);
  ButtonOf(*this)->setIcon(QIcon(QPixmap::fromImage(image)));
  ButtonOf(*this)->setIconSize(image.size());
}

void TSpeedButton::Click() { Raise(OnClick, this); }
