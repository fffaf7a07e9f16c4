// The window a dialog of either stand-in is shown over: the modal window that is open, or
// else the active one.
#pragma once

#include <QApplication>
#include <QWidget>

namespace pw {

inline QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

}  // namespace pw
