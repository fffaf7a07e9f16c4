#include "comctrls.h"

#include <QProgressBar>
#include <algorithm>

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, new QProgressBar) {
  bar()->setTextVisible(false);
  bar()->setRange(0, 100);
  bar()->setValue(0);
  SetTabStop(false);
}

QProgressBar* TProgressBar::bar() const { return static_cast<QProgressBar*>(Widget()); }

int TProgressBar::Min() const { return bar()->minimum(); }
int TProgressBar::Max() const { return bar()->maximum(); }
void TProgressBar::SetRange(int min, int max) { bar()->setRange(min, max); }
int TProgressBar::Position() const { return bar()->value(); }
void TProgressBar::SetPosition(int position) {
  bar()->setValue(std::clamp(position, Min(), Max()));
}
