// The main menu: captions, separators, submenus, and shortcuts that are matched before the
// control with the focus sees the key.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "user_input.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtAction;
using pw::vcl::QtLineEdit;
using pw::vcl::QtMenuBar;
using pw::vcl::QtSubmenu;
using pw::vcl::QtWidget;

namespace {

class MenuTest : public testing::Test {
 protected:
  // Builds File (Open, separator) and Edit (Paste, Output Size with PSP below it), and shows the
  // form once the menu is complete.
  MenuTest() {
    form->SetMenu(menu);
    file = Item(menu->Items(), "File");
    open = Item(file, "Open", ShortCut('O', ssCtrl));
    // A caption of "-" makes the item a separator.
    Item(file, "-");
    edit = Item(menu->Items(), "Edit");
    paste = Item(edit, "Paste", ShortCut('V', ssCtrl));
    size = Item(edit, "Output Size");
    psp = Item(size, "PSP");
    form->Show();
  }
  // Menu, items and edit are owned by the form and go with it.
  ~MenuTest() override { form->Free(); }

  // The form owns the new item while the parent gives it its place in the menu. The handler keeps
  // its own copy of the caption, since it runs long after this call has returned.
  TMenuItem* Item(TMenuItem* parent, const AnsiString& caption, TShortCut shortCut = 0) {
    auto* item = new TMenuItem(form);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    item->OnClick = [this, caption](TObject*) { clicks.push_back(caption); };
    parent->Add(item);
    return item;
  }

  // Initialised in this order, before the constructor's body: the menu and the edit both need the
  // form to exist.
  TForm* form = new TForm(nullptr);
  TMainMenu* menu = new TMainMenu(form);
  TEdit* field = NewControl<TEdit>(form, form, 0, 0, 100, 20);
  TMenuItem *file, *open, *edit, *paste, *size, *psp;
  std::vector<AnsiString> clicks;
};

TEST_F(MenuTest, BarHoldsTheMenusWithTheirItemsInOrder) {
  const QList<QAction*> bar = QtMenuBar(*menu)->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "File");
  EXPECT_EQ(bar[1]->text(), "Edit");
  const QList<QAction*> items = QtSubmenu(*file)->actions();
  ASSERT_EQ(items.size(), 2);
  // Qt shows what follows the tab as the shortcut, in a column of its own at the right of the
  // menu.
  EXPECT_EQ(items[0]->text(), "Open\tCtrl+O");
  EXPECT_TRUE(items[1]->isSeparator());
  // A separator's text would be drawn beside its line.
  EXPECT_TRUE(items[1]->text().isEmpty());
  EXPECT_EQ(QtSubmenu(*size)->actions().at(0)->text(), "PSP");
  EXPECT_EQ(QtMenuBar(*menu)->parentWidget(), QtWidget(*form));
}

TEST_F(MenuTest, ChoosingAnItemRunsItsHandler) {
  QtAction(*psp)->trigger();
  EXPECT_EQ(clicks, std::vector<AnsiString>{"PSP"});
}

TEST_F(MenuTest, ShortcutRunsTheItemInsteadOfReachingTheFocusedField) {
  // The clipboard is filled so that a Ctrl+V reaching the edit would show: its text would then
  // change from "dir".
  QGuiApplication::clipboard()->setText("clip");
  field->SetText("dir");
  pw::test::PressCtrl(QtLineEdit(*field), 'V');
  pw::test::PressCtrl(QtLineEdit(*field), 'O');
  EXPECT_EQ(clicks, (std::vector<AnsiString>{"Paste", "Open"}));
  EXPECT_EQ(field->Text(), "dir");
}

TEST_F(MenuTest, ItemUnderADisabledMenuDoesNothingAndTheKeyReachesTheField) {
  QGuiApplication::clipboard()->setText("clip");
  // Just the parent menu is disabled. Paste keeps its own state but can no longer be reached, so
  // its shortcut is not taken and the edit pastes by itself.
  edit->SetEnabled(false);
  EXPECT_FALSE(paste->Reachable());
  EXPECT_FALSE(QtMenuBar(*menu)->actions().at(1)->isEnabled());
  pw::test::PressCtrl(QtLineEdit(*field), 'V');
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(field->Text(), "clip");
  edit->SetEnabled(true);
  pw::test::PressCtrl(QtLineEdit(*field), 'V');
  // A single entry: the first Ctrl+V left none, and the second went to the item again.
  EXPECT_EQ(clicks, std::vector<AnsiString>{"Paste"});
}

