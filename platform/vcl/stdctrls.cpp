/*
 * Implements the button, label, edit, memo and string list, converting between the program's bytes
 * and the widgets' Unicode at each boundary. User actions arrive as Qt signals and become events,
 * while an edit's text set by the program silences the signal and raises the event directly. The
 * memo keeps its converted text until the editor reports a change. Both file loaders share one
 * reader, which throws before any old content is touched.
 */
#include "vcl/stdctrls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cerrno>
#include <cstring>

#include "core/file_read.h"
#include "core/regular_file.h"
#include "qt/cp932.h"
#include "qt/long_line_edit.h"
#include "vcl/forms.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtEditor;
using pw::vcl::QtLineEdit;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::Raise;

namespace {

QString ToWidget(const AnsiString& text) { return pw::cp932::ToUnicode(text); }
AnsiString FromWidget(const QString& text) { return pw::cp932::FromUnicode(text); }

// The whole file, as the message of EFOpenError says why it cannot be read.
std::string ReadWholeFile(const AnsiString& fileName) {
  pw::WholeFile file = pw::ReadWholeFile(SystemFileName(fileName));
  // The move is needed to avoid copying the whole file, since a member of a local is not moved on
  // return by itself.
  if (file.error == 0) return std::move(file.bytes);
  // A file that opened but failed later gets the system's text for the error and the verb "read".
  // The other two cases never got it open, and their message says "open".
  const std::string why = file.opened                 ? std::strerror(file.error)
                          : file.error == EWOULDBLOCK ? "It is being written by another program"
                                                      : pw::OpenFailureText(file.error);
  throw EFOpenError(Format("Cannot %s file \"%s\". %s", file.opened ? "read" : "open",
                           fileName.c_str(), why.c_str()));
}

QPushButton* ButtonOf(const TButton& button) { return static_cast<QPushButton*>(QtWidget(button)); }

QLabel* LabelOf(const TLabel& label) { return static_cast<QLabel*>(QtWidget(label)); }

// This is the same widget QtEditor returns, seen as its own class, for the Text and SetText calls
// that need it.
pw::LongLineEdit* EditorOf(const TMemo& memo) {
  return static_cast<pw::LongLineEdit*>(QtWidget(memo));
}

}  // namespace

// ---- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new QPushButton)) {
  QObject::connect(ButtonOf(*this), &QPushButton::clicked, ButtonOf(*this),
                   [this] { Guarded([this] { Click(); }); });
}

AnsiString TButton::Caption() const { return FromWidget(ButtonOf(*this)->text()); }
void TButton::SetCaption(const AnsiString& caption) { ButtonOf(*this)->setText(ToWidget(caption)); }

void TButton::SetDefault(bool value) {
  default_ = value;
  ButtonOf(*this)->setDefault(value);
}

void TButton::Click() {
  // The form gets its result before OnClick runs, so a result the handler sets on the form comes
  // later than the button's own. mrNone leaves the form's result alone, and a button outside a
  // form just raises OnClick.
  if (ModalResult != mrNone)
    if (TForm* form = ParentForm()) form->SetModalResult(ModalResult);
  Raise(OnClick, this);
}

// ---- TLabel

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner, NewHandle(new QLabel)) {}

AnsiString TLabel::Caption() const { return FromWidget(LabelOf(*this)->text()); }

void TLabel::SetCaption(const AnsiString& caption) {
  LabelOf(*this)->setText(ToWidget(caption));
  // Only the position counts in this call: SetBounds measures the new caption and replaces the old
  // size.
  SetBounds(Left(), Top(), Width(), Height());
}

// The width and height asked for are ignored; the label takes the size its text needs.
void TLabel::SetBounds(int left, int top, int, int) {
  const QSize size = LabelOf(*this)->sizeHint();
  TControl::SetBounds(left, top, size.width(), size.height());
}

TLabel* NewLabel(TComponent* owner, TWinControl* parent, int left, int top,
                 const AnsiString& caption) {
  // The zero size is a placeholder that SetCaption replaces with the measured one.
  auto* label = NewControl<TLabel>(owner, parent, left, top, 0, 0);
  label->SetCaption(caption);
  return label;
}

// ---- TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new QLineEdit)) {
  // Writes by the program block the signal and raise the event themselves; what arrives
  // here is the user's edit.
  QObject::connect(QtLineEdit(*this), &QLineEdit::textChanged, QtLineEdit(*this),
                   [this] { Guarded([this] { Raise(OnChange, this); }); });
}

