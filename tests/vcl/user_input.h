// What a user does, as the events Qt would deliver: key presses, clicks, dropped files,
// and waiting while the event loop runs.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace pw::test {

// Presses and releases a key on the widget; text is what the key types.
inline void PressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(widget, &release);
}

// Types the text one key at a time.
inline void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) PressKey(widget, c.toUpper().unicode(), Qt::NoModifier, c);
}

inline void PressCtrl(QWidget* widget, char letter) {
  PressKey(widget, letter, Qt::ControlModifier);
}

// Drags the files onto the widget and drops them there; true when the drop was taken.
inline bool DropFiles(QWidget* widget, const std::vector<std::string>& paths) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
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
