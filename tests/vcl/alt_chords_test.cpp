// Alt chords: menu keys that never type into a box, while AltGr characters still type and
// F10 and a lone Alt still select the menu bar.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "user_input.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtLineEdit;
using pw::vcl::QtMenuBar;
using pw::vcl::QtWidget;

namespace {

using pw::test::KeyDown;
using pw::test::KeyStroke;
using pw::test::KeyUp;

class AltChordTest : public testing::Test {
 protected:
  AltChordTest() {
    form->SetMenu(menu);
    for (const char* caption : {"File", "Edit", "Help"}) {
      auto* item = new TMenuItem(form);
      item->SetCaption(caption);
      menu->Items()->Add(item);
    }
    edit->SetText("~/pages");
    memo->SetText("text");
    form->Show();
    EXPECT_TRUE(pw::test::MakeActive(QtWidget(*form)));
  }
  ~AltChordTest() override { form->Free(); }

  // Alt held down around the keys, as a person presses a chord.
  static void AltChord(int key, const QString& text, Qt::KeyboardModifiers more = {}) {
    KeyDown(Qt::Key_Alt, Qt::AltModifier);
    KeyStroke(key, Qt::AltModifier | more, text);
    KeyUp(Qt::Key_Alt);
  }

  bool BarSelected() const { return QApplication::focusWidget() == QtMenuBar(*menu); }

  TForm* form = new TForm(nullptr);
  TMainMenu* menu = new TMainMenu(form);
  TEdit* edit = NewControl<TEdit>(form, form, 0, 0, 100, 20);
  TMemo* memo = NewControl<TMemo>(form, form, 0, 30, 100, 100);
};

TEST_F(AltChordTest, NoAltChordTypesIntoAnEditOrAMemoAndNoneSelectsTheBar) {
  for (TWinControl* box : {static_cast<TWinControl*>(edit), static_cast<TWinControl*>(memo)}) {
    box->SetFocus();
    KeyStroke(Qt::Key_End);
    AltChord(Qt::Key_F, "f");
    AltChord(Qt::Key_E, "e");
    AltChord(Qt::Key_H, "h");
    AltChord(Qt::Key_E, "E", Qt::ShiftModifier);
    AltChord(Qt::Key_5, "5");
    EXPECT_FALSE(BarSelected());
    EXPECT_EQ(QApplication::focusWidget(), QtWidget(*box));
    pw::test::Keys({"x"});  // a plain key still types
  }
  EXPECT_EQ(edit->Text(), "~/pagesx");
  EXPECT_EQ(memo->Text(), "textx");
}

TEST_F(AltChordTest, AltGrCharactersStillType) {
  // Windows reports AltGr as Alt+Ctrl; Qt on X11 gives the character with no Alt at all, or
  // with the group switch where the layout switches groups.
  edit->SetFocus();
  KeyStroke(Qt::Key_End);
  KeyStroke(Qt::Key_At, Qt::AltModifier | Qt::ControlModifier, "@");
  KeyStroke(Qt::Key_BraceLeft, Qt::GroupSwitchModifier, "{");
  KeyDown(Qt::Key_AltGr);
  KeyStroke(Qt::Key_questiondown, Qt::NoModifier, QStringLiteral("¿"));
  KeyUp(Qt::Key_AltGr);
  EXPECT_EQ(edit->Text(), "~/pages@{?");  // ¿ is outside code page 932
  EXPECT_EQ(QtLineEdit(*edit)->text(), QStringLiteral("~/pages@{¿"));
}

TEST_F(AltChordTest, F10AndALoneAltStillSelectTheBarAfterAChord) {
  memo->SetFocus();
  AltChord(Qt::Key_F, "f");
  pw::test::LoneAlt();
  EXPECT_TRUE(BarSelected());
  AltChord(Qt::Key_E, "e");  // in menu mode: no letter reaches the memo either
  KeyStroke(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*memo));
  KeyStroke(Qt::Key_F10);
  EXPECT_TRUE(BarSelected());
  KeyStroke(Qt::Key_F10);
  EXPECT_EQ(memo->Text(), "text");
}

}  // namespace
