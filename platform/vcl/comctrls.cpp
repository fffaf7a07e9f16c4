/*
 * Keeps range and position in a QProgressBar alone, so the getters read them back from the widget.
 */
#include "vcl/comctrls.h"

#include <QProgressBar>
#include <algorithm>

#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtWidget;

namespace {

QProgressBar* BarOf(const TProgressBar& bar) { return static_cast<QProgressBar*>(QtWidget(bar)); }

}  // namespace

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new QProgressBar)) {
  BarOf(*this)->setTextVisible(false);
  BarOf(*this)->setRange(0, 100);
  BarOf(*this)->setValue(0);
  SetTabStop(false);
}

int TProgressBar::Min() const { return BarOf(*this)->minimum(); }
int TProgressBar::Max() const { return BarOf(*this)->maximum(); }
void TProgressBar::SetRange(int min, int max) { BarOf(*this)->setRange(min, max); }
int TProgressBar::Position() const { return BarOf(*this)->value(); }
void TProgressBar::SetPosition(int position) {
  // QProgressBar ignores a value outside its range; with 0 to 100, the clamp makes 130 fill the
  // bar instead of leaving it where it was.
  BarOf(*this)->setValue(std::clamp(position, Min(), Max()));
}
