/*
 * Forwards to the dialog seam in force, which writes the user's choice straight into FileName or
 * Font.
 */
#include "vcl/dialogs.h"

#include "vcl/dialog_seam.h"

bool TOpenDialog::Execute() { return pw::vcl::Dialogs().OpenFile(Filter, FileName); }

bool TFontDialog::Execute() { return pw::vcl::Dialogs().ChooseFont(Font); }

void ShowMessage(const AnsiString& text) { pw::vcl::Dialogs().ShowMessage(text); }
