// Open panels through the seam: scripted answers for tests, and the real Qt dialog with its
// accessory view taken in and given back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "cocoa/qt/qt_access.h"
#include "cocoa/scripted_panels.h"
#include "cocoa/timer.h"

using pw::cocoa::NSViewOn;
using pw::cocoa::QFontOf;
using pw::cocoa::QStringOf;
using pw::cocoa::ScriptedPanels;

namespace {

TEST(OpenPanelTest, ScriptedAnswersWithTheAccessoryViewInside) {
  QWidget window;
  const std::unique_ptr<NSView> accessory = NSViewOn(new QWidget(&window));
  ScriptedPanels panels;
  NSView* seen = nullptr;
  bool modal = false;
  // This runs while runModalForTypes is still busy, so it notes what it sees and leaves the checks
  // until the panel has returned.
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
  // The modal state has to end with the panel, or timers would stay stopped afterwards.
  EXPECT_TRUE(NSRunLoopInDefaultMode());

  const auto file = NSOpenPanel::openPanel();
  file->setCanChooseFiles(true);
  const std::vector<NSString> types{"txt", "text"};
  EXPECT_EQ(file->runModalForTypes(&types), NSCancelButton);
  // A cancelled panel has no file name, and the folder chosen in the panel before it does not leak
  // into this one.
  EXPECT_EQ(file->filename(), NSString());
  EXPECT_EQ(file->runModalForTypes(nullptr), NSCancelButton);  // no answer left
  // An alert takes nothing from the script, so it returns OK even though the answers have run out.
  EXPECT_EQ(NSRunAlertPanel("folimo-mac", "message"), NSOKButton);
  EXPECT_EQ(panels.shown, (std::vector<std::string>{"open folders +create +accessory",
                                                    "open files types txt,text",
                                                    "unexpected open files", "alert message"}));
  // The title is not written down, only the message, and Alerts strips the leading "alert " from
  // it.
  EXPECT_EQ(panels.Alerts(), std::vector<std::string>{"message"});
}

TEST(OpenPanelTest, RealDialogShowsTheAccessoryAndGivesItBack) {
  QTemporaryDir dir;
  QWidget window;
  auto* holder = new QWidget(&window);
  // Hidden beforehand, so that the checks below can tell whether the panel restores this state as
  // well as the parent.
  holder->hide();
  auto* prefix = new QLineEdit(holder);
  const std::unique_ptr<NSView> accessory = NSViewOn(holder);

  bool shownInside = false;
  // runModalForTypes blocks until the dialog closes, so the user's part is queued first and runs
  // 50 ms later inside the dialog's own event loop.
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shownInside = holder->parentWidget() == dialog && holder->isVisible();
    // Finding this text in the field afterwards shows that the dialog held the widget itself and
    // not a copy.
    prefix->setText("typed inside");
    dialog->setDirectory(dir.path());
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so it still
    // reaches the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();  // as OK does
  });
  const auto panel = NSOpenPanel::openPanel();
  panel->setCanChooseFiles(false);
  panel->setCanChooseDirectories(true);
  panel->setAccessoryView(accessory.get());
  EXPECT_EQ(panel->runModalForTypes(nullptr), NSOKButton);
  // Canonical paths resolve symbolic links, which a temporary folder may lie behind, so two
  // spellings of one folder compare equal.
  EXPECT_EQ(QDir(QStringOf(panel->filename())).canonicalPath(), QDir(dir.path()).canonicalPath())
      << QStringOf(panel->filename()).toStdString();
  EXPECT_TRUE(shownInside);
  EXPECT_EQ(holder->parentWidget(), &window);
  EXPECT_TRUE(holder->isHidden());
  EXPECT_EQ(prefix->text(), QString("typed inside"));

  // The next panel, one for files, starts in the folder chosen there.
  QString startedIn;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // Read before the dialog is rejected, because the panel returns no path when it is cancelled.
    startedIn = dialog->directory().canonicalPath();
    static_cast<QDialog*>(dialog)->reject();
  });
  EXPECT_EQ(NSOpenPanel::openPanel()->runModalForTypes(nullptr), NSCancelButton);
  EXPECT_EQ(startedIn, QDir(dir.path()).canonicalPath());
}

TEST(FontPanelTest, ScriptedAndRealChoices) {
  const std::shared_ptr<NSFont> font = NSFont::fontWithName_size("Arial", 14);
  {
    ScriptedPanels panels;
    panels.Choose("/tmp/x").ChooseFont("Liberation Serif", 30).CancelFont();
    // The refused request leaves the open panel's answer at the front of the queue, where the next
    // panel still finds it.
    EXPECT_EQ(NSFontPanelChooseFont(*font), nullptr);  // the next answer is for an open panel
    // Drops the "unexpected" line of that request, so the comparison below sees just the three
    // panels that follow.
    panels.shown.clear();
    EXPECT_EQ(NSOpenPanel::openPanel()->runModalForTypes(nullptr), NSOKButton);
    const std::shared_ptr<NSFont> chosen = NSFontPanelChooseFont(*font);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->pointSize(), 30);
    EXPECT_EQ(NSFontPanelChooseFont(*font), nullptr);
    // Both font lines name the font passed in, as Qt knows it. The first choice of Liberation
    // Serif 30 came back as a new font and left this one unchanged.
    EXPECT_EQ(panels.shown, (std::vector<std::string>{"open files", "font Liberation Sans 14",
                                                      "font Liberation Sans 14"}));
    EXPECT_TRUE(panels.AllAnswered());
  }
  // The script went out of scope above, so this request opens the real font dialog.
  QTimer::singleShot(50, [] {
    auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    static_cast<QDialog*>(dialog)->accept();
  });
  const std::shared_ptr<NSFont> kept = NSFontPanelChooseFont(*font);
  ASSERT_NE(kept, nullptr);  // confirmed unchanged: the same family and size
  EXPECT_EQ(QFontOf(*kept).family(), QFontOf(*font).family());
  EXPECT_EQ(kept->pointSize(), 14);
}

}  // namespace
