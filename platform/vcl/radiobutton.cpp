#include "radiobutton.h"

#include <QKeyEvent>

#include "cp932.h"

pw::vcl::RadioWidget::RadioWidget() { setAutoExclusive(false); }

void pw::vcl::RadioWidget::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
      step = -1;
      break;
    case Qt::Key_Down:
    case Qt::Key_Right:
      step = 1;
      break;
  }
  if (step == 0 || !arrowed) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  event->accept();
  arrowed(step);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, new pw::vcl::RadioWidget) {
  QObject::connect(Button(), &QAbstractButton::clicked, Button(), [this] {
    if (!Checked()) pw::vcl::Guarded([this] { SetChecked(true); });
  });
}

pw::vcl::RadioWidget* TRadioButton::Button() const {
  return static_cast<pw::vcl::RadioWidget*>(Widget());
}

AnsiString TRadioButton::Caption() const { return pw::cp932::FromUnicode(Button()->text()); }

void TRadioButton::SetCaption(const AnsiString& caption) {
  Button()->setText(pw::cp932::ToUnicode(caption));
}

bool TRadioButton::Checked() const { return Button()->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == Checked()) return;
  Button()->setChecked(checked);
  if (!checked) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling && sibling != this)
        sibling->Button()->setChecked(false);
  pw::vcl::Raise(OnClick, this);
}
