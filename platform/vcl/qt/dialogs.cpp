#include "vcl/qt/dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextLayout>
#include <QVBoxLayout>

#include "qt/cp932.h"
#include "qt/dialog_parent.h"
#include "qt/font_table.h"
#include "vcl/application.h"
#include "vcl/qt/pixels.h"

namespace pw::vcl {
namespace {

QString ToQt(const AnsiString& text) { return cp932::ToUnicode(text); }
AnsiString FromQt(const QString& text) { return cp932::FromUnicode(text); }

// A pattern whose letters match in either case.
QString AnyCase(const QString& pattern) {
  if (pattern == QLatin1String("*.*")) return QStringLiteral("*");
  QString out;
  for (const QChar c : pattern) {
    // Only a letter with two cases becomes a set, so "*.jpg" turns into "*.[jJ][pP][gG]" while
    // dots, digits and kanji pass unchanged.
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
    else
      out += c;
  }
  return out;
}

// One Escape cancels the dialog wherever the focus is, as on Windows; in Qt's file dialog
// the first one is lost while some of its tool buttons have the focus. A name being edited
// in its lists still takes Escape as the end of the edit, and the list of names suggested
// under the name box closes first, as on Windows, leaving the dialog open.
void EscapeCancels(QDialog& dialog) {
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &dialog);
  QObject::connect(escape, &QShortcut::activated, &dialog, [&dialog] {
    for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
      if (completer->popup()->isVisible()) {
        completer->popup()->hide();
        return;
      }
    }
    dialog.reject();
  });
}

// The folder chooser: asks before it takes a path, and stays open when the answer is no.
// Where a missing folder may be typed, its edit line holds the chosen folder's whole path,
// from the opening (the folder it opens at) and as the user moves in the lists; what is
// typed there is what OK takes, so an emptied line is an empty path. Its OK button stays
// usable for a missing folder as Enter does; Qt's dialog would grey it.
class FolderDialog : public QFileDialog {
 public:
  FolderDialog(QWidget* parent, bool allowCreate,
               const std::function<bool(const AnsiString&)>& accept)
      : QFileDialog(parent), allowCreate_(allowCreate), accept_(accept) {}

  QString path;

  // Once the dialog has its buttons and its folder (after its options are set).
  void ShowPathLine() {
    if (!allowCreate_) return;
    if (auto* box = findChild<QDialogButtonBox*>())
      for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) {
          ok_ = button;
          ok_->installEventFilter(this);
          ok_->setEnabled(true);
        }
    auto* line = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* view = findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    if (!line || !view) return;
    line_ = line;
    view_ = view;
    // Queued, after the dialog's own writing: it puts a selected folder's bare name into the
    // line, or clears it, after these signals.
    auto later = [this] {
      QMetaObject::invokeMethod(this, &FolderDialog::ShowChosen, Qt::QueuedConnection);
    };
    connect(this, &QFileDialog::currentChanged, this, later);
    connect(this, &QFileDialog::directoryEntered, this, later);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, later);
    connect(line_, &QLineEdit::textChanged, this, later);
    ShowChosen();
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // Enabling the button sends another EnabledChange, but by then it is enabled, so this does not
    // repeat.
    if (object == ok_ && event->type() == QEvent::EnabledChange && !ok_->isEnabled())
      ok_->setEnabled(true);
    return QFileDialog::eventFilter(object, event);
  }

  void accept() override {
    const QString chosen = Chosen();
    if (!line_ && chosen.isEmpty()) return;
    if (!allowCreate_ && !QFileInfo(chosen).isDir()) return;
    if (!accept_(FromQt(chosen))) return;
    path = chosen;
    QDialog::accept();
  }

 private:
  // The folder selected in the list, or when none the folder shown, unless the user is
  // typing.
  void ShowChosen() {
    if (line_->hasFocus()) return;
    QString folder = directory().absolutePath();
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    if (rows.size() == 1) folder = rows.first().data(QFileSystemModel::FilePathRole).toString();
    const QString shown = QDir::toNativeSeparators(folder);
    if (line_->text() == shown) return;
    line_->setText(shown);
    line_->selectAll();
  }

  QString Chosen() const {
    if (!line_) {
      const QStringList files = selectedFiles();
      return files.isEmpty() ? QString() : files.first();
    }
    const QString typed = line_->text();
    if (typed.isEmpty()) return {};
    return QDir::cleanPath(directory().absoluteFilePath(QDir::fromNativeSeparators(typed)));
  }

  bool allowCreate_;
  std::function<bool(const AnsiString&)> accept_;
  QPointer<QAbstractButton> ok_;
  QPointer<QLineEdit> line_;
  QPointer<QAbstractItemView> view_;
};

