// Forms: modal showings and their results, the show and activate events, Enter and
// Escape, the close box, destruction in order.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "doubles/vcl/scripted_dialogs.h"
#include "user_input.h"
#include "vcl/application.h"
#include "vcl/extctrls.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtClientWidget;
using pw::vcl::QtScrollArea;
using pw::vcl::QtWidget;

namespace {

using pw::vcl::ScriptedDialogs;

// A dialog with an edit box, OK (default) and Cancel buttons, and a button without a result.
class TestDialog : public TForm {
 public:
  // The dialog owns its controls through NewControl's first argument, so the raw pointers kept
  // below stay valid until Free() and need no delete.
  explicit TestDialog(TComponent* owner) : TForm(owner) {
    SetCaption("Test dialog");
    SetBorderStyle(bsDialog);
    SetClientSize(200, 100);
    Edit = NewControl<TEdit>(this, this, 8, 8, 100, 20);
    OKBtn = NewControl<TButton>(this, this, 120, 8, 75, 25);
    OKBtn->SetCaption("OK");
    OKBtn->SetDefault(true);
    OKBtn->ModalResult = mrOk;
    CancelBtn = NewControl<TButton>(this, this, 120, 38, 75, 25);
    CancelBtn->SetCaption("Cancel");
    CancelBtn->Cancel = true;
    CancelBtn->ModalResult = mrCancel;
    // Plain gets no ModalResult, so a click on it must leave the dialog open.
    Plain = NewControl<TButton>(this, this, 120, 68, 75, 25);
    // Both handlers ask the Qt window itself whether it is on screen. A plain "show" therefore
    // proves that OnShow ran before the window appeared, and "activate:visible" that OnActivate
    // ran after it.
    OnShow = [this](TObject*) {
      events.push_back(QtWidget(*this)->isVisible() ? "show:visible" : "show");
    };
    OnActivate = [this](TObject*) {
      events.push_back(QtWidget(*this)->isVisible() ? "activate:visible" : "activate");
    };
  }
  TEdit* Edit;
  TButton* OKBtn;
  TButton* CancelBtn;
  TButton* Plain;
  // Not cleared between showings, so two showings of one dialog leave their entries one after the
  // other.
  std::vector<std::string> events;
};

// One way to end the dialog: act runs while the dialog is modal, and result is what ShowModal must
// then return.
struct ModalCase {
  const char* name;
  std::function<void(TestDialog&)> act;
  TModalResult result;
};

TEST(ShowModal, ResultOfEachWayToClose) {
  const std::vector<ModalCase> cases = {
      {"OK clicked", [](TestDialog& d) { d.OKBtn->Click(); }, mrOk},
      {"Cancel clicked", [](TestDialog& d) { d.CancelBtn->Click(); }, mrCancel},
      {"Enter in the edit",
       [](TestDialog& d) { pw::test::PressKey(QtWidget(*d.Edit), Qt::Key_Return); }, mrOk},
      {"Escape in the edit",
       [](TestDialog& d) { pw::test::PressKey(QtWidget(*d.Edit), Qt::Key_Escape); }, mrCancel},
      {"close box", [](TestDialog& d) { QtWidget(d)->close(); }, mrCancel},
      {"a button without a result, then OK",
       [](TestDialog& d) {
         // The result has to stay mrNone here, because a set result would end the showing before
         // OK is clicked.
         d.Plain->Click();
         EXPECT_EQ(d.ModalResult(), mrNone);
         EXPECT_TRUE(d.Modal());
         d.OKBtn->Click();
       },
       mrOk},
  };
  // A new script and a new dialog for each case keep the shown list down to one entry and carry no
  // result over.
  for (const ModalCase& c : cases) {
    ScriptedDialogs dialogs;
    auto* dialog = new TestDialog(nullptr);
    // The script is queued before ShowModal, since that call does not return until the showing has
    // ended.
    dialogs.Modal([&](TForm&) { c.act(*dialog); });
    EXPECT_EQ(dialog->ShowModal(), c.result) << c.name;
    // ShowModal hides the form but does not free it, which is why the dialog can still be read
    // here and has to be freed below.
    EXPECT_FALSE(QtWidget(*dialog)->isVisible()) << c.name;
    EXPECT_FALSE(dialog->Modal()) << c.name;
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"modal Test dialog"}) << c.name;
    dialog->Free();
  }
}