using pw::test::KeyDown;
using pw::test::KeyStroke;
using pw::test::KeyUp;
using pw::test::LoneAlt;

class MenuKeysTest : public MenuTest {
 protected:
  // The base class has already shown the form. It must be the active window before the focus can
  // be set, and a constructor cannot use ASSERT, hence the EXPECT.
  MenuKeysTest() {
    EXPECT_TRUE(pw::test::MakeActive(QtWidget(*form)));
    field->SetFocus();
  }
  // The bar counts as selected while it holds the keyboard focus, whether or not a menu is open.
  bool BarSelected() const { return QApplication::focusWidget() == QtMenuBar(*menu); }
  // The popup menu open now, or none.
  static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};

TEST_F(MenuKeysTest, F10SelectsTheBarAndTheArrowsAndEnterRunAnItem) {
  // F10 starts on File, so one step to the right reaches Edit.
  KeyStroke(Qt::Key_F10);
  ASSERT_TRUE(BarSelected());
  EXPECT_EQ(OpenMenu(), nullptr);  // selected, not opened
  KeyStroke(Qt::Key_Right);        // Edit
  KeyStroke(Qt::Key_Down);         // opens it at Paste
  ASSERT_EQ(OpenMenu(), QtSubmenu(*edit));
  EXPECT_EQ(OpenMenu()->activeAction(), QtAction(*paste));
  KeyStroke(Qt::Key_Down);   // Output Size
  KeyStroke(Qt::Key_Right);  // its submenu, at PSP
  ASSERT_EQ(OpenMenu(), QtSubmenu(*size));
  KeyStroke(Qt::Key_Return);
  EXPECT_EQ(clicks, std::vector<AnsiString>{"PSP"});
  EXPECT_EQ(OpenMenu(), nullptr);
  // Once the item has run, the focus must return to the control that had it before F10.
  EXPECT_EQ(QApplication::focusWidget(), QtLineEdit(*field));
}

TEST_F(MenuKeysTest, ALoneAltSelectsTheBarAndAgainLeavesIt) {
  LoneAlt();
  ASSERT_TRUE(BarSelected());
  KeyStroke(Qt::Key_Return);  // opens File at Open
  ASSERT_EQ(OpenMenu(), QtSubmenu(*file));
  KeyStroke(Qt::Key_Escape);  // closes it, the bar stays selected
  EXPECT_EQ(OpenMenu(), nullptr);
  EXPECT_TRUE(BarSelected());
  // Unlike Escape in an open menu, which closes just that menu, a second lone Alt gives up the bar
  // and hands the focus back.
  LoneAlt();
  EXPECT_EQ(QApplication::focusWidget(), QtLineEdit(*field));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuKeysTest, AltWithAnotherKeyOrEscapeLeavesOrNeverSelects) {
  // X is pressed while Alt is held, so releasing Alt no longer counts as a lone Alt and must not
  // select the bar.
  KeyDown(Qt::Key_Alt, Qt::AltModifier);
  KeyStroke('X', Qt::AltModifier);
  KeyUp(Qt::Key_Alt);
  EXPECT_FALSE(BarSelected());
  KeyStroke(Qt::Key_F10);
  ASSERT_TRUE(BarSelected());
  KeyStroke(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), QtLineEdit(*field));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(MenuTest, KeysWithoutAShortcutReachTheField) {
  pw::test::Type(QtLineEdit(*field), "o");
  // Modifiers have to match exactly: Ctrl+Shift+O is not Open's Ctrl+O. The edit makes no text of
  // it either, so "o" stays alone.
  pw::test::PressKey(QtLineEdit(*field), 'O', Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(field->Text(), "o");
}

}  // namespace