QLineEdit* pw::vcl::QtLineEdit(const TEdit& edit) {
  return static_cast<QLineEdit*>(QtWidget(edit));
}

AnsiString TEdit::Text() const { return FromWidget(QtLineEdit(*this)->text()); }

void TEdit::SetText(const AnsiString& text) {
  const QString value = ToWidget(text);
  // The comparison is made after conversion, on what the widget would hold, so it is the resulting
  // text and not the bytes passed in that decides whether anything changed.
  if (value == QtLineEdit(*this)->text()) return;
  {
    // Without the blocker the textChanged handler would raise OnChange as well, giving two events
    // for one write. The inner scope ends before Raise, so signals work again while the program's
    // handler runs.
    const QSignalBlocker blocker(QtLineEdit(*this));
    QtLineEdit(*this)->setText(value);
  }
  Raise(OnChange, this);
}

bool TEdit::ReadOnly() const { return QtLineEdit(*this)->isReadOnly(); }
void TEdit::SetReadOnly(bool readOnly) { QtLineEdit(*this)->setReadOnly(readOnly); }

// ---- TMemo

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new pw::LongLineEdit)) {
  QtEditor(*this)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QtEditor(*this)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control instead of typing a tab into the text.
  QtEditor(*this)->setTabChangesFocus(true);
  // Text() depends on this signal to drop its kept bytes. A way of changing the text that blocked
  // it would leave Text() returning the old text.
  QObject::connect(QtEditor(*this), &QPlainTextEdit::textChanged, QtEditor(*this),
                   [this] { text_.reset(); });
}

QPlainTextEdit* pw::vcl::QtEditor(const TMemo& memo) {
  return static_cast<QPlainTextEdit*>(QtWidget(memo));
}

// One conversion of the widget's plain text, its "\n" and any CR or LF the bytes hold made
// CR LF on the way, at the first read after a change.
AnsiString TMemo::Text() const {
  if (!text_) {
    const QString text = EditorOf(*this)->Text();
    // Two bytes for each UTF-16 unit are enough: a character takes at most two in this code page,
    // and a line break becomes CR LF. For "a\n" that is 4, of which 3 are used.
    pw::cp932::Encoder encoder(true, static_cast<std::size_t>(text.size()) * 2);
    encoder.Append(text);
    text_ = encoder.Take();
  }
  return *text_;
}

void TMemo::SetText(const AnsiString& text) {
  // The kept bytes are not reset here; that is left to the editor's textChanged signal.
  EditorOf(*this)->SetText(pw::cp932::ToUnicodeLines(text));
}

void TMemo::Clear() { QtEditor(*this)->clear(); }

// Copy and cut act on the selection and do nothing without one.
void TMemo::CopyToClipboard() { QtEditor(*this)->copy(); }
void TMemo::CutToClipboard() { QtEditor(*this)->cut(); }
void TMemo::PasteFromClipboard() { QtEditor(*this)->paste(); }

void TMemoLines::LoadFromFile(const AnsiString& fileName) {
  // The file's bytes are gone before the editor takes its copy of the text.
  const QString text = pw::cp932::ToUnicodeLines(ReadWholeFile(fileName));
  EditorOf(memo_)->SetText(text);
}

// ---- TStringList

void TStringList::LoadFromFile(const AnsiString& fileName) {
  // The read comes before lines_.clear(), so a load that fails leaves the old lines in place.
  const std::string bytes = ReadWholeFile(fileName);
  // Without a zero byte find gives npos and the view covers everything. The view points into
  // bytes, which must outlive the loop; each line stored is a copy.
  const std::string_view text = std::string_view(bytes).substr(0, bytes.find('\0'));
  lines_.clear();
  std::size_t start = 0;
  // The bytes "a\r\n\nb" give "a", an empty line and "b". After a final line end start equals the
  // size, so "a\r\n" is one line with no empty one after it, and an empty file has none.
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines_.emplace_back(text.substr(start, end - start));
    start = end;
    // Testing CR and then LF takes CR LF as one end, while LF CR counts as two.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
}

AnsiString TStringList::Text() const {
  // The sizes are added up first so that the text is allocated once: the lines "a" and "" need 3 +
  // 2 = 5 bytes. An empty list gives an empty text.
  std::size_t size = 0;
  for (const AnsiString& line : lines_) size += line.size() + 2;
  AnsiString text;
  text.reserve(size);
  for (const AnsiString& line : lines_) text.append(line).append("\r\n");
  return text;
}