TEST(ShowModal, ShowBeforeVisibleAndActivateAfterEachTime) {
  ScriptedDialogs dialogs;
  auto* dialog = new TestDialog(nullptr);
  // One script serves one showing, so two are queued for the two calls of ShowModal.
  for (int i = 0; i < 2; ++i)
    dialogs.Modal([&](TForm&) {
      dialog->events.push_back("user");
      dialog->OKBtn->Click();
    });
  dialog->ShowModal();
  dialog->ShowModal();
  // "user" comes last because the script acts once the form is visible and active. The second
  // showing must repeat the whole sequence, giving six entries; a form that raised OnShow just the
  // first time would fail.
  const std::vector<std::string> once = {"show", "activate:visible", "user"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(dialog->events, twice);
  dialog->Free();
}

TEST(ShowModal, ResultSetWhileActivatingEndsTheShowingAtOnce) {
  ScriptedDialogs dialogs;
  auto* dialog = new TestDialog(nullptr);
  // This replaces the logging handler from the constructor. The result is set while ShowModal is
  // still bringing the form up, before the user's turn.
  dialog->OnActivate = [&](TObject*) { dialog->SetModalResult(mrOk); };
  // Queued but expected not to run: reaching it would mean that the result set during activation
  // was overlooked.
  dialogs.Modal([](TForm&) { ADD_FAILURE() << "the form should have ended before the user acts"; });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  dialog->Free();
}

TEST(ShowModal, TimersGoOnTickingInsideIt) {
  ScriptedDialogs dialogs;
  auto* dialog = new TestDialog(nullptr);
  // Without an owner the timer belongs to this scope, so freeing the dialog does not touch it.
  TTimer timer(nullptr);
  timer.SetInterval(10);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  dialogs.Modal([&](TForm&) {
    // Waits inside the modal showing. Three ticks rather than one show that the timer repeats
    // there, and OK is clicked afterwards so that the ticks cannot come from a later loop.
    EXPECT_TRUE(pw::test::RunUntil([&] { return ticks >= 3; }));
    dialog->OKBtn->Click();
  });
  EXPECT_EQ(dialog->ShowModal(), mrOk);
  dialog->Free();
}

TEST(ShowModal, ScriptThatLeavesTheFormOpenIsCaught) {
  ScriptedDialogs dialogs;
  auto* dialog = new TestDialog(nullptr);
  // An empty script neither sets a result nor closes the form. The showing must still end, as
  // cancelled, and leave a second entry in the list, so that a forgotten click shows up instead of
  // hanging the test.
  dialogs.Modal([](TForm&) {});
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"modal Test dialog", "left open Test dialog"}));
  dialog->Free();
}

TEST(Form, ClientAreaAndCaption) {
  auto* form = new TForm(nullptr);
  form->SetCaption("Caption");
  form->SetClientSize(498, 584);
  form->Show();
  EXPECT_EQ(QtWidget(*form)->windowTitle(), "Caption");
  // The client widget is measured, not the window, because SetClientSize speaks of the area inside
  // the form.
  EXPECT_EQ(QtClientWidget(*form)->size(), QSize(498, 584));
  EXPECT_TRUE(QtWidget(*form)->isVisible());
  // Close hides the form and leaves the object alive: it is read on the next line and freed by
  // hand.
  form->Close();
  EXPECT_FALSE(QtWidget(*form)->isVisible());
  form->Free();
}

TEST(Form, DisablingTheFocusedControlLeavesTheFocusWithTheWindow) {
  auto* form = new TForm(nullptr);
  form->SetClientSize(200, 100);
  auto* start = NewControl<TButton>(form, form, 8, 8, 75, 25);
  auto* margin = NewControl<TEdit>(form, form, 8, 40, 60, 20);
  margin->SetText("16");
  // The button disables itself in its own click handler, at a moment when it holds the focus.
  start->OnClick = [start](TObject*) { start->SetEnabled(false); };
  form->Show();
  // Without an active window Qt reports no focus widget and the key strokes below would have no
  // target, so the test stops here if activation fails.
  ASSERT_TRUE(pw::test::MakeActive(QtWidget(*form)));
  start->SetFocus();
  pw::test::Keys({"<enter>"});
  EXPECT_FALSE(start->Enabled());
  // The focus must fall back to the form itself and not jump to the edit, the next control in
  // line.
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*form));
  // With the focus on the window the digit is lost. Had the edit taken the focus, its text would
  // no longer be "16".
  pw::test::Keys({"7"});
  EXPECT_EQ(margin->Text(), "16");
  // The user moves the focus on.
  pw::test::Keys({"<tab>"});
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*margin));
  form->Free();
}

