// Routes input before the widget it is meant for sees it: keys pressed anywhere in a form
// go to the form first (menu shortcuts, Enter and Escape), an Alt chord types into no box of
// any window, and files dropped anywhere on a window registered for drops go to that
// window's message dispatch.
#pragma once

class TWinControl;

namespace pw::vcl::detail {

// Installs the router on the application once; later calls do nothing.
void InstallEventRouter();

// Marks the widget of a TWinControl so that the router can find the control.
void TagControlWidget(TWinControl& control);

}  // namespace pw::vcl::detail
