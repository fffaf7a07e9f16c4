/*
 * Implements forms and scroll boxes, each as an outer widget with an inner client widget that
 * ClientHandle hands out. A modal showing hangs on endModal_: RunModal sets it for the time of its
 * event loop, SetModalResult calls it to end that loop, and Close uses it to tell a modal form
 * from an ordinary one. PreviewFormKey takes a form's keys in a fixed order: menu shortcuts, then
 * Enter and Escape.
 */
#include "vcl/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/cp932.h"
#include "qt/font_table.h"
#include "vcl/application.h"
#include "vcl/dialog_seam.h"
#include "vcl/event_router.h"
#include "vcl/menus.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"

using pw::vcl::NewHandle;
using pw::vcl::QtColor;
using pw::vcl::QtFont;
using pw::vcl::QtMenuBar;
using pw::vcl::QtScrollArea;
using pw::vcl::QtWidget;
using pw::vcl::detail::Guarded;
using pw::vcl::detail::InstallEventRouter;
using pw::vcl::detail::Raise;
using pw::vcl::detail::SetSunkenEdge;
using pw::vcl::detail::ShortCutOfKey;

namespace {

// The form's window: a menu bar over a client area of a fixed size.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form) : form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout holds the window at its size hint, the client's fixed size plus the menu bar, so
    // SetClientSize also sizes the window and the user cannot drag it larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client = new QWidget;
    client->setAutoFillBackground(true);
    layout->addWidget(client);
  }

  QWidget* client;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event stops Qt from closing the window itself; Close decides whether to hide
    // it, end a modal showing or end the program.
    event->ignore();
    Guarded([this] { form_.Close(); });
  }

 private:
  TForm& form_;
};

// The window of a form owned by another form stays above it.
QWidget* OwnerWindow(TComponent* owner) {
  auto* form = dynamic_cast<TForm*>(owner);
  return form ? QtWidget(*form) : nullptr;
}

void ForEachButton(const TWinControl& control, const std::function<void(TButton&)>& visit) {
  for (int i = 0; i < control.ControlCount(); ++i) {
    TControl* child = control.Controls(i);
    if (auto* button = dynamic_cast<TButton*>(child)) visit(*button);
    if (auto* inner = dynamic_cast<TWinControl*>(child)) ForEachButton(*inner, visit);
  }
}

// The form's first button that can take the focus of those which.
TButton* FindButton(const TForm& form, const std::function<bool(const TButton&)>& which) {
  TButton* found = nullptr;
  ForEachButton(form, [&](TButton& button) {
    // The walk cannot stop early, so the test of found keeps the first match. A matching button
    // that cannot take the focus is passed over for a later one.
    if (!found && which(button) && button.CanFocus()) found = &button;
  });
  return found;
}

}  // namespace

// ---- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, NewHandle(new QScrollArea)) {
  QScrollArea* area = QtScrollArea(*this);
  SetSunkenEdge(*area);
  area->setWidgetResizable(false);
  area->setWidget(new QWidget);
  area->widget()->resize(0, 0);
  client_ = NewHandle(area->widget());
  // Neither Tab nor a click on the box or the picture in it moves the focus.
  area->setFocusPolicy(Qt::NoFocus);
}

TScrollBox::~TScrollBox() = default;

QScrollArea* pw::vcl::QtScrollArea(const TScrollBox& box) {
  return static_cast<QScrollArea*>(QtWidget(box));
}

void TScrollBox::ChildBoundsChanged() {
  // The scrolled area reaches as far as the children do.
  QRect extent(0, 0, 0, 0);
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) extent |= QtWidget(*Controls(i))->geometry();
  // QRect's right and bottom are inclusive, hence the + 1: a single child at (10, 20) of 100 by 50
  // gives 110 by 70. With no visible child both are -1 and the size is 0 by 0.
  client_->widget->resize(extent.right() + 1, extent.bottom() + 1);
}

// ---- TForm

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, NewHandle(new FormWidget(*this))),
      client_(NewHandle(static_cast<FormWidget*>(QtWidget(*this))->client)) {
  InstallEventRouter();
  // setParent clears the window flags and would leave the form a plain child widget;
  // SetBorderStyle below makes it a window again, so it has to come after.
  if (QWidget* owner = OwnerWindow(AOwner)) QtWidget(*this)->setParent(owner);
  SetBorderStyle(bsSingle);
  SetColor(color_);
  SetFont(font_);
}

TForm::~TForm() {
  // The controls go while the window they lie on still exists.
  DestroyComponents();
}

AnsiString TForm::Caption() const { return pw::cp932::FromUnicode(QtWidget(*this)->windowTitle()); }
void TForm::SetCaption(const AnsiString& caption) {
  QtWidget(*this)->setWindowTitle(pw::cp932::ToUnicode(caption));
}

