// The real dialogs behind the dialog seam, on Qt's own (not the desktop's) dialogs, so that
// they behave the same everywhere.
#pragma once

#include <QFont>
#include <QStringList>

#include "vcl/dialog_seam.h"

namespace pw::vcl {

class QtDialogs : public DialogSeam {
 public:
  bool OpenFile(const AnsiString& filter, AnsiString& fileName) override;
  bool ChooseFont(TFont& font) override;
  bool ChooseFolder(const AnsiString& start, bool allowCreate,
                    const std::function<bool(const AnsiString&)>& accept,
                    AnsiString& chosen) override;
  bool AskYesNo(const AnsiString& text) override;
  void ShowMessage(const AnsiString& text) override;
  void ShowError(const AnsiString& text) override;
  TModalResult ShowModal(TForm& form) override;
};

// "description|pattern;pattern|..." as Qt name filters that match in any case; "*.*"
// matches every name, with or without a dot.
QStringList QtNameFilters(const AnsiString& filter);

// The font the font dialog offers for a TFont, and what a confirmed choice makes of it:
// only what the user changed is taken over, so confirming without a change keeps the
// font's name as it was.
QFont DialogFont(const TFont& font);
void TakeDialogFont(const QFont& chosen, const QFont& offered, TFont& font);

}  // namespace pw::vcl
