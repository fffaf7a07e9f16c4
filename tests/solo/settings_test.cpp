// The handlers that only edit settings: the size buttons, the quality box and track bar, the
// text, background and folder choosers, the font button and dropped files.
#include <QFileInfo>

#include "solo_window_fixture.h"
#include "user_input.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtClientWidget;
using pw::vcl::QtSlider;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using SoloSettings = SoloWindowTest;

// Acts on the controls as a user would, by clicks, keys, pastes and drops, and checks which other
// controls follow. Dialogs are answered from a script queued before the click, one answer for each
// dialog opened, and the script also records what was shown. Several tests check as well that
// nothing was drawn or reported, because a setting is judged by the run that uses it and not while
// it is edited.
struct SizeBoxes {
  std::string width, height;
  bool enabled;
  // Compares all members, so one expectation covers both texts and the flag.
  bool operator==(const SizeBoxes&) const = default;
};

// The struct holds a single flag for two boxes, so the helper first checks that they agree.
SizeBoxes Boxes(const TForm1& w) {
  EXPECT_EQ(w.Edit8->Enabled(), w.Edit9->Enabled());
  return {w.Edit8->Text(), w.Edit9->Text(), w.Edit8->Enabled()};
}

TEST_F(SoloSettings, SizeButtonsWritePresetsOrOfferTheBoxesForACustomSize) {
  UserClick(window->RadioButton2);
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"240", "320", false})) << "QVGA is the upright page";
  EXPECT_FALSE(window->RadioButton1->Checked());
  // Custom writes no numbers of its own; it only opens the boxes for editing.
  UserClick(window->RadioButton3);
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"240", "320", true}))
      << "Custom starts from the last preset";
  EXPECT_FALSE(window->RadioButton2->Checked());
  UserType(window->Edit8, "100");
  UserType(window->Edit9, "x");
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"100", "x", true})) << "nothing is judged while typed";
  // A preset overwrites whatever was typed, even text that is no number, and locks the boxes
  // again.
  UserClick(window->RadioButton1);
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"480", "272", false}));
  EXPECT_FALSE(window->RadioButton3->Checked());
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(SoloSettings, SizeButtonsAreOneGroupForTheArrowsAndOneTabStop) {
  // Keys and focus need an active window.
  ASSERT_TRUE(MakeActive(QtWidget(*window)));
  // Tab from the last edit before them reaches PSP, then goes on past the other two.
  window->Edit4->SetFocus();
  Keys({"<tab>"});
  ASSERT_EQ(QApplication::focusWidget(), QtWidget(*window->RadioButton1));
  Keys({"<tab>"});
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window->Button1));

  // QVGA and Custom are no tab stops, but the arrows reach them.
  window->RadioButton1->SetFocus();
  // The arrow selects as well as moves the focus, so the preset is written just as by a click.
  KeyStroke(Qt::Key_Down);
  EXPECT_TRUE(window->RadioButton2->Checked());
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"240", "320", false}));
  KeyStroke(Qt::Key_Right);
  EXPECT_TRUE(window->RadioButton3->Checked());
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"240", "320", true}));
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window->RadioButton3));
  // Down from the last button wraps round to the first, and the Up further below wraps back.
  KeyStroke(Qt::Key_Down);
  EXPECT_TRUE(window->RadioButton1->Checked());
  EXPECT_EQ(Boxes(*window), (SizeBoxes{"480", "272", false}));

  // With Custom selected, Tab reaches the group there, at Custom's own place after the
  // bottom margin.
  KeyStroke(Qt::Key_Up);
  EXPECT_TRUE(window->RadioButton3->Checked());
  window->Edit4->SetFocus();
  Keys({"<tab>"});
  // PSP is skipped now, because the group's one tab stop has moved to the checked button.
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window->Button1));
  window->Edit7->SetFocus();
  Keys({"<tab>"});
  EXPECT_EQ(QApplication::focusWidget(), QtWidget(*window->RadioButton3));
}