// A component that notes when it is freed.
class Noted : public TComponent {
 public:
  // The log is held by reference and written in the destructor, so it has to outlive the
  // component.
  Noted(TComponent* owner, std::vector<std::string>& log, std::string name)
      : TComponent(owner), log_(log), name_(std::move(name)) {}
  ~Noted() override { log_.push_back(name_); }

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(Form, DestroyEventFirstThenOwnedComponentsNewestFirstEachOnce) {
  std::vector<std::string> log;
  auto* form = new TForm(nullptr);
  // The pointers to "a" and "c" are dropped on purpose: the form owns them and frees them.
  new Noted(form, log, "a");
  auto* b = new Noted(form, log, "b");
  new Noted(form, log, "c");
  form->OnDestroy = [&](TObject*) {
    log.push_back("destroy");
    b->Free();  // freed by its owner's handler: the owner must not free it again
  };
  form->Free();
  // "b" comes right after "destroy" because the handler frees it. The owner then goes through what
  // is left from newest to oldest, "c" before "a", and "b" does not come up again.
  EXPECT_EQ(log, (std::vector<std::string>{"destroy", "b", "c", "a"}));
}

TEST(Form, ExceptionInAUserClickGoesToTheErrorBoxAndTheLoopGoesOn) {
  ScriptedDialogs dialogs;
  auto* form = new TForm(nullptr);
  auto* button = NewControl<TButton>(form, form, 0, 0, 50, 20);
  int clicks = 0;
  button->OnClick = [&](TObject*) {
    ++clicks;
    throw EConvertError("'x' is not a valid integer value");
  };
  form->Show();
  // Clicking the Qt button takes the path of a real user click, where the exception must be caught
  // before it reaches Qt's event code. The second click shows that the first failure left the
  // button working.
  static_cast<QPushButton*>(QtWidget(*button))->click();
  static_cast<QPushButton*>(QtWidget(*button))->click();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(dialogs.Errors(), std::vector<std::string>(2, "'x' is not a valid integer value"));
  // A click by the program hands the exception to its caller.
  EXPECT_THROW(button->Click(), EConvertError);
  form->Free();
}

TEST(Application, RunEndsWhenTheMainFormClosesAndFreesTheForms) {
  bool destroyed = false;
  TForm* form = nullptr;
  // CreateForm fills in the pointer passed to it, and the first form made this way becomes the
  // main form.
  Application->CreateForm(form);
  ASSERT_EQ(Application->MainForm, form);
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  // Run blocks until the main form closes, so the close is posted beforehand and happens once the
  // loop is turning.
  QTimer::singleShot(0, [&] { form->Close(); });
  Application->Run();
  // Run itself has freed the form, hence no Free() in this test; the form pointer is stale from
  // here on.
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Application->MainForm, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
  // Timers made afterwards tick again.
  TTimer timer(nullptr);
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TObject*) { ++ticks; };
  EXPECT_TRUE(pw::test::RunUntil([&] { return ticks > 0; }));
}

TEST(Application, ErrorBoxForObjectsThatAreNoExceptions) {
  ScriptedDialogs dialogs;
  // An int carries no message, so the error box gets an empty text; a standard exception supplies
  // its what(). Neither may escape from Guarded.
  pw::vcl::detail::Guarded([] { throw 42; });
  pw::vcl::detail::Guarded([] { throw std::runtime_error("plain"); });
  EXPECT_EQ(dialogs.Errors(), (std::vector<std::string>{"", "plain"}));
}

TEST(ScrollBox, ScrollsWhenItsImageIsLargerThanItsClientArea) {
  auto* form = new TForm(nullptr);
  form->SetClientSize(500, 300);
  // The box is 4 pixels larger than the image both ways, which its border takes up: 484 - 4 = 480
  // and 276 - 4 = 272. The image fits exactly and there is nothing to scroll.
  auto* box = NewControl<TScrollBox>(form, form, 8, 8, 484, 276);
  auto* image = NewControl<TImage>(form, box, 0, 0, 480, 272);
  form->Show();
  EXPECT_EQ(QtScrollArea(*box)->viewport()->size(), QSize(480, 272));
  EXPECT_EQ(QtScrollArea(*box)->verticalScrollBar()->maximum(), 0);
  // 320 is 48 pixels more than the 272 visible, so the scroll range must open without the box
  // being told.
  image->SetHeight(320);
  EXPECT_GT(QtScrollArea(*box)->verticalScrollBar()->maximum(), 0);
  form->Free();
}

}  // namespace
