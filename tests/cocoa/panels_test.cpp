// Open panels through the seam: scripted answers for tests, and the real Qt dialog with its
// accessory view taken in and given back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "cocoa/qt/qt_access.h"
#include "cocoa/timer.h"
#include "doubles/cocoa/scripted_panels.h"
#include "modal_act.h"
#include "pointer_input.h"
#include "user_input.h"
#include "window_png.h"

using pw::cocoa::NSViewOn;
using pw::cocoa::QFontOf;
using pw::cocoa::QStringOf;
using pw::cocoa::ScriptedPanels;

namespace {

TEST(OpenPanelTest, ScriptedAnswersWithTheAccessoryViewInside) {
  QWidget window;
  // The window is the widget's Qt parent and is declared first, so it outlives the view.
  const std::unique_ptr<NSView> accessory = NSViewOn(new QWidget(&window));
  ScriptedPanels panels;
  NSView* seen = nullptr;
  bool modal = false;
  // Answers are queued and used in order: this one for the first panel, the Cancel for the second.
  // The callback runs inside runModalForTypes, where it can see the accessory view and that the
  // run loop has left its default mode.
  panels.Choose("/tmp/out", [&](NSView* view) {
    seen = view;
    modal = !NSRunLoopInDefaultMode();
  });
  panels.Cancel();

  const auto folder = NSOpenPanel::openPanel();
  folder->setCanChooseFiles(false);
  folder->setCanChooseDirectories(true);
  folder->setCanCreateDirectories(true);
  folder->setAccessoryView(accessory.get());
  EXPECT_EQ(folder->runModalForTypes(nullptr), NSOKButton);
  EXPECT_EQ(folder->filename(), NSString("/tmp/out"));
  EXPECT_EQ(seen, accessory.get());
  EXPECT_TRUE(modal);
  EXPECT_TRUE(NSRunLoopInDefaultMode());

  // A new panel starts afresh: its record below shows neither +create nor +accessory, and after
  // Cancel it does not report the first panel's folder.
  const auto file = NSOpenPanel::openPanel();
  file->setCanChooseFiles(true);
  const std::vector<NSString> types{"txt", "text"};
  EXPECT_EQ(file->runModalForTypes(&types), NSCancelButton);
  EXPECT_EQ(file->filename(), NSString());
  EXPECT_EQ(file->runModalForTypes(nullptr), NSCancelButton);  // no answer left
  // An alert needs no scripted answer: it returns OK and is recorded by its message, without the
  // title.
  EXPECT_EQ(NSRunAlertPanel("folimo-mac", "message"), NSOKButton);
  // One entry for each call, in order. The third panel found the queue empty, so it is marked as
  // unexpected and cancelled instead of waiting for a user.
  EXPECT_EQ(panels.shown, (std::vector<std::string>{"open folders +create +accessory",
                                                    "open files types txt,text",
                                                    "unexpected open files", "alert message"}));
  EXPECT_EQ(panels.Alerts(), std::vector<std::string>{"message"});
}

TEST(OpenPanelTest, RealDialogShowsTheAccessoryAndGivesItBack) {
  QTemporaryDir dir;
  QWidget window;
  auto* holder = new QWidget(&window);
  // Hidden beforehand, so that giving the view back has to restore its hidden state as well as its
  // parent.
  holder->hide();
  auto* prefix = new QLineEdit(holder);
  const std::unique_ptr<NSView> accessory = NSViewOn(holder);

  bool shownInside = false;
  // The timer must be set before runModalForTypes, which does not return until the dialog closes.
  // It fires in the dialog's own event loop, and the locals it captures are still alive there.
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownInside = holder->parentWidget() == dialog && holder->isVisible();
    prefix->setText("typed inside");
    dialog->setDirectory(dir.path());
    // QFileDialog's accept is protected, so it is called through the base class. Being virtual,
    // the file dialog's own version still runs and settles the chosen folder.
    static_cast<QDialog*>(dialog)->accept();  // as OK does
  });
  const auto panel = NSOpenPanel::openPanel();
  panel->setCanChooseFiles(false);
  panel->setCanChooseDirectories(true);
  panel->setAccessoryView(accessory.get());
  EXPECT_EQ(panel->runModalForTypes(nullptr), NSOKButton);
  // Both paths are made canonical, as the temporary folder may be reached through a symbolic link.
  EXPECT_EQ(QDir(QStringOf(panel->filename())).canonicalPath(), QDir(dir.path()).canonicalPath())
      << QStringOf(panel->filename()).toStdString();
  EXPECT_TRUE(shownInside);
  // The holder itself was moved into the dialog and back, not a copy of it, so the text typed
  // inside is still there afterwards.
  EXPECT_EQ(holder->parentWidget(), &window);
  EXPECT_TRUE(holder->isHidden());
  EXPECT_EQ(prefix->text(), QString("typed inside"));

  // The next panel, one for files, starts in the folder chosen there.
  QString startedIn;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    startedIn = dialog->directory().canonicalPath();
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_EQ(NSOpenPanel::openPanel()->runModalForTypes(nullptr), NSCancelButton);
  EXPECT_EQ(startedIn, QDir(dir.path()).canonicalPath());
}

