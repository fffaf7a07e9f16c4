// The OK and Cancel buttons of the configuration dialogs, one above the other: OK is the
// default button (Enter) and ends a modal showing with mrOk, Cancel the cancel button
// (Escape) with mrCancel.
#pragma once

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

inline void NewOkCancelButtons(TForm* form, int left, TButton*& ok, TButton*& cancel) {
  ok = NewControl<TButton>(form, form, left, 8, 75, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  ok->ModalResult = mrOk;

  cancel = NewControl<TButton>(form, form, left, 38, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->Cancel = true;
  cancel->ModalResult = mrCancel;
}
