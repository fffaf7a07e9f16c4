/*
 * Builds the window, its menus, controls and panel views in code, and wires them to the one
 * controller. The constructor sets the controller's start values, then three build steps fill in
 * the controller's outlets as they make each object. User actions go from an item or button
 * straight to the controller; Quit, Font and closing the window come to the window object itself.
 * The made objects sit in one list here, while menus, views and outlets are handed plain pointers
 * to them, so the order of teardown matters.
 */
#include "main_window.h"

#include "cocoa/application.h"
#include "cocoa/controls.h"
#include "cocoa/menu.h"
#include "cocoa/menu_item.h"
#include "cocoa/open_panel.h"
#include "cocoa/text_view.h"

namespace {

// The content view's size as the interface file gives it, which is also its smallest.
constexpr NSSize kContentSize{804, 431};

// The views of the right-hand column stay at the top right as the window grows.
constexpr NSUInteger kTopRight = NSViewMinXMargin | NSViewMinYMargin;
// The views of a panel's accessory row stay at its left, centred from top to bottom.
constexpr NSUInteger kRowLeft = NSViewMaxXMargin | NSViewMinYMargin | NSViewMaxYMargin;

}  // namespace

template <class T, class... Args>
T* MainWindow::Make(Args&&... args) {
  return Keep(std::make_unique<T>(std::forward<Args>(args)...));
}

// Takes the object over and returns a plain pointer to it. That pointer stays good when the list
// grows, because the list moves its unique_ptrs and not the objects; it ends when objects_ is
// cleared.
template <class T>
T* MainWindow::Keep(std::unique_ptr<T> object) {
  T* kept = object.get();
  objects_.push_back(std::move(object));
  return kept;
}

// The action is a member of Target itself, so an item can be sent to the controller or to this
// window, and a mismatch of the two does not compile.
template <class Target>
NSMenuItem* MainWindow::AddItem(NSMenu* menu, const char* title, const char* key, Target* target,
                                void (Target::*action)(id), NSInteger tag, NSInteger state) {
  NSMenuItem* item = Make<NSMenuItem>(title, key);
  item->setTag(tag);
  item->setState(state);
  item->setTarget_action(target, action);
  menu->addItem(item);
  return item;
}

NSMenu* MainWindow::AddMenu(NSMenu* parent, const char* title) {
  NSMenu* menu = Make<NSMenu>(title);
  NSMenuItem* item = Make<NSMenuItem>(title);
  item->setSubmenu(menu);
  parent->addItem(item);
  return menu;
}

void MainWindow::AddLabel(NSView* view, const char* title, NSRect frame, NSUInteger mask) {
  NSTextField* label = Keep(NSTextField::labelWithString(title));
  label->setFrame(frame);
  label->setAutoresizingMask(mask);
  view->addSubview(label);
}

MainWindow::MainWindow()
    : window_(
          std::make_unique<NSWindow>(NSMakeRect(0, 0, kContentSize.width, kContentSize.height))),
      controller_(std::make_unique<MainDialog>()) {
  // This can run before any outlet is set, since it touches no control. The on states given in
  // BuildMenus must agree with the values it sets.
  controller_->init();
  window_->setTitle("folimo-mac");
  window_->setContentMinSize(kContentSize);
  window_->setDelegate(this);
  BuildMenus();
  BuildContent();
  BuildAccessoryViews();
}

