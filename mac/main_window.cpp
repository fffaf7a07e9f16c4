#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "application.h"
#include "controls.h"
#include "menu_item.h"
#include "open_panel.h"
#include "text_view.h"

template <class T, class... Args>
T* MainWindow::Make(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  T* made = object.get();
  objects_.push_back(std::move(object));
  return made;
}

namespace {

// A menu item in the menu, with its tag and state, sending the controller's action.
NSMenuItem* AddItem(QMenu* menu, NSMenuItem* item, MainDialog* controller,
                    void (MainDialog::*action)(id), NSInteger tag = 0,
                    NSInteger state = NSOffState) {
  item->setTag(tag);
  item->setState(state);
  item->setTarget_action(controller, action);
  menu->addAction(item->action());
  return item;
}

// A hidden row with a label and the control beside it, for a view that a panel shows inside
// itself. A field fills the row; a list keeps its own width beside the label.
QWidget* AccessoryRow(QWidget* window, const char* label, QWidget* control) {
  auto* row = new QWidget(window);
  auto* layout = new QHBoxLayout(row);
  layout->addWidget(new QLabel(QString::fromUtf8(label), row));
  control->setParent(row);
  const bool fills = control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
  layout->addWidget(control, fills ? 1 : 0);
  if (!fills) layout->addStretch(1);
  row->hide();
  return row;
}

// Closing the window does what Quit does: on this desktop the menu bar, and Quit in it, go
// with the window.
class QuitOnClose : public QObject {
 public:
  QuitOnClose(QObject* window, std::function<void()> quit) : QObject(window), quit_(std::move(quit)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) quit_();
    return false;
  }

 private:
  std::function<void()> quit_;
};

void KeepRoomWhenHidden(QWidget* widget) {
  QSizePolicy policy = widget->sizePolicy();
  policy.setRetainSizeWhenHidden(true);
  widget->setSizePolicy(policy);
}

}  // namespace

