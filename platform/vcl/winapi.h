// The few system types and calls the Windows editions use: the program entry's types,
// window messages, and files dropped on a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The handle of a control's widget; only the stand-in looks inside.
struct TWidgetHandle;

using HINSTANCE = void*;
using LPSTR = char*;
using HWND = TWidgetHandle*;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT = unsigned int;
#define WINAPI

constexpr UINT WM_DROPFILES = 0x233;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// One drop: the names of the dropped files, in the system's code page. The handle a
// WM_DROPFILES message carries in WParam points to one.
struct TDropFiles {
  std::vector<std::string> names;
};
using HDROP = TDropFiles*;

// Registers the window for dropped files: a drop on it or on any of its child controls
// reaches its MessageMap as WM_DROPFILES.
void DragAcceptFiles(HWND window, bool accept);

// With index 0xFFFFFFFF: the number of files. Otherwise the name of that file is copied into
// buffer, cut to size - 1 characters and ended by a zero; returns the characters copied, or
// the name's whole length when buffer is null.
UINT DragQueryFileA(HDROP drop, UINT index, char* buffer, UINT size);

// Releases the drop; its names cannot be read afterwards.
void DragFinish(HDROP drop);