TEST(FontPanelTest, ScriptedChoices) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 14);
  {
    ScriptedPanels panels;
    panels.Choose("/tmp/x").ChooseFont("Liberation Serif", 30).CancelFont();
    // The head of the queue is meant for an open panel, so the font panel gets null and leaves
    // that answer in place. The open panel below still receives it.
    EXPECT_EQ(NSFontPanelChooseFont(*font), nullptr);  // the next answer is for an open panel
    // Drops the record of the mismatched call, so that the list checked below holds just the three
    // calls that follow.
    panels.shown.clear();
    EXPECT_EQ(NSOpenPanel::openPanel()->runModalForTypes(nullptr), NSOKButton);
    const std::shared_ptr<NSFont> chosen = NSFontPanelChooseFont(*font);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->pointSize(), 30);
    EXPECT_EQ(NSFontPanelChooseFont(*font), nullptr);
    // Both font entries show size 14 because both calls pass the original font; the 30 chosen in
    // between does not carry over. Arial appears under the family that it resolves to.
    EXPECT_EQ(panels.shown,
              (std::vector<std::string>{"open files", "font Liberation Sans, Regular, 14",
                                        "font Liberation Sans, Regular, 14"}));
    EXPECT_TRUE(panels.AllAnswered());
  }
}

// The real font panel run with the user's act inside it; `rescued` when the act left it open
// and it had to be closed from outside.
struct FontPanelRun {
  // Null when the panel was cancelled.
  std::shared_ptr<NSFont> chosen;
  bool rescued = false;
};

// The first lambda blocks while the panel is open and stores its result on closing; the act is run
// on the open dialog in the meantime. A failed ASSERT inside the act leaves the act, not the test.
FontPanelRun RunFontPanel(const NSFont& font, const std::function<void(QDialog&)>& act) {
  FontPanelRun run;
  run.rescued = pw::test::RunWithActInside([&] { run.chosen = NSFontPanelChooseFont(font); }, act);
  return run;
}

// Gives null if no list has that name. The Enter and Escape test uses this: "size" names a line
// edit, so it falls through to SizeField.
QListWidget* List(QDialog& panel, const char* name) {
  return panel.findChild<QListWidget*>(QLatin1String(name));
}
QLineEdit* SizeField(QDialog& panel) { return panel.findChild<QLineEdit*>("size"); }
// Without a list or a marked entry the result is an empty text, which is what the 10.5 case
// expects from the list of sizes.
QString Current(QListWidget* list) {
  return list && list->currentItem() ? list->currentItem()->text() : QString();
}

TEST(FontPanelTest, OpensOnTheFontAsItIs) {
  const struct {
    std::shared_ptr<NSFont> font;
    const char* typeface;
    const char* size;
    const char* listed;  // the size marked in the list of sizes
  } cases[] = {
      {NSFont::fontWithName_size("DejaVu Sans", 12), "Book", "12", "12"},
      {NSFont::fontWithFamily_typeface_size("DejaVu Sans", "Bold Oblique", 10.5f), "Bold Oblique",
       "10.5", ""},
      {NSFont::fontWithName_size("Arial", 14), "Regular", "14", "14"},
  };
  for (const auto& c : cases) {
    ASSERT_NE(c.font, nullptr) << c.typeface;
    QString family, typeface, size, listed;
    const FontPanelRun run = RunFontPanel(*c.font, [&](QDialog& panel) {
      family = Current(List(panel, "families"));
      typeface = Current(List(panel, "typefaces"));
      size = SizeField(panel)->text();
      listed = Current(List(panel, "sizes"));
      // One window picture is enough, so it is saved for the first case alone.
      if (c.font == cases[0].font) {
        EXPECT_FALSE(pw::test::SaveWindowPng(&panel, "folimo_mac_font_panel").empty());
      }
      panel.reject();
    });
    EXPECT_EQ(run.chosen, nullptr);
    // The family comes from the resolved Qt font, since for Arial the panel marks the family
    // really drawn.
    EXPECT_EQ(family, QFontOf(*c.font).family());
    EXPECT_EQ(typeface, c.typeface);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(listed, c.listed);
  }
}

