/*
 * Keeps one radio button selected among those of a parent control. A click or an arrow key reaches
 * the TRadioButton through its RadioWidget, and both end in SetChecked, which changes the marks
 * and tab stops and then raises OnClick. The widget does not change its own mark on a click, so
 * the state before the click can still be read in the handler.
 */
#include "vcl/radiobutton.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "qt/cp932.h"
#include "vcl/qt/radio_widget.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtButton;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::RadioWidget;
using pw::vcl::detail::Raise;

namespace {

// The radio buttons of the parent that can take the focus, in its tab order: the group
// the arrow keys move through.
std::vector<TRadioButton*> GroupOf(const TRadioButton& button) {
  // The list stays empty for a button without a parent. It is sorted because the parent's control
  // order need not be the tab order.
  std::vector<TRadioButton*> group;
  if (TWinControl* parent = button.Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* radio = dynamic_cast<TRadioButton*>(parent->Controls(i));
          radio && radio->CanFocus())
        group.push_back(radio);
  std::sort(group.begin(), group.end(), [](const TRadioButton* a, const TRadioButton* b) {
    return a->TabOrder() < b->TabOrder();
  });
  return group;
}

}  // namespace

// With Qt's own exclusivity on, Qt would unselect siblings by itself and refuse to uncheck the
// selected button, so setChecked(false) would have no effect on it.
pw::vcl::detail::RadioWidget::RadioWidget() { setAutoExclusive(false); }

void pw::vcl::detail::RadioWidget::keyPressEvent(QKeyEvent* event) {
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
  // Other keys, and arrows while no handler is set, keep Qt's behaviour.
  if (step == 0 || !arrowed) {
    QRadioButton::keyPressEvent(event);
    return;
  }
  event->accept();
  arrowed(step);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new RadioWidget)) {
  SetTabStop(false);
  QObject::connect(QtButton(*this), &QAbstractButton::clicked, QtButton(*this), [this] {
    if (!Checked()) Guarded([this] { SetChecked(true); });
  });
  QtButton(*this)->arrowed = [this](int step) { MoveInGroup(step); };
}

void TRadioButton::MoveInGroup(int step) {
  const std::vector<TRadioButton*> group = GroupOf(*this);
  const auto at = std::find(group.begin(), group.end(), this);
  // A button that cannot take the focus is not in its own group, and there is nothing to move
  // from.
  if (at == group.end()) return;
  const auto count = static_cast<std::ptrdiff_t>(group.size());
  TRadioButton* next =
      group[static_cast<std::size_t>(((at - group.begin()) + step + count) % count)];
  // From the last of three, +1 gives (2 + 1 + 3) % 3 = 0, the first. In a group of one the next
  // button is this one, which gets selected if it was not. The focus is asked for before OnClick
  // can run.
  next->SetFocus();
  Guarded([next] { next->SetChecked(true); });
}

RadioWidget* pw::vcl::QtButton(const TRadioButton& button) {
  return static_cast<RadioWidget*>(QtWidget(button));
}

AnsiString TRadioButton::Caption() const { return pw::cp932::FromUnicode(QtButton(*this)->text()); }

void TRadioButton::SetCaption(const AnsiString& caption) {
  QtButton(*this)->setText(pw::cp932::ToUnicode(caption));
}

bool TRadioButton::Checked() const { return QtButton(*this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) {
  if (checked == Checked()) return;
  QtButton(*this)->setChecked(checked);
  SetTabStop(checked);
  if (!checked) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
          sibling && sibling != this) {
        // This goes through all radio buttons of the parent, not GroupOf, so that one which cannot
        // take the focus at the moment loses its mark too. Setting the widget directly avoids
        // running SetChecked for it.
        QtButton(*sibling)->setChecked(false);
        sibling->SetTabStop(false);
      }
  Raise(OnClick, this);
}
