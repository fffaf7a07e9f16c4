// The dialogs behind the seam: file filters, Escape in the file dialogs, the font dialog's
// keys and the font taken from it, the folder chooser's path line, questions and creation,
// the message boxes' text, and files dropped on a window.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "doubles/vcl/scripted_dialogs.h"
#include "modal_act.h"
#include "pointer_input.h"
#include "user_input.h"
#include "vcl/dialogs.h"
#include "vcl/filectrl.h"
#include "vcl/forms.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtClientWidget;
using pw::vcl::QtWidget;

namespace {

using pw::vcl::ScriptedDialogs;

// The wildcard expressions are case-sensitive and cover the whole name, so a hit on "B.JPG" means
// that the filter's own patterns provide for both cases.
bool Matches(const QString& qtFilter, const QString& name) {
  // The patterns are what stands in the last parentheses, as Qt reads them.
  const QString patterns = qtFilter.section(QLatin1Char('('), -1).chopped(1);
  // One fitting pattern is enough. From "text files (*.txt *.log)" the steps above leave "*.txt
  // *.log", which is tried here as two patterns.
  for (const QString& p : patterns.split(QLatin1Char(' '))) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
    if (re.match(name).hasMatch()) return true;
  }
  return false;
}

// README has no dot, so it would fail a literal reading of "*.*"; its match shows that this
// pattern is widened to all names.
TEST(OpenDialogFilter, PatternsMatchInAnyCaseAndStarDotStarMatchesAll) {
  const QStringList text = pw::vcl::QtNameFilters("text files |*.*");
  ASSERT_EQ(text.size(), 1);
  EXPECT_TRUE(text[0].startsWith("text files "));
  for (const char* name : {"a.txt", "README", "b.TXT"}) EXPECT_TRUE(Matches(text[0], name)) << name;

  // The caption has parentheses of its own and must keep them, with the patterns in a further pair
  // at the end. Matches reads from the last "(", so the caption's "*.jpg" does not count here.
  const QStringList jpeg = pw::vcl::QtNameFilters("JPEG files (*.jpg)|*.JPG");
  ASSERT_EQ(jpeg.size(), 1);
  EXPECT_TRUE(jpeg[0].startsWith("JPEG files (*.jpg) ("));
  for (const char* name : {"a.jpg", "B.JPG", "c.Jpg"}) EXPECT_TRUE(Matches(jpeg[0], name)) << name;
  for (const char* name : {"a.jpeg", "a.png", "jpg"}) EXPECT_FALSE(Matches(jpeg[0], name)) << name;

  // The bar separates captions from patterns and the semicolon separates patterns within one
  // filter, so these four fields make two filters, not three.
  EXPECT_EQ(pw::vcl::QtNameFilters("a|*.x;*.y|b|*.z").size(), 2);
}

// The stored name has no family of its own here and is offered as IPAPGothic. The height of -12 is
// 12 pixels, which at 96 to the inch is 12 * 72 / 96 = 9 points.
TEST(FontDialog, ConfirmingWithoutAChangeKeepsTheFontAsItWas) {
  TFont font;
  font.Name = "ＭＳ Ｐゴシック";
  font.SetHeight(-12);
  font.Charset = SHIFTJIS_CHARSET;
  const QFont offered = pw::vcl::DialogFont(font);
  EXPECT_EQ(offered.family(), "IPAPGothic");
  EXPECT_EQ(offered.pointSize(), 9);
  TFont kept = font;
  // Passing the same font as chosen and as offered stands for OK without a change. The substitute
  // family must not replace the stored name then.
  pw::vcl::TakeDialogFont(offered, offered, kept);
  EXPECT_EQ(kept, font);

  // Now family, size and weight differ from what was offered, and those are taken: 12 points
  // become 12 * 96 / 72 = 16 pixels, stored as -16. The charset stays as it was.
  QFont chosen = offered;
  chosen.setFamily("DejaVu Sans");
  chosen.setPointSize(12);
  chosen.setBold(true);
  pw::vcl::TakeDialogFont(chosen, offered, kept);
  EXPECT_EQ(kept.Name, "DejaVu Sans");
  EXPECT_EQ(kept.Height(), -16);
  EXPECT_EQ(kept.Style, static_cast<TFontStyles>(fsBold));
  EXPECT_EQ(kept.Charset, SHIFTJIS_CHARSET);
}

