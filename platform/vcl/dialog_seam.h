// The one seam through which every window the user answers is shown: open-file, font and
// folder dialogs, questions, message boxes, the standard error box and modal forms. The
// program gets the real Qt dialogs; a test installs its own answers.
#pragma once

#include <functional>

#include "core/seam.h"
#include "vcl/graphics.h"
#include "vcl/stdctrls.h"

class TForm;

namespace pw::vcl {

class DialogSeam {
 public:
  virtual ~DialogSeam() = default;

  // filter: "description|pattern|description|pattern...", patterns matched in any case.
  // fileName comes in as the name proposed and holds the chosen one on true; a typed name
  // of a file that does not exist is returned as well.
  virtual bool OpenFile(const AnsiString& filter, AnsiString& fileName) = 0;
  // On true, font holds the choice.
  virtual bool ChooseFont(TFont& font) = 0;
  // Opens at start. allowCreate offers an edit line in which a missing folder may be typed.
  // Each OK asks accept about the path, and the chooser stays open while it says no. On
  // true, chosen holds the path accepted.
  virtual bool ChooseFolder(const AnsiString& start, bool allowCreate,
                            const std::function<bool(const AnsiString&)>& accept,
                            AnsiString& chosen) = 0;
  // A question with Yes and No; true for Yes.
  virtual bool AskYesNo(const AnsiString& text) = 0;
  // A message box with one text and OK.
  virtual void ShowMessage(const AnsiString& text) = 0;
  // The standard error box for an exception.
  virtual void ShowError(const AnsiString& text) = 0;
  // Runs a modal showing of the form (TForm::RunModal) and returns its modal result.
  virtual TModalResult ShowModal(TForm& form) = 0;
};

// The seam in force: the real dialogs unless a ScopedDialogs is alive.
DialogSeam& Dialogs();

// Puts a seam in force for its own lifetime.
using ScopedDialogs = pw::ScopedSeam<DialogSeam>;

}  // namespace pw::vcl
