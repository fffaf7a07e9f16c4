#include "forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "application.h"
#include "cp932.h"
#include "dialog_seam.h"
#include "event_router.h"
#include "extctrls.h"
#include "font_table.h"
#include "menus.h"

namespace {

// The form's window: a menu bar over a client area of a fixed size.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm& form) : form_(form) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client = new QWidget;
    client->setAutoFillBackground(true);
    layout->addWidget(client);
  }

  QWidget* client;

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    pw::vcl::Guarded([this] { form_.Close(); });
  }

 private:
  TForm& form_;
};

// The window of a form owned by another form stays above it.
QWidget* OwnerWindow(TComponent* owner) {
  auto* form = dynamic_cast<TForm*>(owner);
  return form ? form->Widget() : nullptr;
}

void ForEachButton(const TWinControl& control, const std::function<void(TButton&)>& visit) {
  for (int i = 0; i < control.ControlCount(); ++i) {
    TControl* child = control.Controls(i);
    if (auto* button = dynamic_cast<TButton*>(child)) visit(*button);
    if (auto* inner = dynamic_cast<TWinControl*>(child)) ForEachButton(*inner, visit);
  }
}

}  // namespace

// ---- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, new QScrollArea) {
  pw::vcl::SetSunkenEdge(*ScrollArea());
  ScrollArea()->setWidgetResizable(false);
  ScrollArea()->setWidget(new QWidget);
  ScrollArea()->widget()->resize(0, 0);
  // Neither Tab nor a click on the box or the picture in it moves the focus.
  Widget()->setFocusPolicy(Qt::NoFocus);
}

QScrollArea* TScrollBox::ScrollArea() const { return static_cast<QScrollArea*>(Widget()); }

QWidget* TScrollBox::ClientWidget() const { return ScrollArea()->widget(); }

void TScrollBox::ChildBoundsChanged() {
  // The scrolled area reaches as far as the children do.
  QRect extent(0, 0, 0, 0);
  for (int i = 0; i < ControlCount(); ++i)
    if (Controls(i)->Visible()) extent |= Controls(i)->Widget()->geometry();
  ClientWidget()->resize(extent.right() + 1, extent.bottom() + 1);
}

// ---- TForm

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, new FormWidget(*this)),
      client_(static_cast<FormWidget*>(Widget())->client) {
  pw::vcl::InstallEventRouter();
  if (QWidget* owner = OwnerWindow(AOwner)) Widget()->setParent(owner);
  SetBorderStyle(bsSingle);
  SetColor(color_);
  SetFont(font_);
}

TForm::~TForm() {
  // The controls go while the window they lie on still exists.
  DestroyComponents();
}

QWidget* TForm::ClientWidget() const { return client_; }

AnsiString TForm::Caption() const { return pw::cp932::FromUnicode(Widget()->windowTitle()); }
void TForm::SetCaption(const AnsiString& caption) {
  Widget()->setWindowTitle(pw::cp932::ToUnicode(caption));
}

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }
void TForm::SetClientSize(int width, int height) { client_->setFixedSize(width, height); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint;
  flags |= style == bsDialog ? Qt::Dialog : Qt::Window;
  if (style == bsSingle) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
  Widget()->setWindowFlags(flags);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
  Qt::WindowFlags flags = Widget()->windowFlags();
  flags.setFlag(Qt::WindowSystemMenuHint, icons & biSystemMenu);
  flags.setFlag(Qt::WindowMinimizeButtonHint, icons & biMinimize);
  flags.setFlag(Qt::WindowMaximizeButtonHint, icons & biMaximize);
  Widget()->setWindowFlags(flags);
}

void TForm::SetColor(TColor color) {
  color_ = color;
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ColorToQColor(color));
  client_->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  Widget()->setFont(pw::ControlFont(QString::fromStdString(font.Name), font.ToQFont()));
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::WindowText, ColorToQColor(font.Color));
  Widget()->setPalette(palette);
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  Widget()->layout()->setMenuBar(menu ? menu->MenuBar() : nullptr);
}

void TForm::SetVisible(bool visible) {
  TControl::SetVisible(visible);
  if (visible) ShowWindow();
  else Widget()->hide();
}

void TForm::ShowWindow() {
  pw::vcl::Raise(OnShow, this);
  Widget()->adjustSize();
  if (position_ == poScreenCenter)
    if (QScreen* screen = QGuiApplication::primaryScreen())
      Widget()->move(screen->availableGeometry().center() - Widget()->rect().center());
  Widget()->show();
  Widget()->activateWindow();
  if (TWinControl* first = FirstTabStop()) first->SetFocus();
}

void TForm::Close() {
  if (loop_) {
    SetModalResult(mrCancel);
    return;
  }
  SetVisible(false);
  if (Application->MainForm == this) Application->Terminate();
}

TModalResult TForm::ShowModal() { return pw::vcl::Dialogs().ShowModal(*this); }

TModalResult TForm::RunModal(const std::function<void(TForm&)>& whenActive) {
  if (loop_ || Widget()->isVisible())
    throw EInvalidOperation("Cannot make a visible window modal");
  QEventLoop loop;
  modalResult_ = mrNone;
  Widget()->setWindowModality(Qt::ApplicationModal);
  try {
    SetVisible(true);
  } catch (...) {
    Widget()->setWindowModality(Qt::NonModal);
    throw;
  }
  loop_ = &loop;
  pw::vcl::Guarded([this] { pw::vcl::Raise(OnActivate, this); });
  if (whenActive && modalResult_ == mrNone)
    QTimer::singleShot(0, &loop, [this, &whenActive] {
      pw::vcl::Guarded([this, &whenActive] { whenActive(*this); });
    });
  if (modalResult_ == mrNone) loop.exec();
  loop_ = nullptr;
  SetVisible(false);
  Widget()->setWindowModality(Qt::NonModal);
  return modalResult_;
}

void TForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  if (loop_ && result != mrNone) loop_->quit();
}

TButton* TForm::FindButton(const std::function<bool(const TButton&)>& which) const {
  TButton* found = nullptr;
  ForEachButton(*this, [&](TButton& button) {
    if (!found && which(button) && button.CanFocus()) found = &button;
  });
  return found;
}

bool TForm::PreviewKey(const QKeyEvent& event) {
  if (menu_ && menu_->IsShortCut(event)) return true;
  // A menu bar selected from the keyboard takes Enter and Escape itself.
  if (menu_ && QApplication::focusWidget() == menu_->MenuBar()) return false;
  if (event.modifiers() & ~Qt::KeypadModifier) return false;
  const int key = event.key();
  TButton* button = nullptr;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the focused button, else the default one; a memo takes it as a line.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QPlainTextEdit*>(focus)) return false;
    if (auto* focused = qobject_cast<QPushButton*>(focus)) {
      focused->click();
      return true;
    }
    button = FindButton([](const TButton& b) { return b.Default(); });
  } else if (key == Qt::Key_Escape) {
    button = FindButton([](const TButton& b) { return b.Cancel; });
  }
  if (!button) return false;
  pw::vcl::Guarded([button] { button->Click(); });
  return true;
}

void TForm::BeforeDestruction() { pw::vcl::Raise(OnDestroy, this); }
