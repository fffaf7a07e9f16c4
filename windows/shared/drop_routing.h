// Files dropped on a window of the Windows editions: the message dispatch hands
// WM_DROPFILES to the window's own drop handler, and the handler reads the first name.
#pragma once

#include "vcl/sysutils.h"
#include "vcl/winapi.h"

// Calls the window's handler with a copy of a WM_DROPFILES message and returns true; any
// other message is left to the caller, which passes it to the inherited dispatch.
template <class Window>
bool RouteDropFiles(TMessage& message, Window& window, void (Window::*handler)(TMessage)) {
  if (message.Msg != WM_DROPFILES) return false;
  (window.*handler)(message);
  return true;
}

// The name of the first dropped file, read into a buffer of 255 characters with its
// terminating zero, so that at most 254 arrive; the drop is released at once.
AnsiString FirstDroppedFile(const TMessage& message);
