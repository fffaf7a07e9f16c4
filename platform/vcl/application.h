// The application object: starts the toolkit, creates the forms, runs the event loop and
// shows the standard error box.
#pragma once

#include <exception>

#include "vcl/forms.h"

class TApplication : public TComponent {
 public:
  TApplication() : TComponent(nullptr) {}

  // Starts the toolkit when the program has not done so itself. From here on a file-size
  // limit is a failed write, not the end of the process.
  void Initialize();

  // Creates a form owned by the application; the first one made is the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    if (!MainForm) MainForm = reference;
  }

  // Shows the main form and runs the event loop until the main form is closed, then frees
  // the application's forms.
  void Run();
  // Ends the event loop; timers deliver no further ticks until it has ended.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // The standard error box, with the exception's message.
  void ShowException(const std::exception& error);
  void ShowException(const std::exception* error) { ShowException(*error); }
  // Shows the exception being handled; call it inside a catch block.
  void HandleException(TObject* Sender);

  TForm* MainForm = nullptr;
  // The program's icon; empty when it has none.
  TBitmap Icon;
  // The caption of the application's message boxes.
  AnsiString Title() const;

 private:
  bool terminated_ = false;
};

extern TApplication* const Application;