TEST_F(SoloSettings, QualityBoxIsClampedAndFollowedByTheTrackBar) {
  // Text that is no number counts as 0, while a number out of range goes to the nearer end. A
  // leading blank is accepted and a trailing one is not; a dollar sign marks hexadecimal, so $1F
  // is 16 + 15 = 31. The longest entry does not fit 32 bits, so it gives 0 and not 100.
  const struct {
    const char* typed;
    const char* box;
    int bar;
  } cases[] = {
      {"150", "100", 100}, {"40", "40", 40},  {"-5", "0", 0},      {"abc", "0", 0},
      {"", "0", 0},        {"085", "85", 85}, {" 7", "7", 7},      {"$1F", "31", 31},
      {"9 ", "0", 0},      {"0", "0", 0},     {"100", "100", 100}, {"99999999999", "0", 0},
  };
  for (const auto& c : cases) {
    // Starting from 50, which no case ends at, shows that each result comes from this entry.
    window->TrackBar1->SetPosition(50);
    ASSERT_EQ(window->EditJComp->Text(), "50");
    // Pasted, so that the handler sees the whole text at once; typed key by key, "-5" would
    // already be replaced after its minus sign.
    UserPaste(window->EditJComp, QString::fromUtf8(c.typed));
    EXPECT_EQ(window->EditJComp->Text(), c.box) << "typed \"" << c.typed << "\"";
    EXPECT_EQ(window->TrackBar1->Position(), c.bar) << "typed \"" << c.typed << "\"";
  }
  // Typed a key at a time: 1, 15, then 150 ends at 100 in both; a minus sign alone is 0.
  window->TrackBar1->SetPosition(0);
  UserType(window->EditJComp, "150");
  EXPECT_EQ(window->EditJComp->Text(), "100");
  EXPECT_EQ(window->TrackBar1->Position(), 100);
  UserType(window->EditJComp, "-");
  EXPECT_EQ(window->EditJComp->Text(), "0");
  EXPECT_EQ(window->TrackBar1->Position(), 0);
}

TEST_F(SoloSettings, MovingTheTrackBarShowsItsPositionInTheQualityBox) {
  window->TrackBar1->SetFocus();
  QtSlider(*window->TrackBar1)->setValue(40);  // as a drag moves it
  EXPECT_EQ(window->EditJComp->Text(), "40");
  // One key press moves the bar by one, from 40 to 41.
  PressKey(QtSlider(*window->TrackBar1), Qt::Key_Right);
  EXPECT_EQ(window->TrackBar1->Position(), 41);
  EXPECT_EQ(window->EditJComp->Text(), "41");
}

TEST_F(SoloSettings, FileChoosersFillTheirBoxesOnlyWhenConfirmed) {
  const struct {
    TSpeedButton* button;
    TEdit* box;
    const char* filter;
  } choosers[] = {{window->SpeedButton1, window->Edit1, "open text files |*.*"},
                  {window->SpeedButton2, window->Edit2, "open JPEG files (*.jpg)|*.JPG"}};
  for (const auto& c : choosers) {
    c.box->SetText("before");
    // Two answers for two clicks: the first leaves the box alone, the second fills it. The file
    // does not exist, so any attempt to open it would show up as an error.
    dialogs.CancelOpenFile().OpenFile(Path("missing.file"));
    UserClick(c.button);
    EXPECT_EQ(c.box->Text(), "before");
    UserClick(c.button);
    EXPECT_EQ(c.box->Text(), Path("missing.file")) << "the file is not opened here";
  }
  // The filter is recorded for each opening, cancelled or not, hence twice per button.
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{choosers[0].filter, choosers[0].filter,
                                                     choosers[1].filter, choosers[1].filter}));
  EXPECT_TRUE(dialogs.Messages().empty());
  EXPECT_TRUE(dialogs.Errors().empty());
  EXPECT_TRUE(AllWhite(Display(), Display().rect())) << "nothing is drawn";
}

