// What a user does, as the events Qt would deliver: keys sent to a widget or to wherever the
// window system sends them, key scripts, clicks, dropped files, and waiting while the event
// loop runs.
//
// A key script is a list of steps: "<home>", "<end>", "<bs>" (Backspace), "<del>", "<all>"
// (Ctrl+A, select all), "<tab>", "<enter>", "<esc>"; any other step is text typed one key per
// character. Each key goes to the widget that has the focus at that moment (or to the popup
// menu open then), through the application, as the window system delivers it.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace pw::test {

inline void SendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
  QKeyEvent event(type, key, modifiers, text);
  QApplication::sendEvent(target, &event);
}

// Presses and releases a key on the widget; text is what the key types.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  SendKey(widget, QEvent::KeyPress, key, modifiers, text);
  SendKey(widget, QEvent::KeyRelease, key, modifiers, text);
}

// The key that types the character, and its text.
template <class Send>
void TypeCharacters(const QString& text, Send send) {
  for (const QChar c : text) send(c.toUpper().unicode(), QString(c));
}

// Types the text on the widget one key at a time.
inline void Type(QWidget* widget, const QString& text) {
  TypeCharacters(text, [widget](int key, const QString& typed) {
    PressKey(widget, key, Qt::NoModifier, typed);
  });
}

inline void PressCtrl(QWidget* widget, char letter) {
  PressKey(widget, letter, Qt::ControlModifier);
}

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
  // No window is active: the key goes nowhere.
  if (QWidget* target = KeyTarget()) SendKey(target, QEvent::KeyPress, key, modifiers, text);
}

inline void KeyUp(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  const QString& text = {}) {
  if (QWidget* target = KeyTarget()) SendKey(target, QEvent::KeyRelease, key, modifiers, text);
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

// The named steps of a key script and the keys they press.
struct NamedKey {
  const char* step;
  int key;
  Qt::KeyboardModifiers modifiers;
};
inline constexpr NamedKey kNamedKeys[] = {
    {"<home>", Qt::Key_Home, Qt::NoModifier},    {"<end>", Qt::Key_End, Qt::NoModifier},
    {"<bs>", Qt::Key_Backspace, Qt::NoModifier}, {"<del>", Qt::Key_Delete, Qt::NoModifier},
    {"<all>", Qt::Key_A, Qt::ControlModifier},   {"<tab>", Qt::Key_Tab, Qt::NoModifier},
    {"<enter>", Qt::Key_Return, Qt::NoModifier}, {"<esc>", Qt::Key_Escape, Qt::NoModifier},
};

inline void Keys(const std::vector<std::string>& steps) {
  for (const std::string& step : steps) {
    const NamedKey* named = nullptr;
    for (const NamedKey& k : kNamedKeys)
      if (step == k.step) named = &k;
    if (named)
      KeyStroke(named->key, named->modifiers);
    else
      TypeCharacters(QString::fromStdString(step),
                     [](int key, const QString& typed) { KeyStroke(key, Qt::NoModifier, typed); });
  }
}

// Drags the files onto the widget and drops them there; true when the drop was taken.
inline bool DropFiles(QWidget* widget, const std::vector<std::string>& paths) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const std::string& path : paths)
    urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  mime.setUrls(urls);
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &enter);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

// Runs the event loop until done() holds or the time is up; true when it held.
inline bool RunUntil(const std::function<bool()>& done, int milliseconds = 5000) {
  QDeadlineTimer deadline(milliseconds);
  QTimer wake;  // so that waiting for events never outlasts the deadline by much
  wake.start(5);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Runs the event loop for the time given.
inline void RunFor(int milliseconds) {
  QDeadlineTimer deadline(milliseconds);
  RunUntil([&] { return deadline.hasExpired(); }, milliseconds + 1000);
}

}  // namespace pw::test