TEST(FontDialog, TheRealDialogOffersAColourBesideTheEffects) {
  TFont font;
  font.Name = "ＭＳ Ｐゴシック";
  font.SetHeight(-12);
  // Should the steps below miss a dialog, it is closed rather than left to hang the test.
  QTimer guard;
  // ChooseFont blocks until its dialog closes, and a failed ASSERT in the lambdas below leaves
  // just that lambda, with the dialog still open. This timer fires in the dialog's own event loop
  // and closes it then.
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  guard.start(5000);
  // Queued before ChooseFont is called, this runs once the dialog's event loop turns, when the
  // active modal widget is the font dialog.
  QTimer::singleShot(0, [] {
    QWidget* fontDialog = QApplication::activeModalWidget();
    ASSERT_NE(fontDialog, nullptr);
    QPushButton* color = nullptr;
    for (auto* button : fontDialog->findChildren<QPushButton*>())
      if (button->text().startsWith("Color")) color = button;
    ASSERT_NE(color, nullptr);
    // The same again one level down: the click on the colour button returns after the picker has
    // closed, so the picker's answer has to be queued before the click.
    QTimer::singleShot(0, [] {
      auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr);
      picker->setCurrentColor(QColor(255, 0, 0));
      picker->accept();
    });
    color->click();  // the colour picker runs and is answered above
    fontDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  pw::vcl::QtDialogs real;
  ASSERT_TRUE(real.ChooseFont(font));
  // A TColor holds red in its lowest byte, so QColor(255, 0, 0) comes back as 0x0000FF.
  EXPECT_EQ(font.Color, 0x0000FF);
  // Just the colour was changed, so name and height must survive the confirmation untouched.
  EXPECT_EQ(font.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(font.Height(), -12);
}

// The real font dialog run with the user's act inside it.
struct FontDialogRun {
  // What ChooseFont returned: true after OK, false after a cancel.
  bool confirmed = false;
  // What RunWithActInside reported. The tests require it to be false, so that the act itself has
  // ended the dialog.
  bool rescued = false;
  TFont font;
};

// The font starts at a height of -12, which the dialog shows as size 9. SizeEdit looks for that
// "9", so a change of the height here needs a change there too.
FontDialogRun RunFontDialog(const std::function<void(QDialog&)>& act) {
  FontDialogRun run;
  run.font.Name = "ＭＳ Ｐゴシック";
  run.font.SetHeight(-12);
  pw::vcl::QtDialogs real;
  run.rescued = pw::test::RunWithActInside([&] { run.confirmed = real.ChooseFont(run.font); }, act);
  return run;
}

// Places the focus can be in the font dialog, each found by what it shows.
QWidget* FamilyList(QDialog& d) {
  // The dialog has several list views; the one wanted holds IPAPGothic exactly once. The row count
  // is checked first so that the search starts from a valid index, and it runs from row 0 down.
  for (auto* list : d.findChildren<QListView*>())
    if (list->model()->rowCount() > 0 &&
        list->model()
                ->match(list->model()->index(0, 0), Qt::DisplayRole, "IPAPGothic", 1,
                        Qt::MatchExactly)
                .size() == 1)
      return list;
  return nullptr;
}
// Finds the box by the "9" it shows at the opening, so it must be called before the size is
// changed; callers keep the pointer for later use.
QWidget* SizeEdit(QDialog& d) {
  for (auto* edit : d.findChildren<QLineEdit*>())
    if (edit->text() == "9") return edit;
  return nullptr;
}
// Looks for the word within the text, so that a mnemonic's "&" before it does not matter.
QWidget* UnderlineBox(QDialog& d) {
  for (auto* box : d.findChildren<QCheckBox*>())
    if (box->text().contains("Underline")) return box;
  return nullptr;
}

TEST(FontDialog, EnterConfirmsAndEscapeCancelsTheWholeDialogWhereverTheFocusIs) {
  struct Case {
    const char* place;
    QWidget* (*find)(QDialog&);
  };
  // With two keys for each of the three places, the dialog is run six times, each time anew.
  const Case places[] = {
      {"family list", FamilyList}, {"size edit", SizeEdit}, {"underline box", UnderlineBox}};
  for (const Case& place : places)
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
      // The widgets exist only while the dialog runs, so the place is given as a function and
      // looked up inside the act.
      const FontDialogRun run = RunFontDialog([&](QDialog& d) {
        QWidget* target = place.find(d);
        ASSERT_NE(target, nullptr) << place.place;
        target->setFocus();
        pw::test::KeyStroke(key);
      });
      EXPECT_FALSE(run.rescued) << place.place << " " << key;
      EXPECT_EQ(run.confirmed, key == Qt::Key_Return) << place.place << " " << key;
      // A dialog left open would take the keys meant for the next run.
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(FontDialog, EnterTakesWhatWasTypedAndEscapeDropsIt) {
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    const FontDialogRun run = RunFontDialog([&](QDialog& d) {
      QWidget* size = SizeEdit(d);
      ASSERT_NE(size, nullptr);
      size->setFocus();
      // The old text is selected first, so that 14 replaces the 9 instead of being added to it.
      pw::test::Keys({"<all>", "14"});
      pw::test::KeyStroke(key);
    });
    EXPECT_FALSE(run.rescued) << key;
    // After Escape the size is still the 9 points that the height of -12 stands for.
    EXPECT_EQ(run.font.Size(), key == Qt::Key_Return ? 14 : 9) << key;
    EXPECT_EQ(run.font.Name, "ＭＳ Ｐゴシック") << key;
  }
}

// The focus stops of a dialog, from the widget with the focus at its opening round to it.
std::vector<QWidget*> FocusStops() {
  std::vector<QWidget*> stops{QApplication::focusWidget()};
  // The limit ends the walk if the focus does not come back to the first stop. When it does come
  // back, the focus rests where it was at the opening, which lets a caller go on tabbing from
  // there.
  for (int i = 0; i < 40; ++i) {
    pw::test::KeyStroke(Qt::Key_Tab);
    if (QApplication::focusWidget() == stops.front()) break;
    stops.push_back(QApplication::focusWidget());
  }
  return stops;
}

TEST(FileDialogs, OneEscapeCancelsThemWhereverTheFocusIs) {
  pw::vcl::QtDialogs real;
  struct Case {
    const char* dialog;
    std::function<bool()> run;
  };
  // Both entries reduce their dialog to one answer, whether anything was taken. For the file
  // dialog a changed name counts as taken too, even if the call returned false.
  const Case dialogs[] = {{"open file",
                           [&real] {
                             AnsiString name = "before";
                             return real.OpenFile("text files |*.*", name) || name != "before";
                           }},
                          {"folder chooser", [&real] {
                             AnsiString chosen;
                             return real.ChooseFolder(
                                 QDir::tempPath().toStdString(), true,
                                 [](const AnsiString&) { return true; }, chosen);
                           }}};
  for (const Case& c : dialogs) {
    std::size_t stopCount = 0;
    // The number of stops is unknown until a dialog is open, so the run for stop 0 is made in any
    // case and counts them. With 9 stops the runs are 0 to 8.
    for (std::size_t stop = 0; stop == 0 || stop < stopCount; ++stop) {
      // Starts as true, so that the check below passes only if the dialog really returned false.
      bool taken = true;
      const bool rescued = pw::test::RunWithActInside([&] { taken = c.run(); },
                                      [&](QDialog&) {
                                        // Counting goes once round all the stops and ends at the
                                        // first, so the tabs that follow still start from the
                                        // opening focus.
                                        if (stopCount == 0) stopCount = FocusStops().size();
                                        for (std::size_t i = 0; i < stop; ++i)
                                          pw::test::KeyStroke(Qt::Key_Tab);
                                        pw::test::KeyStroke(Qt::Key_Escape);
                                      });
      EXPECT_FALSE(rescued) << c.dialog << " after " << stop << " tabs";
      EXPECT_FALSE(taken) << c.dialog << " after " << stop << " tabs";
    }
    // The name box, its type list, the buttons, the folder list, the tool buttons, the views.
    EXPECT_GT(stopCount, 7u) << c.dialog;
  }
}

// With the names that match a typed start listed under the name box, the first Escape closes
// that list only and the second the dialog.
TEST(FileDialogs, EscapeClosesTheSuggestedNamesBeforeTheDialog) {
  // Both names begin with "ap", so typing that much gives the dialog two names to suggest.
  QTemporaryDir folder;
  for (const char* name : {"apple.txt", "apricot.txt"}) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  pw::vcl::QtDialogs real;
  AnsiString name = "before";
  bool taken = true;
  bool openAfterOne = false, listClosed = false;
  const bool rescued = pw::test::RunWithActInside(
      [&] { taken = real.OpenFile("text files |*.*", name); },
      [&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // The folder is typed in front, so the suggestions come from the temporary folder wherever
        // the dialog opened.
        pw::test::Keys({(QDir::toNativeSeparators(folder.path()) + "/ap").toStdString()});
        // The list appears some time after the typing. An Escape sent before that would go to the
        // dialog and close it.
        ASSERT_TRUE(pw::test::RunUntil([] { return QApplication::activePopupWidget(); }));
        pw::test::KeyStroke(Qt::Key_Escape);
        QApplication::processEvents();
        // Both states are noted between the two Escapes, since the second one ends the dialog, and
        // are checked after the run.
        openAfterOne = dialog.isVisible();
        listClosed = !QApplication::activePopupWidget();
        pw::test::KeyStroke(Qt::Key_Escape);
      });
  EXPECT_TRUE(openAfterOne);
  EXPECT_TRUE(listClosed);
  EXPECT_FALSE(rescued);
  EXPECT_FALSE(taken);
  EXPECT_EQ(name, "before");
}

// Neither 15 nor 300 is among Qt's standard point sizes, so they have to come from the typed text
// and not from a row of the size list.
TEST(FontDialog, TabReachesTheSizeBoxWhereAnyWholeSizeIsTypedAndEnterTakesIt) {
  for (const int size : {15, 300}) {
    QWidget* box = nullptr;
    const FontDialogRun run = RunFontDialog([&](QDialog& d) {
      // Looked up before anything is typed, while the box still shows "9".
      box = SizeEdit(d);
      // The count of tabs below holds only if the focus starts in the family list: one tab to the
      // style list, a second to the size box.
      ASSERT_EQ(QApplication::focusWidget(), FamilyList(d));
      pw::test::Keys({"<tab>", "<tab>"});  // past the style list
      ASSERT_EQ(QApplication::focusWidget(), box);
      pw::test::Keys({QString::number(size).toStdString(), "<enter>"});
    });
    EXPECT_FALSE(run.rescued) << size;
    EXPECT_TRUE(run.confirmed) << size;
    EXPECT_EQ(run.font.Size(), size);
  }
}

// The cast is unchecked, so the widget must be a QLineEdit, as the one from SizeEdit is.
QString LineText(QWidget* edit) { return static_cast<QLineEdit*>(edit)->text(); }

TEST(FontDialog, AClickInTheSizeListPutsTheFocusInTheSizeBox) {
  const FontDialogRun run = RunFontDialog([](QDialog& d) {
    QWidget* box = SizeEdit(d);
    QListView* sizes = nullptr;
    // The size list is known by its first row, "6". An empty list gives no text there and is
    // passed over.
    for (auto* list : d.findChildren<QListView*>())
      if (list->model()->index(0, 0).data().toString() == "6") sizes = list;
    ASSERT_NE(sizes, nullptr);
    // Without a hit, value(0) gives an invalid index, which the next check catches.
    const QModelIndex twelve =
        sizes->model()->match(sizes->model()->index(0, 0), Qt::DisplayRole, "12").value(0);
    ASSERT_TRUE(twelve.isValid());
    // A click from the window system gives the clicked list the focus; a sent event does not.
    sizes->setFocus(Qt::MouseFocusReason);
    // visualRect is in the viewport's coordinates, so the click has to go to the viewport and not
    // to the list itself.
    pw::test::MouseClick(sizes->viewport(), sizes->visualRect(twelve).center());
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(LineText(box), "12");
    // No focus is set before these keys: they reach the size box only because the click moved the
    // focus there. The 7 then replaces the 12 that the click had put in.
    pw::test::Keys({"<all>", "7", "<enter>"});
  });
  EXPECT_FALSE(run.rescued);
  EXPECT_EQ(run.font.Size(), 7);
}

TEST(FontDialog, ExecuteChangesTheDialogsOwnFont) {
  ScriptedDialogs dialogs;
  TFontDialog dialog(nullptr);
  // The answers are used up in order: the first Execute sets size 20 and returns true, the second
  // is cancelled and must leave the 20 alone.
  dialogs.ChooseFont([](TFont& f) { f.SetSize(20); }).CancelFont();
  const TFont* own = &dialog.Font;
  EXPECT_TRUE(dialog.Execute());
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(own->Size(), 20);
}

// Each test gets a temporary folder of its own as the process's current folder. The old one is
// noted before the switch and restored in the destructor's body, which runs before root is
// destroyed and its folder removed.
class FolderChooserTest : public testing::Test {
 protected:
  FolderChooserTest() : previous(QDir::currentPath()) { QDir::setCurrent(root.path()); }
  ~FolderChooserTest() override { QDir::setCurrent(previous); }

  // directory is both the starting value and the result. Left empty, it makes the chooser open at
  // the current folder.
  bool Choose() {
    return SelectDirectory(directory, sdAllowCreate | sdPerformCreate | sdPrompt, 0);
  }

  QTemporaryDir root;
  QString previous;
  ScriptedDialogs dialogs;
  AnsiString directory;
  // Must stay below root, from which it is initialised. Neither "new" nor "new/deep" exists, so
  // creating it has to make both levels.
  const std::string missing = root.filePath("new/deep").toStdString();
};

TEST_F(FolderChooserTest, OpensAtTheCurrentFolderAndTakesAnExistingOne) {
  dialogs.ChooseFolder({root.path().toStdString()});
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, root.path().toStdString());
  // An existing folder is taken with no question, so the chooser's opening is the single entry.
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"folder " + root.path().toStdString()});
}

