// Keys the user presses, written as a script of steps: "<home>", "<end>", "<bs>" (Backspace),
// "<del>", "<all>" (Ctrl+A, select all), "<tab>", "<enter>", "<esc>"; any other step is text
// typed one key per character. Each key goes to the widget that has the focus at that moment
// (or to the popup menu open then), through the application, as the window system delivers
// it.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <vector>
#include <string>

namespace pw::test {

// Makes the shown window the active one, as the window system does once it has shown it.
// The offscreen platform reports that only the first time a window is shown (it keeps a
// hidden window as its focus window), so the activation it leaves out is done here.
inline bool MakeActive(QWidget* window) {
  QApplication::processEvents();
  if (!window->isActiveWindow()) QApplication::setActiveWindow(window);
  return window->isActiveWindow();
}

// Where the window system sends a key: to the popup menu open now, else to the widget with
// the focus; none when no window is active.
inline QWidget* KeyTarget() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::focusWidget();
}

inline void KeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
  QWidget* target = KeyTarget();
  if (!target) return;  // no window is active: the key goes nowhere
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

inline void KeyUp(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {}) {
  QWidget* target = KeyTarget();
  if (!target) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

inline void KeyStroke(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}) {
  if (!KeyTarget()) return;
  KeyDown(key, modifiers, text);
  KeyUp(key, modifiers, text);
}

// Alt pressed and released with no other key between.
inline void LoneAlt() {
  KeyDown(Qt::Key_Alt, Qt::AltModifier);
  KeyUp(Qt::Key_Alt);
}

inline void Keys(const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    if (step == "<home>") KeyStroke(Qt::Key_Home);
    else if (step == "<end>") KeyStroke(Qt::Key_End);
    else if (step == "<bs>") KeyStroke(Qt::Key_Backspace);
    else if (step == "<del>") KeyStroke(Qt::Key_Delete);
    else if (step == "<all>") KeyStroke(Qt::Key_A, Qt::ControlModifier);
    else if (step == "<tab>") KeyStroke(Qt::Key_Tab);
    else if (step == "<enter>") KeyStroke(Qt::Key_Return);
    else if (step == "<esc>") KeyStroke(Qt::Key_Escape);
    else
      for (const QChar c : QString::fromStdString(step))
        KeyStroke(c.toUpper().unicode(), Qt::NoModifier, QString(c));
  }
}

}  // namespace pw::test
