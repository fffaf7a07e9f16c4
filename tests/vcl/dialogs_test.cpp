// The dialogs behind the seam: file filters, the font taken from the font dialog, the
// folder chooser's questions and creation, and files dropped on a window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "modal_act.h"
#include "pointer_input.h"
#include "user_input.h"
#include "vcl/dialogs.h"
#include "vcl/filectrl.h"
#include "vcl/forms.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/widgets.h"
#include "vcl/scripted_dialogs.h"

namespace {

using pw::vcl::ScriptedDialogs;

bool Matches(const QString& qtFilter, const QString& name) {
  // The patterns are what stands in the last parentheses, as Qt reads them.
  const QString patterns = qtFilter.section(QLatin1Char('('), -1).chopped(1);
  for (const QString& p : patterns.split(QLatin1Char(' '))) {
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p));
    if (re.match(name).hasMatch()) return true;
  }
  return false;
}

TEST(OpenDialogFilter, PatternsMatchInAnyCaseAndStarDotStarMatchesAll) {
  const QStringList text = pw::vcl::QtNameFilters("text files |*.*");
  ASSERT_EQ(text.size(), 1);
  EXPECT_TRUE(text[0].startsWith("text files "));
  for (const char* name : {"a.txt", "README", "b.TXT"}) EXPECT_TRUE(Matches(text[0], name)) << name;

  const QStringList jpeg = pw::vcl::QtNameFilters("JPEG files (*.jpg)|*.JPG");
  ASSERT_EQ(jpeg.size(), 1);
  EXPECT_TRUE(jpeg[0].startsWith("JPEG files (*.jpg) ("));
  for (const char* name : {"a.jpg", "B.JPG", "c.Jpg"}) EXPECT_TRUE(Matches(jpeg[0], name)) << name;
  for (const char* name : {"a.jpeg", "a.png", "jpg"}) EXPECT_FALSE(Matches(jpeg[0], name)) << name;

  EXPECT_EQ(pw::vcl::QtNameFilters("a|*.x;*.y|b|*.z").size(), 2);
}

TEST(FontDialog, ConfirmingWithoutAChangeKeepsTheFontAsItWas) {
  TFont font;
  font.Name = "ＭＳ Ｐゴシック";
  font.SetHeight(-12);
  font.Charset = SHIFTJIS_CHARSET;
  const QFont offered = pw::vcl::DialogFont(font);
  EXPECT_EQ(offered.family(), "IPAPGothic");
  EXPECT_EQ(offered.pointSize(), 9);
  TFont kept = font;
  pw::vcl::TakeDialogFont(offered, offered, kept);
  EXPECT_EQ(kept, font);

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
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (QWidget* open = QApplication::activeModalWidget()) open->close();
  });
  guard.start(5000);
  QTimer::singleShot(0, [] {
    QWidget* fontDialog = QApplication::activeModalWidget();
    ASSERT_NE(fontDialog, nullptr);
    QPushButton* color = nullptr;
    for (auto* button : fontDialog->findChildren<QPushButton*>())
      if (button->text().startsWith("Color")) color = button;
    ASSERT_NE(color, nullptr);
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
  EXPECT_EQ(font.Color, 0x0000FF);
  EXPECT_EQ(font.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(font.Height(), -12);
}

// The real font dialog run with the user's act inside it; false in `rescued` unless the act
// left it open and it had to be closed from outside.
struct FontDialogRun {
  bool confirmed = false;
  bool rescued = false;
  TFont font;
};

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
  for (auto* list : d.findChildren<QListView*>())
    if (list->model()->rowCount() > 0 &&
        list->model()
                ->match(list->model()->index(0, 0), Qt::DisplayRole, "IPAPGothic", 1,
                        Qt::MatchExactly)
                .size() == 1)
      return list;
  return nullptr;
}
QWidget* SizeEdit(QDialog& d) {
  for (auto* edit : d.findChildren<QLineEdit*>())
    if (edit->text() == "9") return edit;
  return nullptr;
}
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
  const Case places[] = {
      {"family list", FamilyList}, {"size edit", SizeEdit}, {"underline box", UnderlineBox}};
  for (const Case& place : places)
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
      const FontDialogRun run = RunFontDialog([&](QDialog& d) {
        QWidget* target = place.find(d);
        ASSERT_NE(target, nullptr) << place.place;
        target->setFocus();
        pw::test::KeyStroke(key);
      });
      EXPECT_FALSE(run.rescued) << place.place << " " << key;
      EXPECT_EQ(run.confirmed, key == Qt::Key_Return) << place.place << " " << key;
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(FontDialog, EnterTakesWhatWasTypedAndEscapeDropsIt) {
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    const FontDialogRun run = RunFontDialog([&](QDialog& d) {
      QWidget* size = SizeEdit(d);
      ASSERT_NE(size, nullptr);
      size->setFocus();
      pw::test::Keys({"<all>", "14"});
      pw::test::KeyStroke(key);
    });
    EXPECT_FALSE(run.rescued) << key;
    EXPECT_EQ(run.font.Size(), key == Qt::Key_Return ? 14 : 9) << key;
    EXPECT_EQ(run.font.Name, "ＭＳ Ｐゴシック") << key;
  }
}