MainWindow::MainWindow()
    : window_(std::make_unique<QMainWindow>()), controller_(std::make_unique<MainDialog>()) {
  MainDialog* c = controller_.get();
  c->init();
  QMainWindow* w = window_.get();
  w->setWindowTitle(QStringLiteral("folimo-mac"));

  // The menus.
  QMenu* appMenu = w->menuBar()->addMenu(QStringLiteral("folimo-mac"));
  QAction* quit = appMenu->addAction(QStringLiteral("Quit folimo-mac"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // A run ends before the program does: no tick comes between Quit and the end of the event
  // loop, and every page written so far is whole.
  const auto terminate = [c] {
    c->renderCancel(nullptr);
    NSApplication::terminate(nullptr);
  };
  QObject::connect(quit, &QAction::triggered, quit, terminate);
  new QuitOnClose(w, terminate);

  QMenu* file = w->menuBar()->addMenu(QStringLiteral("&File"));
  newItem = AddItem(file, Make<NSMenuItem>("New", QKeySequence(Qt::CTRL | Qt::Key_N)), c,
                       &MainDialog::newDocument);
  openTextItem = AddItem(file, Make<NSMenuItem>("Open Text...", QKeySequence(Qt::CTRL | Qt::Key_O)),
                            c, &MainDialog::openText);
  openBackgroundItem =
      AddItem(file,
                 Make<NSMenuItem>("Open Background...",
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
                 c, &MainDialog::openBackground);
  file->addSeparator();
  startItem = AddItem(file, Make<NSMenuItem>("Start...", QKeySequence(Qt::CTRL | Qt::Key_R)), c,
                         &MainDialog::renderStart);

  QMenu* format = w->menuBar()->addMenu(QStringLiteral("F&ormat"));
  QMenu* compression = format->addMenu(QStringLiteral("Compression"));
  c->compressLow = AddItem(compression, Make<NSMenuItem>("Low"), c, &MainDialog::clickCompress, 0);
  c->compressMedium = AddItem(compression, Make<NSMenuItem>("Medium"), c,
                              &MainDialog::clickCompress, 1, NSOnState);
  c->compressHigh = AddItem(compression, Make<NSMenuItem>("High"), c, &MainDialog::clickCompress, 2);
  QMenu* spacing = format->addMenu(QStringLiteral("Line Spacing"));
  c->spacerSmall = AddItem(spacing, Make<NSMenuItem>("Small"), c, &MainDialog::clickSpacer, 0);
  c->spacerMedium = AddItem(spacing, Make<NSMenuItem>("Medium"), c, &MainDialog::clickSpacer, 1,
                            NSOnState);
  c->spacerLarge = AddItem(spacing, Make<NSMenuItem>("Large"), c, &MainDialog::clickSpacer, 2);
  c->nombleFlag = AddItem(format, Make<NSMenuItem>("Page Number"), c, &MainDialog::clickNomble, 0,
                          NSOnState);
  format->addSeparator();
  // The text view's font, which the pages are drawn in.
  QAction* font = format->addAction(QStringLiteral("Font..."));
  font->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  QObject::connect(font, &QAction::triggered, font, [c] {
    if (std::shared_ptr<NSFont> chosen = NSFontPanelChooseFont(*c->editArea->font()))
      c->editArea->setFont(std::move(chosen));
  });

  // The window's contents: the text on the left, the page and its settings on the right.
  auto* central = new QWidget(w);
  w->setCentralWidget(central);
  auto* columns = new QHBoxLayout(central);

  c->editArea = Make<NSTextView>(central);
  c->editArea->widget()->setMinimumSize(300, 400);
  columns->addWidget(c->editArea->widget(), 1);

  auto* right = new QVBoxLayout;
  columns->addLayout(right);
  c->imageScreen = Make<NSImageView>(central);
  c->imageScreen->widget()->setFixedSize(480, 320);
  c->imageScreen->widget()->setAutoFillBackground(true);
  QPalette dark = c->imageScreen->widget()->palette();
  dark.setColor(QPalette::Window, QColor(96, 96, 96));
  c->imageScreen->widget()->setPalette(dark);
  right->addWidget(c->imageScreen->widget());

  auto* sizeRow = new QHBoxLayout;
  right->addLayout(sizeRow);
  sizeRow->addWidget(new QLabel(QStringLiteral("Page size:"), central));
  c->sizeSelect = Make<NSPopUpButton>(central);
  for (const char* title : {"480x272 (PSP)", "240x320 (QVGA, upright)", "320x240 (QVGA)",
                            "220x176", "Custom"})
    c->sizeSelect->addItemWithTitle(title);
  c->sizeSelect->selectItemAtIndex(0);
  c->sizeSelect->setTarget_action(c, &MainDialog::sizeChange);
  c->popupSize = c->sizeSelect;
  sizeRow->addWidget(c->sizeSelect->widget());
  c->sizeWidth = Make<NSTextField>(central);
  c->sizeHeight = Make<NSTextField>(central);
  for (NSTextField* field : {c->sizeWidth, c->sizeHeight}) {
    field->lineEdit()->setMaximumWidth(60);
    field->setEnabled(false);
  }
  c->sizeWidth->setIntValue(480);
  c->sizeHeight->setIntValue(272);
  sizeRow->addWidget(c->sizeWidth->widget());
  sizeRow->addWidget(new QLabel(QStringLiteral("x"), central));
  sizeRow->addWidget(c->sizeHeight->widget());
  sizeRow->addStretch();

  auto* runRow = new QHBoxLayout;
  right->addLayout(runRow);
  auto* preview = Make<NSButton>("Preview", central);
  preview->setTarget_action(c, &MainDialog::renderPreview);
  c->previewButton = preview;
  c->previewButtonItem = preview;
  startButton = Make<NSButton>("Start...", central);
  startButton->setTarget_action(c, &MainDialog::renderStart);
  c->cancelButton = Make<NSButton>("Cancel", central);
  c->cancelButton->setTarget_action(c, &MainDialog::renderCancel);
  c->cancelButton->setHidden(true);
  // Cancel and the progress bar keep their room while hidden: the window does not change size
  // when a run shows them.
  KeepRoomWhenHidden(c->cancelButton->widget());
  runRow->addWidget(preview->widget());
  runRow->addWidget(startButton->widget());
  runRow->addWidget(c->cancelButton->widget());
  runRow->addStretch();
  c->restBar = Make<NSProgressIndicator>(central);
  c->restBar->setHidden(true);
  KeepRoomWhenHidden(c->restBar->widget());
  right->addWidget(c->restBar->widget());
  right->addStretch();

  // The views shown inside the panels: made here, hidden, and taken in by a panel while it is
  // open.
  c->popupEncoding = Make<NSPopUpButton>(w);
  c->popupEncoding->comboBox()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  c->encodingView = Make<NSView>(AccessoryRow(w, "Text encoding:", c->popupEncoding->widget()));
  c->outputPrefix = Make<NSTextField>(w);
  c->prefixView = Make<NSView>(AccessoryRow(w, "File name prefix:", c->outputPrefix->widget()));
}

// The controller goes first: nothing may tick into controls that are gone.
MainWindow::~MainWindow() {
  if (controller_->buildTimer) controller_->buildTimer->invalidate();
  controller_.reset();
  objects_.clear();
}

void MainWindow::show() {
  window_->show();
  controller_->editArea->widget()->setFocus();
}