TEST_F(SoloSettings, FolderChooserWritesTheOutputFolderBoxOnlyWhenConfirmed) {
  const QString previous = QDir::currentPath();
  // The dialog is expected to open here, so the current folder is set to a known one.
  QDir::setCurrent(dir.path());
  window->Edit4->SetText("before");
  const std::string missing = Path("out/pages");
  // The chosen folder does not exist; the answer true lets it be made, both levels of it.
  dialogs.CancelFolder().ChooseFolder({missing}).Answer(true);
  UserClick(window->SpeedButton3);
  EXPECT_EQ(window->Edit4->Text(), "before");
  UserClick(window->SpeedButton3);
  // Restored before the checks; the paths they use do not depend on the current folder.
  QDir::setCurrent(previous);
  EXPECT_EQ(window->Edit4->Text(), missing);
  EXPECT_TRUE(QFileInfo(QString::fromStdString(missing)).isDir());
  EXPECT_EQ(dialogs.shown.front(), "folder " + dir.path().toStdString())
      << "opens at the current folder";
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(SoloSettings, FontButtonMakesTheDialogsOwnFontThePageFontWithoutDrawing) {
  dialogs.CancelFont();
  UserClick(window->BitBtn1);
  // Null until a dialog has been confirmed; cancelling leaves it so.
  EXPECT_EQ(window->userfont, nullptr);
  dialogs.ChooseFont();  // confirmed without a change
  UserClick(window->BitBtn1);
  // The pointer refers to the dialog's own font object, so a later confirmed change shows through
  // it without being assigned again.
  EXPECT_EQ(window->userfont, &window->FontDialog1->Font);
  EXPECT_EQ(window->userfont->Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(window->userfont->Size(), 9);
  // Queued in the order of the two clicks: the first sets size 14, the second is cancelled.
  dialogs.ChooseFont([](TFont& f) { f.SetSize(14); }).CancelFont();
  UserClick(window->BitBtn1);
  UserClick(window->BitBtn1);
  EXPECT_EQ(window->userfont, &window->FontDialog1->Font);
  EXPECT_EQ(window->userfont->Size(), 14) << "a cancelled dialog keeps the font";
  EXPECT_TRUE(AllWhite(Display(), Display().rect())) << "nothing is drawn";
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(SoloSettings, DroppedFilesPutOnlyTheFirstNameIntoTheTextFileBox) {
  const std::string first = Path("first.txt");  // not there: nothing is read
  window->Edit2->SetText("back.jpg");
  // Dropped on the folder box on purpose: the name must still go to the text file box, and the
  // folder must stay as the fixture set it.
  EXPECT_TRUE(DropFiles(QtWidget(*window->Edit4), {first, Path("second.txt"), Path("third.txt")}));
  EXPECT_EQ(window->Edit1->Text(), first);
  EXPECT_EQ(window->Edit2->Text(), "back.jpg");
  EXPECT_EQ(window->Edit4->Text(), dir.path().toStdString());
  EXPECT_TRUE(DropFiles(QtWidget(*window->mainscreen), {Path("other.txt")}));
  EXPECT_EQ(window->Edit1->Text(), Path("other.txt")) << "a drop anywhere on the window";
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(Running());
  EXPECT_TRUE(AllWhite(Display(), Display().rect()));
}

TEST_F(SoloSettings, DroppedNameLongerThan254CharactersArrivesCut) {
  // The slash and 300 letters make 301 characters, of which the slash and 253 letters arrive.
  const std::string name = "/" + std::string(300, 'n');
  EXPECT_TRUE(DropFiles(QtClientWidget(*window), {name}));
  EXPECT_EQ(window->Edit1->Text(), name.substr(0, 254));
}

}  // namespace
}  // namespace pw::test
