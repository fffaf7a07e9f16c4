// The real font panel: the installed families, the typefaces of the one chosen, and a size
// that may have a fraction (typed, or picked from a list), over a sample of the font. Enter
// confirms it and Escape cancels it wherever the focus is, but Enter on a focused button
// presses that button. It offers no effects beyond the font itself.
#pragma once

#include <QDialog>
#include <QFont>

#include "cocoa/open_panel.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace pw::cocoa {

class FontPanel : public QDialog {
 public:
  // Opens on the font offered: its family, its typeface (the family's regular one when it has
  // no such) and its size.
  FontPanel(QWidget* parent, const NSFontPanelChoice& offered);

  // What the panel shows now.
  NSFontPanelChoice Choice() const;

  void accept() override;  // only with a size of at least 1 typed

 private:
  void ShowTypefaces(const QString& keep);
  void ShowSample();
  void ShowListedSize();  // the listed size that was typed, or none
  double Size() const;    // 0 while no size is typed

  QListWidget* families_;
  QListWidget* typefaces_;
  QLineEdit* size_;
  QListWidget* sizes_;
  QLabel* sample_;
};

}  // namespace pw::cocoa