TEST_F(FolderChooserTest, AsksForAMissingFolderStaysOpenOnNoAndCreatesItOnYes) {
  dialogs.ChooseFolder({missing, missing}).Answer(false).Answer(true);
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, missing);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(missing)).isDir());
  const std::string question = "ask The folder \"" + missing + "\" does not exist. Create it?";
  // The folder line stands once and the question twice: after No the same chooser goes on and is
  // not opened anew.
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"folder " + root.path().toStdString(), question, question}));
}

TEST_F(FolderChooserTest, CancelChangesNothing) {
  // A value set beforehand shows that neither of the two cancelled runs writes to the result.
  directory = "before";
  dialogs.ChooseFolder({missing}).Answer(false);  // No, then Cancel
  EXPECT_FALSE(Choose());
  dialogs.CancelFolder();
  EXPECT_FALSE(Choose());
  EXPECT_EQ(directory, "before");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
}

TEST_F(FolderChooserTest, AFolderWithoutANameCannotBeCreated) {
  // The empty name is asked about like any missing folder; after the Yes, the failed creation
  // leaves SelectDirectory as an exception.
  dialogs.ChooseFolder({""}).Answer(true);
  EXPECT_THROW(Choose(), EInOutError);
}

TEST_F(FolderChooserTest, APathThatCannotBeCreatedIsStillTaken) {
  const std::string underFile = root.filePath("file/sub").toStdString();
  // A plain file in the place of the parent makes it impossible to create "file/sub". In contrast
  // to the empty name, this failure is not thrown and the path is returned.
  QFile(root.filePath("file")).open(QIODevice::WriteOnly);
  dialogs.ChooseFolder({underFile}).Answer(true);
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, underFile);
}