// Qt's font dialog laid into another dialog as its font lists. Left to itself it would close
// (hide) only itself on Enter in its lists and on Escape, and swallow Enter elsewhere: here
// every ending goes to the dialog around it, and Enter anywhere in the lists confirms it.
class EmbeddedFontDialog : public QFontDialog {
 public:
  EmbeddedFontDialog(const QFont& font, QDialog* outer) : QFontDialog(font, outer), outer_(outer) {
    TypeableSize();
  }

  // QDialog's accept() and reject() both come through done(), so this one override catches them
  // and the embedded part does not hide itself.
  void done(int result) override { outer_->done(result); }

 private:
  // The size is a box the keyboard reaches, as on Windows, in the place of its list: Tab
  // lands in the box, where any whole size may be typed, and a click into the list below it
  // puts the focus there too. Qt would stop on the list, whose typed digits only search it.
  void TypeableSize() {
    QLineEdit* box = nullptr;
    for (auto* edit : findChildren<QLineEdit*>())
      if (qobject_cast<const QIntValidator*>(edit->validator())) box = edit;
    QListView* list = nullptr;
    for (auto* view : findChildren<QListView*>()) {
      bool number = false;
      view->model()->index(0, 0).data().toString().toInt(&number);
      if (number) list = view;
    }
    if (!box || !list) return;
    box->setFocusPolicy(Qt::StrongFocus);
    QWidget::setTabOrder(list, box);
    list->setFocusProxy(box);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // The keypad's Enter arrives with KeypadModifier set, so that one combination counts as plain
    // too; Enter with Ctrl, say, goes on to Qt.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
      event->accept();
      outer_->accept();
      return;
    }
    QFontDialog::keyPressEvent(event);
  }

 private:
  QDialog* outer_;
};

// Qt's font dialog with its effects (underline, strike-out) and a colour button beside them,
// since the page font carries a colour too. Enter confirms and Escape cancels wherever the
// focus is, but Enter on a focused button presses that button.
class FontEffectsDialog : public QDialog {
 public:
  FontEffectsDialog(QWidget* parent, const QFont& font, const QColor& color)
      : QDialog(parent), color_(color) {
    setWindowTitle(QFontDialog::tr("Select Font"));
    fonts_ = new EmbeddedFontDialog(font, this);
    fonts_->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
    // A QDialog is a window of its own by default; as a plain widget it can sit in the layout.
    fonts_->setWindowFlags(Qt::Widget);
    colorButton_ = new QPushButton(this);
    connect(colorButton_, &QPushButton::clicked, this, [this] {
      const QColor picked = QColorDialog::getColor(color_, this);
      // A cancelled colour dialog returns an invalid colour, which leaves the present one.
      if (picked.isValid()) SetColor(picked);
    });
    SetColor(color);
    // Filling the button for the first time went through SetColor(), which is no choice by the
    // user.
    colorChanged_ = false;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addWidget(colorButton_, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
  }

  QFont Font() const { return fonts_->currentFont(); }
  bool ColorChanged() const { return colorChanged_; }
  QColor Color() const { return color_; }

 private:
  void SetColor(const QColor& color) {
    color_ = color;
    colorChanged_ = true;
    QPixmap swatch(16, 16);
    swatch.fill(color);
    colorButton_->setIcon(swatch);
    colorButton_->setText(QColorDialog::tr("Color") + QStringLiteral("..."));
  }

  QFontDialog* fonts_;
  QPushButton* colorButton_;
  QColor color_;
  bool colorChanged_ = false;
};

// The widest line of a message box's text, in pixels.
constexpr int kMessageLineWidth = 400;

// A message's lines broken to fit the box: at blanks where they can be, and anywhere in a
// run too long for one line, such as a long path, which the box would otherwise cut.
QString FitToMessageBox(const QString& text, const QFont& font) {
  QStringList lines;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    const qsizetype before = lines.size();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(kMessageLineWidth);
      QString part = paragraph.mid(line.textStart(), line.textLength());
      // The blank a line was broken at stays out of it.
      if (line.textStart() + line.textLength() < paragraph.size())
        while (part.endsWith(QLatin1Char(' '))) part.chop(1);
      lines += part;
    }
    layout.endLayout();
    if (lines.size() == before) lines += QString();
  }
  return lines.join(QLatin1Char('\n'));
}