// The tags 0, 1 and 2 within a choice group are the levels that the controller stores when an item
// is clicked, so they must not be renumbered. Exactly one item of a group starts on: Medium, tag
// 1, in both.
void MainWindow::BuildMenus() {
  MainDialog* c = controller_.get();
  NSMenu* mainMenu = Make<NSMenu>("");
  NSMenu* app = AddMenu(mainMenu, "folimo-mac");
  AddItem(app, "Quit folimo-mac", "q", this, &MainWindow::terminate);

  NSMenu* file = AddMenu(mainMenu, "&File");
  newItem = AddItem(file, "New", "n", c, &MainDialog::newDocument);
  openTextItem = AddItem(file, "Open Text...", "o", c, &MainDialog::openText);
  // The capital O keeps this key apart from the small o of Open Text.
  openBackgroundItem = AddItem(file, "Open Background...", "O", c, &MainDialog::openBackground);
  file->addItem(Keep(NSMenuItem::separatorItem()));
  startItem = AddItem(file, "Start...", "r", c, &MainDialog::renderStart);

  NSMenu* format = AddMenu(mainMenu, "F&ormat");
  NSMenu* compression = AddMenu(format, "Compression");
  c->compressLow = AddItem(compression, "Low", "", c, &MainDialog::clickCompress, 0);
  c->compressMedium =
      AddItem(compression, "Medium", "", c, &MainDialog::clickCompress, 1, NSOnState);
  c->compressHigh = AddItem(compression, "High", "", c, &MainDialog::clickCompress, 2);
  NSMenu* spacing = AddMenu(format, "Line Spacing");
  c->spacerSmall = AddItem(spacing, "Small", "", c, &MainDialog::clickSpacer, 0);
  c->spacerMedium = AddItem(spacing, "Medium", "", c, &MainDialog::clickSpacer, 1, NSOnState);
  c->spacerLarge = AddItem(spacing, "Large", "", c, &MainDialog::clickSpacer, 2);
  c->nombleFlag = AddItem(format, "Page Number", "", c, &MainDialog::clickNomble, 0, NSOnState);
  format->addItem(Keep(NSMenuItem::separatorItem()));
  AddItem(format, "Font...", "t", this, &MainWindow::orderFrontFontPanel);
  window_->setMenu(mainMenu);
}

// The text on the left, growing with the window; the page and its settings on the right.
// Frames count from the content view's bottom-left corner.
void MainWindow::BuildContent() {
  MainDialog* c = controller_.get();
  NSView* content = window_->contentView();

  c->editArea = Make<NSTextView>(NSMakeRect(9, 9, 300, 413));
  // Only the text view takes up extra room. When the window grows 100 wider, the text goes from
  // 300 to 400 and the right-hand column moves 100 to the right, so the gap of 6 between them
  // stays.
  c->editArea->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  content->addSubview(c->editArea);

  NSBox* screen = Make<NSBox>(NSMakeRect(315, 102, 480, 320));
  screen->setFillColor(
      NSColor::colorWithCalibratedRed_green_blue_alpha(96 / 255.0f, 96 / 255.0f, 96 / 255.0f, 1));
  screen->setAutoresizingMask(kTopRight);
  content->addSubview(screen);
  c->imageScreen = Make<NSImageView>(NSMakeRect(0, 0, 480, 320));
  screen->addSubview(c->imageScreen);

  AddLabel(content, "Page size:", NSMakeRect(315, 71, 56, 25), kTopRight);
  c->sizeSelect = Make<NSPopUpButton>(NSMakeRect(377, 71, 170, 25));
  for (const MainDialog::PageSizeChoice& choice : MainDialog::kPageSizes)
    c->sizeSelect->addItemWithTitle(choice.title);
  c->sizeSelect->selectItemAtIndex(0);
  c->sizeSelect->setTarget_action(c, &MainDialog::sizeChange);
  // Both outlets name the same control.
  c->popupSize = c->sizeSelect;
  c->sizeWidth = Make<NSTextField>(NSMakeRect(553, 71, 60, 25));
  AddLabel(content, "x", NSMakeRect(619, 71, 8, 25), kTopRight);
  c->sizeHeight = Make<NSTextField>(NSMakeRect(633, 71, 60, 25));
  // The fields start with the sides of choice 0, the one selected above: 480 and 272. Both lines
  // must follow if another choice is selected at the start.
  c->sizeWidth->setIntValue(MainDialog::kPageSizes[0].width);
  c->sizeHeight->setIntValue(MainDialog::kPageSizes[0].height);
  for (NSControl* control :
       std::initializer_list<NSControl*>{c->sizeSelect, c->sizeWidth, c->sizeHeight}) {
    control->setAutoresizingMask(kTopRight);
    content->addSubview(control);
  }
  // The first choice has a fixed size, so its fields start locked; they are for editing under
  // Custom.
  c->sizeWidth->setEnabled(false);
  c->sizeHeight->setEnabled(false);

  auto* preview = Make<NSButton>("Preview", NSMakeRect(315, 40, 80, 25));
  preview->setTarget_action(c, &MainDialog::renderPreview);
  c->previewButton = preview;
  c->previewButtonItem = preview;
  startButton = Make<NSButton>("Start...", NSMakeRect(401, 40, 80, 25));
  startButton->setTarget_action(c, &MainDialog::renderStart);
  // Cancel and the progress bar are hidden between runs, in room the window keeps for them.
  c->cancelButton = Make<NSButton>("Cancel", NSMakeRect(487, 40, 80, 25));
  c->cancelButton->setTarget_action(c, &MainDialog::renderCancel);
  c->cancelButton->setHidden(true);
  c->restBar = Make<NSProgressIndicator>(NSMakeRect(315, 9, 480, 25));
  c->restBar->setHidden(true);
  for (NSView* view :
       std::initializer_list<NSView*>{preview, startButton, c->cancelButton, c->restBar}) {
    view->setAutoresizingMask(kTopRight);
    content->addSubview(view);
  }
}