// The real chooser, with the question to create a folder answered Yes.
class RealChooserSayingYes : public pw::vcl::QtDialogs {
 public:
  // Replaces the question alone; the other dialogs stay the real ones. The texts are kept so that
  // a test can check how often and what was asked.
  bool AskYesNo(const AnsiString& text) override {
    asked.push_back(text);
    return true;
  }
  std::vector<std::string> asked;
};

// Tabs until the focus is on the widget; false when it never comes there.
bool TabTo(QWidget* widget) {
  // The focus is tested before each tab, so a widget that already has it gets none. After 20 tabs
  // the search gives up.
  for (int i = 0; i < 20 && QApplication::focusWidget() != widget; ++i)
    pw::test::KeyStroke(Qt::Key_Tab);
  return QApplication::focusWidget() == widget;
}

class RealFolderChooserTest : public FolderChooserTest {
 protected:
  // The base class has already made root the current folder. The two subfolders are what the
  // chooser's list shows, and the tests count on a coming before b.
  RealFolderChooserTest() : scoped(real) {
    QDir(root.path()).mkpath("a");
    QDir(root.path()).mkpath("b");
  }

  // Runs the chooser as the programs do, with the user's act inside it.
  bool ChooseWith(const std::function<void(QDialog&, QLineEdit&)>& act) {
    bool confirmed = false;
    rescued = pw::test::RunWithActInside([&] { confirmed = Choose(); },
                         [&act](QDialog& chooser) {
                           // If the line is missing, the ASSERT leaves this lambda and the act is
                           // not run.
                           auto* line = chooser.findChild<QLineEdit*>("fileNameEdit");
                           ASSERT_NE(line, nullptr);
                           act(chooser, *line);
                         });
    return confirmed;
  }