TEST(FontDialog, ExecuteChangesTheDialogsOwnFont) {
  ScriptedDialogs dialogs;
  TFontDialog dialog(nullptr);
  dialogs.ChooseFont([](TFont& f) { f.SetSize(20); }).CancelFont();
  const TFont* own = &dialog.Font;
  EXPECT_TRUE(dialog.Execute());
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(own->Size(), 20);
}

class FolderChooserTest : public testing::Test {
 protected:
  FolderChooserTest() : previous(QDir::currentPath()) { QDir::setCurrent(root.path()); }
  ~FolderChooserTest() override { QDir::setCurrent(previous); }

  bool Choose() {
    return SelectDirectory(directory, sdAllowCreate | sdPerformCreate | sdPrompt, 0);
  }

  QTemporaryDir root;
  QString previous;
  ScriptedDialogs dialogs;
  AnsiString directory;
  const std::string missing = root.filePath("new/deep").toStdString();
};

TEST_F(FolderChooserTest, OpensAtTheCurrentFolderAndTakesAnExistingOne) {
  dialogs.ChooseFolder({root.path().toStdString()});
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, root.path().toStdString());
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"folder " + root.path().toStdString()});
}

TEST_F(FolderChooserTest, AsksForAMissingFolderStaysOpenOnNoAndCreatesItOnYes) {
  dialogs.ChooseFolder({missing, missing}).Answer(false).Answer(true);
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, missing);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(missing)).isDir());
  const std::string question = "ask The folder \"" + missing + "\" does not exist. Create it?";
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"folder " + root.path().toStdString(), question, question}));
}

TEST_F(FolderChooserTest, CancelChangesNothing) {
  directory = "before";
  dialogs.ChooseFolder({missing}).Answer(false);  // No, then Cancel
  EXPECT_FALSE(Choose());
  dialogs.CancelFolder();
  EXPECT_FALSE(Choose());
  EXPECT_EQ(directory, "before");
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));
}

TEST_F(FolderChooserTest, AFolderWithoutANameCannotBeCreated) {
  dialogs.ChooseFolder({""}).Answer(true);
  EXPECT_THROW(Choose(), EInOutError);
}

TEST_F(FolderChooserTest, APathThatCannotBeCreatedIsStillTaken) {
  const std::string underFile = root.filePath("file/sub").toStdString();
  QFile(root.filePath("file")).open(QIODevice::WriteOnly);
  dialogs.ChooseFolder({underFile}).Answer(true);
  EXPECT_TRUE(Choose());
  EXPECT_EQ(directory, underFile);
}

TEST_F(FolderChooserTest, TheRealChoosersOkTakesATypedFolderThatDoesNotExistYet) {
  std::vector<std::string> asked;
  pw::vcl::QtDialogs real;
  AnsiString chosen;
  bool confirmed = false;
  const bool rescued = pw::test::RunWithActInside(
      [&] {
        confirmed = real.ChooseFolder(
            root.path().toStdString(), true,
            [&asked](const AnsiString& path) {
              asked.push_back(path);
              return true;
            },
            chosen);
      },
      [](QDialog& chooser) {
        auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setFocus();
        pw::test::Keys({"fresh"});
        QAbstractButton* ok = nullptr;
        auto* box = chooser.findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : box->buttons())
          if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) ok = button;
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isEnabled());
        pw::test::MouseClick(ok, ok->rect().center());
      });
  EXPECT_FALSE(rescued);
  EXPECT_TRUE(confirmed);
  const std::string fresh = root.filePath("fresh").toStdString();
  EXPECT_EQ(chosen, fresh);
  EXPECT_EQ(asked, std::vector<std::string>{fresh});
}

// A window that notes the drops its message dispatch receives.
class DropWindow : public TForm {
 public:
  explicit DropWindow(TComponent* owner) : TForm(owner) {
    SetClientSize(200, 200);
    memo = NewControl<TMemo>(this, this, 0, 0, 100, 100);
    DragAcceptFiles(Handle(), true);
  }
  void MessageMap(TMessage& message) override {
    if (message.Msg != WM_DROPFILES) return TForm::MessageMap(message);
    auto drop = reinterpret_cast<HDROP>(message.WParam);
    count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    char buffer[256];
    DragQueryFileA(drop, 0, buffer, 255);
    first = buffer;
    DragFinish(drop);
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
  EXPECT_TRUE(pw::test::DropFiles(QtWidget(*window->memo), {"/tmp/a.txt", "/tmp/b.txt"}));
  EXPECT_EQ(window->count, 2u);
  EXPECT_EQ(window->first, "/tmp/a.txt");
  EXPECT_EQ(window->afterFinish, 0u);
  EXPECT_TRUE(pw::test::DropFiles(QtClientWidget(*window), {longName}));
  EXPECT_EQ(window->first, longName.substr(0, 254));
  window->Free();
}

TEST(DroppedFiles, AWindowNotRegisteredTakesNone) {
  auto* window = new DropWindow(nullptr);
  DragAcceptFiles(window->Handle(), false);
  window->Show();
  EXPECT_FALSE(pw::test::DropFiles(QtClientWidget(*window), {"/tmp/a.txt"}));
  EXPECT_EQ(window->count, 0u);
  window->Free();
}

}  // namespace
