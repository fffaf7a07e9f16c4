// The program entry both Windows editions share: the application object, one main form,
// the event loop until that form closes; an exception that escapes is shown in the standard
// error box, and the program ends with exit code 0 in every case.
#pragma once

#include "vcl/application.h"

template <class TMainForm>
int RunProgram(TMainForm*& mainForm) {
  try {
    Application->Initialize();
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(&e);
  } catch (...) {
    try {
      throw Exception("");
    } catch (const Exception& e) {
      Application->ShowException(&e);
    }
  }
  return 0;
}
