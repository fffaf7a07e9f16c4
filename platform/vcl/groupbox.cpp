#include "groupbox.h"

#include <QGroupBox>

#include "cp932.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner, new QGroupBox) {
  // The box itself takes no focus; tabbing goes through it to its controls.
  Box()->setFocusPolicy(Qt::NoFocus);
}

QGroupBox* TGroupBox::Box() const { return static_cast<QGroupBox*>(Widget()); }

AnsiString TGroupBox::Caption() const { return pw::cp932::FromUnicode(Box()->title()); }

void TGroupBox::SetCaption(const AnsiString& caption) {
  Box()->setTitle(pw::cp932::ToUnicode(caption));
}