int TForm::ClientWidth() const { return client_->widget->width(); }
int TForm::ClientHeight() const { return client_->widget->height(); }
void TForm::SetClientSize(int width, int height) { client_->widget->setFixedSize(width, height); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  // CustomizeWindowHint drops the default decorations, leaving those named here. The flags are
  // replaced as a whole, so SetBorderIcons has to be called after this to have effect. Qt hides a
  // visible window when its flags change.
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  flags |= style == bsDialog ? Qt::Dialog : Qt::Window;
  if (style == bsSingle) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
  QtWidget(*this)->setWindowFlags(flags);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  Qt::WindowFlags flags = QtWidget(*this)->windowFlags();
  flags.setFlag(Qt::WindowSystemMenuHint, icons & biSystemMenu);
  flags.setFlag(Qt::WindowMinimizeButtonHint, icons & biMinimize);
  flags.setFlag(Qt::WindowMaximizeButtonHint, icons & biMaximize);
  QtWidget(*this)->setWindowFlags(flags);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  QPalette palette = client_->widget->palette();
  palette.setColor(QPalette::Window, QtColor(color));
  client_->widget->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  QtWidget(*this)->setFont(pw::ControlFont(QString::fromStdString(font.Name), QtFont(font)));
  QPalette palette = QtWidget(*this)->palette();
  palette.setColor(QPalette::WindowText, QtColor(font.Color));
  QtWidget(*this)->setPalette(palette);
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  QtWidget(*this)->layout()->setMenuBar(menu ? QtMenuBar(*menu) : nullptr);
}

void TForm::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (visible)
    ShowWindow();
  else
    QtWidget(*this)->hide();
}

// OnShow comes first so that its handler can still change the form; the size is settled next,
// because centring depends on it. A 400 by 300 window on a free area of 1920 by 1040 at the origin
// goes to (760, 370).
void TForm::ShowWindow() {
  Raise(OnShow, this);
  QtWidget(*this)->adjustSize();
  if (position_ == poScreenCenter)
    if (QScreen* screen = QGuiApplication::primaryScreen())
      QtWidget(*this)->move(screen->availableGeometry().center() -
                            QtWidget(*this)->rect().center());
  QtWidget(*this)->show();
  QtWidget(*this)->activateWindow();
  if (TWinControl* first = FirstTabStop()) first->SetFocus();
}

void TForm::Close() {
  // A modal form is not hidden here: the result ends the loop, and RunModal hides the form
  // afterwards.
  if (endModal_) {
    SetModalResult(mrCancel);
    return;
  }
  SetVisible(false);
  if (Application->MainForm == this) Application->Terminate();
}

TModalResult TForm::ShowModal() { return pw::vcl::Dialogs().ShowModal(*this); }

TModalResult TForm::RunModal(const std::function<void(TForm&)>& whenActive) {
  if (endModal_ || QtWidget(*this)->isVisible())
    throw EInvalidOperation("Cannot make a visible window modal");
  QEventLoop loop;
  // Clears the result of an earlier showing, which would otherwise keep the loop from starting.
  modalResult_ = mrNone;
  QtWidget(*this)->setWindowModality(Qt::ApplicationModal);
  try {
    SetVisible(true);
  } catch (...) {
    QtWidget(*this)->setWindowModality(Qt::NonModal);
    throw;
  }
  endModal_ = [&loop] { loop.quit(); };
  Guarded([this] { Raise(OnActivate, this); });
  // The call waits for the loop to run. With the loop as its context it is dropped if the loop
  // goes first, so the captured reference cannot outlive this function.
  if (whenActive && modalResult_ == mrNone)
    QTimer::singleShot(
        0, &loop, [this, &whenActive] { Guarded([this, &whenActive] { whenActive(*this); }); });
  // A handler may have set the result already. quit() has no effect on a loop that is not running,
  // so exec() would then wait for a second result.
  if (modalResult_ == mrNone) loop.exec();
  // endModal_ refers to the local loop, so it is emptied before anything else can call it.
  endModal_ = nullptr;
  SetVisible(false);
  QtWidget(*this)->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (endModal_ && result != mrNone) endModal_();
}

bool pw::vcl::detail::PreviewFormKey(TForm& form, const QKeyEvent& event) {
  TMainMenu* menu = form.Menu();
  if (menu && menu->IsShortCut(ShortCutOfKey(event))) return true;
  // A menu bar selected from the keyboard takes Enter and Escape itself.
  if (menu && QApplication::focusWidget() == QtMenuBar(*menu)) return false;
  // Enter on the number pad carries KeypadModifier and still counts; with Shift, Ctrl or Alt the
  // key is left to the focused widget.
  if (event.modifiers() & ~Qt::KeypadModifier) return false;
  const int key = event.key();
  TButton* button = nullptr;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the focused button, else the default one; a memo takes it as a line.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QPlainTextEdit*>(focus)) return false;
    // Checked before the default button: with the focus on another button, Enter presses that one.
    if (auto* focused = qobject_cast<QPushButton*>(focus)) {
      focused->click();
      return true;
    }
    button = FindButton(form, [](const TButton& b) { return b.Default(); });
  } else if (key == Qt::Key_Escape) {
    button = FindButton(form, [](const TButton& b) { return b.Cancel; });
  }
  if (!button) return false;
  Guarded([button] { button->Click(); });
  return true;
}

void TForm::BeforeDestruction() { Raise(OnDestroy, this); }
