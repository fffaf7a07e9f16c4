#include "buttons.h"

#include <QPixmap>
#include <QToolButton>

TSpeedButton::TSpeedButton(TComponent* AOwner) : TControl(AOwner, new QToolButton) {
  button()->setFocusPolicy(Qt::NoFocus);
  QObject::connect(button(), &QToolButton::clicked, button(),
                   [this] { pw::vcl::Guarded([this] { Click(); }); });
}

QToolButton* TSpeedButton::button() const { return static_cast<QToolButton*>(Widget()); }

void TSpeedButton::SetGlyph(const QImage& glyph) {
  button()->setIcon(QIcon(QPixmap::fromImage(glyph)));
  button()->setIconSize(glyph.size());
}

void TSpeedButton::Click() { pw::vcl::Raise(OnClick, this); }