  QString Path(const char* name) const { return QDir::toNativeSeparators(root.filePath(name)); }

  RealChooserSayingYes real;
  // Declared after real, so it is built when real exists and destroyed before it.
  pw::vcl::ScopedDialogs scoped;
  bool rescued = false;
};

TEST_F(RealFolderChooserTest, ThePathLineShowsTheChosenFolderFromTheOpeningAndAsTheUserMoves) {
  const QString rootPath = QDir::toNativeSeparators(root.path());
  EXPECT_TRUE(ChooseWith([&](QDialog& chooser, QLineEdit& line) {
    EXPECT_EQ(line.text(), rootPath);
    // The line follows a move only after some events have been handled, so it is waited for and
    // not compared at once.
    auto shows = [&line](const QString& path) {
      return pw::test::RunUntil([&] { return line.text() == path; }, 1000);
    };
    auto* list = chooser.findChild<QAbstractItemView*>("treeView");
    ASSERT_NE(list, nullptr);
    // Qt reads folders in the background. The rows for a and b must both be there before keys or
    // clicks can pick one, and the root index is read afresh because it changes with the folder
    // shown.
    auto listed = [list] {
      return pw::test::RunUntil([list] { return list->model()->rowCount(list->rootIndex()) == 2; });
    };
    ASSERT_TRUE(listed());
    // The keyboard: down the list to a, to b, into b.
    ASSERT_TRUE(TabTo(list));
    // Down gives the list a current row, whichever it is, and Home then goes to the first, a.
    pw::test::KeyStroke(Qt::Key_Down);
    pw::test::KeyStroke(Qt::Key_Home);
    EXPECT_TRUE(shows(Path("a"))) << line.text().toStdString();
    pw::test::KeyStroke(Qt::Key_Down);
    EXPECT_TRUE(shows(Path("b"))) << line.text().toStdString();
    pw::test::KeyStroke(Qt::Key_Return);
    EXPECT_TRUE(shows(Path("b"))) << line.text().toStdString();
    // The line shows b both when b is merely selected and when it has been entered; the dialog's
    // own directory tells that Return went into it.
    EXPECT_EQ(static_cast<QFileDialog&>(chooser).directory().absolutePath(), root.filePath("b"));
    // The mouse: back up to the root, then a click on a.
    auto* up = chooser.findChild<QAbstractButton*>("toParentButton");
    ASSERT_NE(up, nullptr);
    pw::test::MouseClick(up, up->rect().center());
    EXPECT_TRUE(shows(rootPath)) << line.text().toStdString();
    // Going up changes the folder shown, so its rows are waited for again before row 0 is taken as
    // a.
    ASSERT_TRUE(listed());
    const QModelIndex a = list->model()->index(0, 0, list->rootIndex());
    pw::test::MouseClick(list->viewport(), list->visualRect(a).center());
    EXPECT_TRUE(shows(Path("a"))) << line.text().toStdString();
    // Typing replaces the line, and OK takes what was typed.
    ASSERT_TRUE(TabTo(&line));
    // The chooser stands in the root, so the bare name becomes root/fresh even though a is
    // selected in the list.
    pw::test::Keys({"fresh", "<enter>"});
  }));
  EXPECT_FALSE(rescued);
  EXPECT_EQ(directory, root.filePath("fresh").toStdString());
  EXPECT_TRUE(QFileInfo(root.filePath("fresh")).isDir());
  // Of all the moves above, only the final OK on the missing folder may ask.
  EXPECT_EQ(real.asked.size(), 1u);
}