// A message box with the text as it stands (never read as markup) and the buttons; the
// button pressed.
QMessageBox::StandardButton RunBox(QMessageBox::Icon icon, const AnsiString& text,
                                   QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, ToQt(Application->Title()), QString(), buttons, pw::DialogParent());
  box.setTextFormat(Qt::PlainText);
  const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  box.setText(FitToMessageBox(ToQt(text), label ? label->font() : box.font()));
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

TColor FromQColor(const QColor& color) {
  // Red goes in the lowest byte: red 18, green 52 and blue 86 give 0x563412.
  return static_cast<TColor>(color.red() | color.green() << 8 | color.blue() << 16);
}

}  // namespace

DialogSeam& Dialogs() {
  static QtDialogs real;
  return ScopedDialogs::InForce(real);
}

QStringList QtNameFilters(const AnsiString& filter) {
  const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Takes the parts two by two: "Text|*.txt;*.log" gives the one filter "Text (*.[tT][xX][tT]
  // *.[lL][oO][gG])". A last description without a pattern is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
      patterns += AnyCase(p.trimmed());
    filters += parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

QFont DialogFont(const TFont& font) {
  QFont q(SubstituteFontFamily(QString::fromStdString(font.Name)));
  // Qt takes no point size of 0 or less, so such a font is offered at 1 point.
  q.setPointSize(font.Size() > 0 ? font.Size() : 1);
  q.setBold(font.Style & fsBold);
  q.setItalic(font.Style & fsItalic);
  q.setUnderline(font.Style & fsUnderline);
  q.setStrikeOut(font.Style & fsStrikeOut);
  return q;
}

void TakeDialogFont(const QFont& chosen, const QFont& offered, TFont& font) {
  // Compares with what was offered, not with font: a substituted family or a size raised to 1
  // point is then not mistaken for the user's choice, and the font keeps its own name and height.
  if (chosen.family() != offered.family()) font.Name = chosen.family().toStdString();
  if (chosen.pointSize() != offered.pointSize()) font.SetSize(chosen.pointSize());
  // The styles need no such test, since DialogFont() carries each of the four flags over as it is.
  TFontStyles style = 0;
  if (chosen.bold()) style |= fsBold;
  if (chosen.italic()) style |= fsItalic;
  if (chosen.underline()) style |= fsUnderline;
  if (chosen.strikeOut()) style |= fsStrikeOut;
  font.Style = style;
}

bool QtDialogs::OpenFile(const AnsiString& filter, AnsiString& fileName) {
  QFileDialog dialog(pw::DialogParent());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(QtNameFilters(filter));
  EscapeCancels(dialog);
  if (!fileName.empty()) dialog.selectFile(ToQt(fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = FromQt(dialog.selectedFiles().first());
  return true;
}

bool QtDialogs::ChooseFont(TFont& font) {
  const QFont offered = DialogFont(font);
  FontEffectsDialog dialog(pw::DialogParent(), offered, QtColor(font.Color));
  if (dialog.exec() != QDialog::Accepted) return false;
  TakeDialogFont(dialog.Font(), offered, font);
  // Writing an untouched colour back would replace a system colour such as clWindowText, a
  // negative value, with a literal one.
  if (dialog.ColorChanged()) font.Color = FromQColor(dialog.Color());
  return true;
}

bool QtDialogs::ChooseFolder(const AnsiString& start, bool allowCreate,
                             const std::function<bool(const AnsiString&)>& accept,
                             AnsiString& chosen) {
  FolderDialog dialog(pw::DialogParent(), allowCreate, accept);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setDirectory(ToQt(start));
  dialog.ShowPathLine();
  EscapeCancels(dialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  chosen = FromQt(dialog.path);
  return true;
}

bool QtDialogs::AskYesNo(const AnsiString& text) {
  return RunBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void QtDialogs::ShowMessage(const AnsiString& text) {
  RunBox(QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void QtDialogs::ShowError(const AnsiString& text) {
  RunBox(QMessageBox::Critical, text, QMessageBox::Ok);
}

TModalResult QtDialogs::ShowModal(TForm& form) { return form.RunModal(); }

}  // namespace pw::vcl
