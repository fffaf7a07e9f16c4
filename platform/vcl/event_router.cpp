#include "vcl/event_router.h"

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "qt/cp932.h"
#include "vcl/forms.h"
#include "vcl/qt/widgets.h"

namespace pw::vcl::detail {
namespace {

const char kControlProperty[] = "pwControl";
const char kAcceptFilesProperty[] = "pwAcceptFiles";

// An untagged widget gives null. The stored pointer must have been a TWinControl*, since void*
// keeps no type to convert from.
TWinControl* ControlOf(const QWidget* widget) {
  return static_cast<TWinControl*>(widget->property(kControlProperty).value<void*>());
}

// The nearest window, from the widget up, that takes dropped files.
TWinControl* DropTarget(QWidget* widget) {
  for (QWidget* w = widget; w; w = w->parentWidget())
    if (w->property(kAcceptFilesProperty).toBool()) return ControlOf(w);
  return nullptr;
}

// An Alt chord that would type a character: on Windows Alt with a key is a menu or mnemonic
// key, which never types into a box. Qt has already matched it against shortcuts (the
// mnemonics of its own dialogs) before the key press arrives. AltGr still types: Windows
// reports it as Alt+Ctrl, Qt on X11 as no modifier or as the group switch.
bool TypingAltChord(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if (!(modifiers & Qt::AltModifier)) return false;
  if (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)) return false;
  return !key.text().isEmpty() && key.text().at(0).isPrint();
}

std::vector<std::string> LocalFiles(const QMimeData* mime) {
  std::vector<std::string> names;
  if (!mime || !mime->hasUrls()) return names;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) names.push_back(cp932::FromUnicode(url.toLocalFile()));
  return names;
}

class EventRouter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return RouteKey(object, *static_cast<QKeyEvent*>(event));
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        return RouteDrop(object, *static_cast<QDropEvent*>(event));
      default:
        return false;
    }
  }

 private:
  static bool RouteKey(QObject* object, const QKeyEvent& key) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return false;
    auto* form = dynamic_cast<TForm*>(ControlOf(widget->window()));
    if (form && PreviewFormKey(*form, key)) return true;
    // A menu open from the keyboard keeps its own keys.
    if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) return false;
    return TypingAltChord(key);
  }

  static bool RouteDrop(QObject* object, QDropEvent& drop) {
    auto* widget = qobject_cast<QWidget*>(object);
    TWinControl* target = widget ? DropTarget(widget) : nullptr;
    if (!target) return false;
    TDropFiles files{LocalFiles(drop.mimeData())};
    // A drag without local files, such as one of text, is left to the widget itself.
    if (files.names.empty()) return false;
    drop.setDropAction(Qt::CopyAction);
    drop.accept();
    if (drop.type() == QEvent::Drop) {
      // The message carries the address of a local variable, so the drop handle is valid only
      // until MessageMap returns.
      TMessage message{WM_DROPFILES, reinterpret_cast<WPARAM>(&files), 0, 0};
      Guarded([&] { target->MessageMap(message); });
    }
    return true;
  }
};

}  // namespace

void InstallEventRouter() {
  static EventRouter* router = nullptr;
  if (router) return;
  router = new EventRouter;
  QCoreApplication::instance()->installEventFilter(router);
}

void TagControlWidget(TWinControl& control) {
  QtWidget(control)->setProperty(kControlProperty, QVariant::fromValue<void*>(&control));
}

}  // namespace pw::vcl::detail

void DragAcceptFiles(HWND window, bool accept) {
  pw::vcl::detail::InstallEventRouter();
  window->widget->setProperty(pw::vcl::detail::kAcceptFilesProperty, accept);
  window->widget->setAcceptDrops(accept);
}

UINT DragQueryFileA(HDROP drop, UINT index, char* buffer, UINT size) {
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(drop->names.size());
  if (index >= drop->names.size()) return 0;
  const std::string& name = drop->names[index];
  if (!buffer) return static_cast<UINT>(name.size());
  // With 0, size - 1 below would wrap to the largest UINT.
  if (size == 0) return 0;
  // Leaves room for the terminator: a 12-byte name in an 8-byte buffer gives 7 bytes plus the
  // zero, and 7 is returned.
  const std::size_t n = std::min<std::size_t>(name.size(), size - 1);
  name.copy(buffer, n);
  buffer[n] = '\0';
  return static_cast<UINT>(n);
}

// Only empties the list; the TDropFiles itself belongs to RouteDrop.
void DragFinish(HDROP drop) { drop->names.clear(); }
