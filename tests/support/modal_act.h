// A real modal dialog with the user's act done inside it once it is active and has the keys.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "user_input.h"

namespace pw::test {

// Runs show(), which opens a modal dialog and returns once it is closed, with act done inside
// the dialog. True when the act left the dialog open and it had to be closed from outside.
inline bool RunWithActInside(const std::function<void()>& show,
                             const std::function<void(QDialog&)>& act) {
  bool rescued = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&rescued] {
    if (QWidget* open = QApplication::activeModalWidget()) {
      rescued = true;
      open->close();
    }
  });
  guard.start(3000);
  QTimer::singleShot(0, [&act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(MakeActive(dialog));
    act(*dialog);
  });
  show();
  return rescued;
}

}  // namespace pw::test
