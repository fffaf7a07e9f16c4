/*
 * Runs the text view on a Qt plain-text editor, which holds the text as displayed, while string_
 * caches the text as the caller sees it. Each editor change drops that cache, and the next
 * string() refills it from the editor. Font and colours are kept as members and pushed to the
 * editor whenever they are set.
 */
#include "cocoa/text_view.h"

#include <QPalette>

#include "cocoa/attributed_string.h"
#include "cocoa/qt/qt_access.h"
#include "qt/long_line_edit.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QStringOf;

namespace {

pw::LongLineEdit* TextEdit(const NSView& view) {
  return pw::cocoa::QWidgetOf<pw::LongLineEdit>(view);
}

// The text as the view shows it: every CR, LF, CR LF and LF CR as one LF. A text without CR
// is shown as it is, without a copy.
QString Shown(const QString& text) {
  if (!text.contains(u'\r')) return text;
  QString shown;
  shown.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n') {
      shown += c;
      continue;
    }
    shown += u'\n';
    // Only two different characters pair up: CR LF CR LF gives two LFs, and LF LF stays two, so
    // blank lines survive.
    if (i + 1 < text.size() && (text[i + 1] == u'\r' || text[i + 1] == u'\n') && text[i + 1] != c)
      ++i;
  }
  return shown;
}

}  // namespace

NSTextView::NSTextView(NSRect frame) : NSView(pw::cocoa::NewHandle(new pw::LongLineEdit), frame) {
  TextEdit(*this)->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // The tab stops of the pages' text.
  TextEdit(*this)->setTabStopDistance(NSDefaultTabInterval);
  QObject::connect(TextEdit(*this), &QPlainTextEdit::textChanged, TextEdit(*this),
                   [this] { string_.reset(); });
  // Null selects the default font, so font_ is set from here on; typingAttributes dereferences it
  // unchecked.
  setFont(nullptr);
  textColor_ = NSColor::blackColor();
  backgroundColor_ = NSColor::whiteColor();
  ShowColors();
}

NSString NSTextView::string() const {
  if (!string_) string_ = NSStringFrom(TextEdit(*this)->Text());
  return *string_;
}

void NSTextView::setString(const NSString& text) {
  TextEdit(*this)->SetText(Shown(QStringOf(text)));
  // Stored after SetText, because a textChanged raised by that call clears string_ and the
  // caller's own line breaks would be lost.
  string_ = text;
}

void NSTextView::setFont(std::shared_ptr<const NSFont> font) {
  font_ = font ? std::move(font) : NSFont::userFontOfSize(12);
  TextEdit(*this)->setFont(pw::cocoa::QFontOf(*font_));
}

void NSTextView::setTextColor(std::shared_ptr<const NSColor> color) {
  textColor_ = std::move(color);
  ShowColors();
}

void NSTextView::setBackgroundColor(std::shared_ptr<const NSColor> color) {
  backgroundColor_ = std::move(color);
  ShowColors();
}

void NSTextView::ShowColors() {
  // Starts from the editor's current palette so that the roles not set here keep their colours.
  QPalette palette = TextEdit(*this)->palette();
  palette.setColor(QPalette::Text,
                   textColor_ ? pw::cocoa::QColorOf(*textColor_) : QColor(Qt::black));
  palette.setColor(QPalette::Base,
                   backgroundColor_ ? pw::cocoa::QColorOf(*backgroundColor_) : QColor(Qt::white));
  TextEdit(*this)->setPalette(palette);
}

NSDictionary NSTextView::typingAttributes() const {
  NSMutableDictionary attributes;
  attributes.setObject_forKey(*font_, NSFontAttributeName);
  if (textColor_) attributes.setObject_forKey(*textColor_, NSForegroundColorAttributeName);
  return attributes;
}
