// The Qt objects behind the stand-in's classes. Only the stand-in's own sources and its tests
// include this header; a program speaks to the classes alone.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "cocoa/bitmap_image_rep.h"
#include "cocoa/color.h"
#include "cocoa/controls.h"
#include "cocoa/font.h"
#include "cocoa/foundation.h"
#include "cocoa/image.h"
#include "cocoa/menu.h"
#include "cocoa/menu_item.h"
#include "cocoa/window.h"

struct NSString::Characters {
  QString text;
  QByteArray utf8;  // made when UTF8String is first asked for
};

struct NSData::Bytes {
  QByteArray bytes;
};

struct NSFont::Face {
  QFont font;
};

struct NSImage::Pixels {
  QImage image;  // null before the first focus or without a valid size
};

struct NSViewHandle {
  QPointer<QWidget> widget;  // null once the widget has gone
};

struct NSMenuItemHandle {
  std::unique_ptr<QAction> action;
};

struct NSMenuHandle {
  std::unique_ptr<QMenu> menu;
};

struct NSWindowHandle {
  std::unique_ptr<QMainWindow> window;
};

namespace pw::cocoa {

// A handle for a new view's widget.
inline std::unique_ptr<NSViewHandle> NewHandle(QWidget* widget) {
  return std::make_unique<NSViewHandle>(NSViewHandle{widget});
}

struct QtAccess {
  static const QString& Text(const NSString& string) {
    static const QString empty;
    return string.characters_ ? string.characters_->text : empty;
  }
  static NSString String(QString text) {
    NSString string;
    string.characters_ =
        std::make_shared<NSString::Characters>(NSString::Characters{std::move(text), {}});
    return string;
  }
  static const QByteArray& Bytes(const NSData& data) { return data.bytes_->bytes; }
  static NSData Data(QByteArray bytes) {
    return NSData(std::make_shared<const NSData::Bytes>(NSData::Bytes{std::move(bytes)}));
  }
  static const QFont& Font(const NSFont& font) { return font.face_->font; }
  static const QImage& Image(const NSImage& image) { return image.pixels_->image; }
  static QWidget* Widget(const NSView& view) { return view.handle_->widget; }
  static std::unique_ptr<NSView> View(QWidget* widget) {
    return std::unique_ptr<NSView>(new NSView(NewHandle(widget), {}));
  }
  static void ResizeSubviews(NSView& view) { view.ResizeSubviews(); }
  static QAction* Action(const NSMenuItem& item) { return item.handle_->action.get(); }
  static QMenu* Menu(const NSMenu& menu) { return menu.handle_->menu.get(); }
  static QMainWindow* Window(const NSWindow& window) { return window.handle_->window.get(); }
  static QImage ColorImage(const NSBitmapImageRep& bitmap);
};

// Strings and bytes between the stand-in and Qt.
inline const QString& QStringOf(const NSString& string) { return QtAccess::Text(string); }
inline NSString NSStringFrom(QString text) { return QtAccess::String(std::move(text)); }
inline const QByteArray& QBytesOf(const NSData& data) { return QtAccess::Bytes(data); }
inline NSData NSDataFrom(QByteArray bytes) { return QtAccess::Data(std::move(bytes)); }

// The widget a view draws in, as the class it is made of; null once it has gone.
inline QWidget* QWidgetOf(const NSView& view) { return QtAccess::Widget(view); }
template <class Widget>
Widget* QWidgetOf(const NSView& view) {
  return static_cast<Widget*>(QtAccess::Widget(view));
}
// A view on a widget made by hand; the view takes the widget along when it goes first.
inline std::unique_ptr<NSView> NSViewOn(QWidget* widget) { return QtAccess::View(widget); }
inline QAction* QActionOf(const NSMenuItem& item) { return QtAccess::Action(item); }
inline QMenu* QMenuOf(const NSMenu& menu) { return QtAccess::Menu(menu); }
inline QMainWindow* QWindowOf(const NSWindow& window) { return QtAccess::Window(window); }

// The font, colour and picture as Qt draws them.
inline const QFont& QFontOf(const NSFont& font) { return QtAccess::Font(font); }
inline QColor QColorOf(const NSColor& color) {
  return QColor::fromRgbF(color.redComponent(), color.greenComponent(), color.blueComponent(),
                          color.alphaComponent());
}
inline const QImage& QImageOf(const NSImage& image) { return QtAccess::Image(image); }
// The font controls and panels draw their text in: the system font at its size.
inline QFont SystemControlFont() {
  return QFontOf(*NSFont::systemFontOfSize(NSFont::systemFontSize()));
}
// The pixels the bitmap's JPEG encoder is given: with alpha off, the stored colour channels.
// It may share the bitmap's own bytes, so it is valid while the bitmap lives.
inline QImage QColorImageOf(const NSBitmapImageRep& bitmap) { return QtAccess::ColorImage(bitmap); }

}  // namespace pw::cocoa