// The views shown inside the panels: made here, hidden, and taken in by a panel while it is
// open. A field fills its row; a list keeps its own width beside the label.
void MainWindow::BuildAccessoryViews() {
  // Each row's width is its content plus a margin of 9: the list ends at 97 + 72 = 169, giving
  // 178, and the field at 109 + 108 = 217, giving 226. A longer label needs the frames after it
  // and the row's width changed too.
  MainDialog* c = controller_.get();
  c->encodingView = Make<NSView>(NSMakeRect(0, 0, 178, 43));
  AddLabel(c->encodingView, "Text encoding:", NSMakeRect(9, 9, 82, 25), kRowLeft);
  c->popupEncoding = Make<NSPopUpButton>(NSMakeRect(97, 9, 72, 25));
  c->popupEncoding->setAutoresizingMask(kRowLeft);
  c->encodingView->addSubview(c->popupEncoding);

  c->prefixView = Make<NSView>(NSMakeRect(0, 0, 226, 43));
  AddLabel(c->prefixView, "File name prefix:", NSMakeRect(9, 9, 94, 25), kRowLeft);
  c->outputPrefix = Make<NSTextField>(NSMakeRect(109, 9, 108, 25));
  c->outputPrefix->setAutoresizingMask(NSViewWidthSizable | NSViewMinYMargin | NSViewMaxYMargin);
  c->prefixView->addSubview(c->outputPrefix);
  for (NSView* view : {c->encodingView, c->prefixView}) view->setHidden(true);
}

// The controller goes first: nothing may tick into controls that are gone.
MainWindow::~MainWindow() {
  // The timer is held by a shared pointer, so letting go of the controller's share need not end
  // it; invalidating it does. The controls are cleared next, while window_ still exists, as it is
  // the last member to be destroyed.
  if (controller_->buildTimer) controller_->buildTimer->invalidate();
  controller_.reset();
  objects_.clear();
}

void MainWindow::show() {
  window_->makeKeyAndOrderFront(this);
  window_->makeFirstResponder(controller_->editArea);
}

void MainWindow::terminate(id) {
  controller_->renderCancel(nullptr);
  // This only asks the event loop to end. The window object is destroyed later, when
  // NSApplicationMain has left the loop, so it is still valid on return from here.
  NSApplication::terminate(nullptr);
}

void MainWindow::orderFrontFontPanel(id) {
  NSTextView* text = controller_->editArea;
  // A null result leaves the text view's font as it was.
  if (std::shared_ptr<NSFont> chosen = NSFontPanelChooseFont(*text->font()))
    text->setFont(std::move(chosen));
}

// The application does not quit with its last window, so without this the event loop would run on
// with nothing on the screen.
void MainWindow::windowWillClose(NSWindow*) { terminate(this); }