TEST_F(RealFolderChooserTest, OkOnTheOpeningPathTakesTheCurrentFolderWithoutAsking) {
  EXPECT_TRUE(ChooseWith([](QDialog&, QLineEdit&) { pw::test::KeyStroke(Qt::Key_Return); }));
  EXPECT_FALSE(rescued);
  EXPECT_EQ(directory, root.path().toStdString());
  EXPECT_TRUE(real.asked.empty());
}

TEST_F(RealFolderChooserTest, AnEmptiedLineIsAFolderWithoutANameThatCannotBeCreated) {
  directory = "";
  EXPECT_THROW(ChooseWith([](QDialog& chooser, QLineEdit& line) {
                 ASSERT_TRUE(TabTo(&line));
                 // One backspace is enough, since reaching the line by Tab selects its whole text.
                 pw::test::Keys({"<bs>"});
                 QAbstractButton* ok = nullptr;
                 auto* box = chooser.findChild<QDialogButtonBox*>();
                 // The button is found by its role, so its caption does not matter.
                 for (QAbstractButton* button : box->buttons())
                   if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) ok = button;
                 ASSERT_NE(ok, nullptr);
                 EXPECT_TRUE(ok->isEnabled());
                 pw::test::MouseClick(ok, ok->rect().center());
               }),
               EInOutError);
  EXPECT_FALSE(rescued);
  EXPECT_EQ(real.asked, std::vector<std::string>{"The folder \"\" does not exist. Create it?"});
  EXPECT_EQ(directory, "");
}

