// The open-file and font dialogs, and the message box; each is shown through the dialog
// seam.
#pragma once

#include "vcl/classes.h"
#include "vcl/graphics.h"

class TOpenDialog : public TComponent {
 public:
  using TComponent::TComponent;

  // "description|pattern|...", patterns matched in any case.
  AnsiString Filter;
  // The chosen file after Execute gave true; a typed name of a missing file comes back too.
  AnsiString FileName;

  // True when the user confirmed.
  bool Execute();
};

class TFontDialog : public TComponent {
 public:
  using TComponent::TComponent;

  // The dialog's own font: offered when it opens, changed in place when the user confirms.
  TFont Font;

  // True when the user confirmed.
  bool Execute();
};

// A message box with the text and an OK button.
void ShowMessage(const AnsiString& text);