TEST(FontPanelTest, EnterConfirmsAndEscapeCancelsWhereverTheFocusIs) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 14);
  const char* places[] = {"families", "typefaces", "size", "sizes"};
  for (const char* place : places)
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      const FontPanelRun run = RunFontPanel(*font, [&](QDialog& panel) {
        QWidget* target = List(panel, place);
        if (!target) target = SizeField(panel);
        target->setFocus();
        // The keystroke goes to the widget with the focus, so without this check a key could reach
        // another widget and the case would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), target) << place;
        // Qt reports the Enter key of the number pad with the keypad modifier, unlike Return.
        pw::test::KeyStroke(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      });
      // A panel closed from outside could also return null, just as Escape does. This check tells
      // the two apart.
      EXPECT_FALSE(run.rescued) << place << " " << key;
      EXPECT_EQ(run.chosen != nullptr, key != Qt::Key_Escape) << place << " " << key;
      if (run.chosen) {
        EXPECT_EQ(*run.chosen, *NSFont::fontWithName_size("Liberation Sans", 14));
      }
    }
}

// Keyboard then mouse: the typeface and a fractional size come back whole.
TEST(FontPanelTest, TheChosenTypefaceAndAFractionalSizeComeBackWhole) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("DejaVu Sans", 12);
  const FontPanelRun typed = RunFontPanel(*font, [](QDialog& panel) {
    List(panel, "typefaces")->setFocus();
    pw::test::Keys({"Bold"});  // the list goes to the first typeface so named
    SizeField(panel)->setFocus();
    // Selecting the whole text first makes 10.5 replace the 12 instead of being added to it.
    pw::test::Keys({"<all>", "10.5", "<enter>"});
  });
  ASSERT_NE(typed.chosen, nullptr);
  EXPECT_EQ(QStringOf(typed.chosen->typeface()), QString("Bold"));
  EXPECT_EQ(typed.chosen->pointSize(), 10.5f);
  EXPECT_EQ(QFontOf(*typed.chosen).family(), QString("DejaVu Sans"));

  const FontPanelRun clicked = RunFontPanel(*font, [](QDialog& panel) {
    for (const auto& [name, text] : {std::pair("typefaces", "Oblique"), std::pair("sizes", "18")}) {
      QListWidget* list = List(panel, name);
      // The match must be exact, as "Oblique" is also part of "Bold Oblique". With no match
      // value(0) is null, which the next line catches.
      QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
      ASSERT_NE(item, nullptr) << text;
      // Scroll before asking for the rectangle: an entry out of view has its centre outside the
      // viewport, and the click would miss it.
      list->scrollToItem(item);
      pw::test::MouseClick(list->viewport(), list->visualItemRect(item).center());
    }
    auto* ok = panel.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    pw::test::MouseClick(ok, ok->rect().center());
  });
  ASSERT_NE(clicked.chosen, nullptr);
  EXPECT_EQ(QStringOf(clicked.chosen->typeface()), QString("Oblique"));
  EXPECT_EQ(clicked.chosen->pointSize(), 18.0f);
  EXPECT_FALSE(clicked.rescued);
}

// No size typed: Enter leaves the panel open, as a size of at least 1 is needed.
TEST(FontPanelTest, WithoutASizeEnterLeavesThePanelOpen) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 14);
  bool open = false;
  const FontPanelRun run = RunFontPanel(*font, [&](QDialog& panel) {
    SizeField(panel)->setFocus();
    pw::test::Keys({"<all>", "<del>", "<enter>"});
    open = panel.isVisible();
    // The field is empty by now, so this types 0.5, a number but below 1. The panel must stay open
    // after both attempts for `open` to remain true.
    pw::test::Keys({"0.5", "<enter>"});
    open = open && panel.isVisible();
    // Closes the panel from within the act, since Enter was meant to leave it open.
    panel.reject();
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(run.chosen, nullptr);
}

}  // namespace