TEST(MessageBoxes, ALongPathWrapsInsideTheBoxAndTheTextStaysAsItIs) {
  // The 300 letters have no blank among them, so the path can be kept inside the box only by
  // breaking it within the name.
  const std::string longPath = "/tmp/" + std::string(300, 'n') + "/book001.jpg";
  struct Case {
    std::string text;
    int lines;  // at least
  };
  // The last text has two line breaks of its own and so makes three lines even without wrapping;
  // its tags must appear as typed.
  const Case cases[] = {
      {"TextFile read Error.", 1},
      {"Cannot create file \"" + longPath + "\". No such file or directory", 4},
      {"<b>not bold</b>\n\nThe conversion has stopped.", 3},
  };
  pw::vcl::QtDialogs real;
  // A message, the standard error box, and the folder chooser's question.
  const std::function<void(const std::string&)> shows[] = {
      [&real](const std::string& text) { real.ShowMessage(text); },
      [&real](const std::string& text) { real.ShowError(text); },
      [&real](const std::string& text) { real.AskYesNo(text); }};
  for (const Case& c : cases)
    for (const auto& show : shows) {
      // Kept outside the act, because the label is gone once the box has closed.
      QString shown;
      const bool rescued =
          pw::test::RunWithActInside([&] { show(c.text); },
                     [&](QDialog& box) {
                       // The object name that Qt gives the text label of a QMessageBox.
                       auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                       ASSERT_NE(label, nullptr);
                       shown = label->text();
                       EXPECT_EQ(label->textFormat(), Qt::PlainText);
                       // Every line is drawn whole inside the label, the label inside the box.
                       const QFontMetrics metrics(label->font());
                       // The breaks stand in the label's text itself, so each piece between them
                       // is a drawn line and can be measured alone.
                       for (const QString& line : shown.split('\n'))
                         EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width())
                             << line.toStdString();
                       EXPECT_TRUE(box.rect().contains(label->geometry()));
                       EXPECT_LT(box.width(), 700);
                       pw::test::KeyStroke(Qt::Key_Return);
                     });
      EXPECT_FALSE(rescued) << c.text;
      EXPECT_GE(shown.count('\n') + 1, c.lines) << c.text;
      // Only line breaks, and the blanks they stand for, differ.
      auto bare = [](QString t) { return t.remove('\n').remove(' ').toStdString(); };
      EXPECT_EQ(bare(shown), bare(QString::fromStdString(c.text)));
    }
}

// A window that notes the drops its message dispatch receives.
class DropWindow : public TForm {
 public:
  // The memo covers just a quarter of the client area, so files can be dropped on a control as
  // well as on the window itself.
  explicit DropWindow(TComponent* owner) : TForm(owner) {
    SetClientSize(200, 200);
    memo = NewControl<TMemo>(this, this, 0, 0, 100, 100);
    DragAcceptFiles(Handle(), true);
  }
  void MessageMap(TMessage& message) override {
    // All other messages must go on to TForm, or the window would lose its normal handling.
    if (message.Msg != WM_DROPFILES) return TForm::MessageMap(message);
    auto drop = reinterpret_cast<HDROP>(message.WParam);
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    char buffer[256];
    // The size given includes the closing zero, so at most 254 characters of the name arrive.
    DragQueryFileA(drop, 0, buffer, 255);
    first = buffer;
    DragFinish(drop);
    // Asked once more after DragFinish; the test expects 0 files from the finished handle.
    afterFinish = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  }
  TMemo* memo;
  UINT count = 0, afterFinish = 0;
  std::string first;
};

TEST(DroppedFiles, ReachTheWindowFromAnyOfItsControlsWithNamesCutTo254) {
  auto* window = new DropWindow(nullptr);
  window->Show();
  const std::string longName = "/tmp/" + std::string(300, 'n');
  // The drop lands on the memo, but the form's MessageMap is what receives it.
  EXPECT_TRUE(pw::test::DropFiles(QtWidget(*window->memo), {"/tmp/a.txt", "/tmp/b.txt"}));
  EXPECT_EQ(window->count, 2u);
  EXPECT_EQ(window->first, "/tmp/a.txt");
  EXPECT_EQ(window->afterFinish, 0u);
  EXPECT_TRUE(pw::test::DropFiles(QtClientWidget(*window), {longName}));
  // The dropped name has 5 + 300 = 305 characters, of which the first 254 remain.
  EXPECT_EQ(window->first, longName.substr(0, 254));
  // The window was created without an owner, so the test has to free it.
  window->Free();
}

TEST(DroppedFiles, AWindowNotRegisteredTakesNone) {
  auto* window = new DropWindow(nullptr);
  // The constructor has registered the window, so this withdraws it again before the drop.
  DragAcceptFiles(window->Handle(), false);
  window->Show();
  EXPECT_FALSE(pw::test::DropFiles(QtClientWidget(*window), {"/tmp/a.txt"}));
  EXPECT_EQ(window->count, 0u);
  window->Free();
}

}  // namespace
