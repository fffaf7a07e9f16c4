// The single window as it starts: its controls, places, design values and tab order, the
// program entry, and a picture of the window for a person to look at.
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#include "solo_window_fixture.h"
#include "vcl/application.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"
#include "windows/shared/program_entry.h"

using pw::vcl::QtImage;
using pw::vcl::QtScrollArea;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using SoloStart = SoloWindowTest;

// Checks the window before it is used, then through one short run, and last the program's own
// start and end. The first test builds a second TForm1, because the fixture has already shown its
// own window and filled in the output folder. The tests after it use the fixture's window and look
// at the Qt widgets beneath the controls for places and pixels. The program test does without the
// fixture: RunProgram sets the global Form1, and a timer queued beforehand acts from inside the
// event loop.
TEST_F(SoloStart, DesignValuesAsTheProgramStarts) {
  // Created without an owner, so the test has to free it itself at the end.
  auto* fresh = new TForm1(nullptr);
  EXPECT_EQ(fresh->Caption(), "Pagewright - Ver1.3");
  EXPECT_EQ(fresh->ClientWidth(), 500);
  EXPECT_EQ(fresh->ClientHeight(), 504);
  EXPECT_EQ(fresh->Left(), 192);
  EXPECT_EQ(fresh->Top(), 114);
  EXPECT_EQ(fresh->Font().Name, "ＭＳ Ｐゴシック");
  // At 96 pixels per inch a height of -12 is 9 points (12 * 72 / 96), the size the font dialog's
  // font has below.
  EXPECT_EQ(fresh->Font().Height(), -12);
  const struct {
    TEdit* edit;
    const char* text;
    bool enabled;
  } edits[] = {{fresh->Edit1, "", true},     {fresh->Edit2, "", true},
               {fresh->Edit3, "book", true}, {fresh->Edit4, "", true},
               {fresh->Edit5, "2", true},    {fresh->Edit6, "16", true},
               {fresh->Edit7, "0", true},    {fresh->Edit8, "480", false},
               {fresh->Edit9, "272", false}, {fresh->EditJComp, "85", true}};
  for (const auto& e : edits) {
    EXPECT_EQ(e.edit->Text(), e.text);
    EXPECT_EQ(e.edit->Enabled(), e.enabled) << e.text;
  }
  // PSP is the checked size, which agrees with 480 and 272 in the locked boxes above: the same
  // state that a click on it gives.
  EXPECT_TRUE(fresh->RadioButton1->Checked());
  EXPECT_FALSE(fresh->RadioButton2->Checked());
  EXPECT_FALSE(fresh->RadioButton3->Checked());
  // Bar and quality box must start out equal, since nothing has moved yet to bring one in line
  // with the other.
  EXPECT_EQ(fresh->TrackBar1->Position(), 85);
  EXPECT_EQ(fresh->TrackBar1->Min(), 0);
  EXPECT_EQ(fresh->TrackBar1->Max(), 100);
  EXPECT_EQ(fresh->TrackBar1->Frequency(), 5);
  EXPECT_TRUE(fresh->Button1->Enabled());
  EXPECT_TRUE(fresh->BitBtn1->Enabled());
  EXPECT_FALSE(fresh->ProgressBar1->Visible());
  EXPECT_EQ(fresh->ProgressBar1->Max(), 100);
  // The ticks of this timer drive a run, and an enabled timer is how the tests tell that one is
  // going on, so it must start switched off. The interval is in milliseconds.
  EXPECT_FALSE(fresh->Timer1->Enabled());
  EXPECT_EQ(fresh->Timer1->Interval(), 10);
  EXPECT_EQ(fresh->pagenumber, 1);
  EXPECT_EQ(fresh->starttime, 0);
  EXPECT_TRUE(fresh->resttext.IsEmpty());
  // No page font is chosen yet, even though the dialog already holds a font of its own.
  EXPECT_EQ(fresh->userfont, nullptr);
  EXPECT_EQ(fresh->FontDialog1->Font.Name, "ＭＳ Ｐゴシック");
  EXPECT_EQ(fresh->FontDialog1->Font.Size(), 9);
  EXPECT_EQ(fresh->FontDialog1->Font.Charset, SHIFTJIS_CHARSET);
  EXPECT_EQ(fresh->OpenDialog1->Filter, "");
  // An ASSERT, because the next lines read through the pointer.
  ASSERT_NE(fresh->pagebitmap, nullptr);
  EXPECT_EQ(fresh->pagebitmap->Width(), 480);
  EXPECT_EQ(fresh->pagebitmap->Height(), 272);
  const QImage page = QtImage(*fresh->mainscreen->Picture.Bitmap());
  EXPECT_EQ(page.size(), QSize(480, 272));
  EXPECT_TRUE(AllWhite(page, page.rect())) << "a white page without a header";
  fresh->Free();
}

TEST_F(SoloStart, ControlsLieWhereTheFormPutsThemInTheirTabOrder) {
  const struct {
    const char* name;
    TControl* control;
    QRect place;
    int tab;  // -1: no place in the tab order
  } controls[] = {
      {"Bevel1", window->Bevel1, {8, 209, 489, 7}, -1},
      {"SpeedButton1", window->SpeedButton1, {352, 24, 23, 22}, -1},
      {"SpeedButton2", window->SpeedButton2, {352, 64, 23, 22}, -1},
      {"SpeedButton3", window->SpeedButton3, {352, 104, 23, 22}, -1},
      {"Edit1", window->Edit1, {8, 24, 345, 20}, 0},
      {"Edit2", window->Edit2, {8, 64, 345, 20}, 1},
      {"Edit3", window->Edit3, {8, 104, 81, 20}, 2},
      {"Edit4", window->Edit4, {96, 104, 257, 20}, 3},
      {"ScrollBox1", window->ScrollBox1, {8, 220, 484, 276}, 4},
      {"mainscreen", window->mainscreen, {0, 0, 480, 272}, -1},
      {"RadioGroup1", window->RadioGroup1, {384, 32, 105, 97}, 5},
      {"RadioButton1", window->RadioButton1, {392, 48, 73, 17}, 6},
      {"RadioButton2", window->RadioButton2, {392, 64, 73, 17}, 7},
      {"Button1", window->Button1, {384, 136, 105, 33}, 8},
      {"BitBtn1", window->BitBtn1, {384, 8, 105, 17}, 9},
      {"Edit5", window->Edit5, {80, 144, 41, 20}, 10},
      {"Edit6", window->Edit6, {160, 144, 41, 20}, 11},
      {"Edit7", window->Edit7, {256, 144, 41, 20}, 12},
      {"RadioButton3", window->RadioButton3, {392, 80, 89, 17}, 13},
      {"Edit8", window->Edit8, {400, 104, 33, 20}, 14},
      {"Edit9", window->Edit9, {440, 104, 33, 20}, 15},
      {"ProgressBar1", window->ProgressBar1, {8, 200, 481, 9}, 16},
      {"EditJComp", window->EditJComp, {128, 168, 41, 20}, 17},
      {"TrackBar1", window->TrackBar1, {176, 168, 201, 25}, 18},
  };
  for (const auto& c : controls) {
    // Qt gives the place relative to the parent, so the 0, 0 of mainscreen is the corner inside
    // ScrollBox1, not that of the window.
    EXPECT_EQ(QtWidget(*c.control)->geometry(), c.place) << c.name;
    if (c.tab >= 0) {
      // Tab order belongs to TWinControl, so the cast is made only for rows that have one. A row
      // with -1 is checked for its place alone.
      EXPECT_EQ(dynamic_cast<TWinControl*>(c.control)->TabOrder(), c.tab) << c.name;
    }
  }
  EXPECT_EQ(window->mainscreen->Parent(), window->ScrollBox1);
  const struct {
    TLabel* label;
    QPoint at;
    const char* caption;
  } labels[] = {{window->Label1, {8, 8}, "Text file"},
                {window->Label2, {8, 48}, "Background JPEG"},
                {window->Label3, {8, 88}, "Prefix"},
                {window->Label4, {96, 88}, "Output dir"},
                {window->Label5, {8, 144}, "Margin"},
                {window->Label6, {56, 144}, "Side"},
                {window->Label7, {136, 144}, "Top"},
                {window->Label8, {216, 144}, "Bottom"},
                {window->Label9, {7, 172}, "JPEG Compress Level"}};
  for (const auto& l : labels) {
    // Only the position is compared, which leaves a label free to be as wide as its caption and
    // font need.
    EXPECT_EQ(QtWidget(*l.label)->pos(), l.at) << l.caption;
    EXPECT_EQ(l.label->Caption(), l.caption);
  }
  EXPECT_EQ(window->Button1->Caption(), "Start");
  EXPECT_EQ(window->BitBtn1->Caption(), "Font");
  EXPECT_EQ(window->RadioGroup1->Caption(), "Size");
  // The size buttons are controls of their own that lie within the group's rectangle, so the group
  // itself has no items.
  EXPECT_EQ(window->RadioGroup1->Items.Count(), 0);
  EXPECT_EQ(window->RadioButton1->Caption(), "PSP");
  EXPECT_EQ(window->RadioButton2->Caption(), "QVGA");
  EXPECT_EQ(window->RadioButton3->Caption(), "Custom");
  EXPECT_EQ(window->FirstTabStop(), window->Edit1);
  // The page display scrolls only when the page is larger than it.
  QScrollArea* box = QtScrollArea(*window->ScrollBox1);
  // The box is 484 by 276; a frame of 2 pixels on each side leaves exactly one 480 by 272 page,
  // hence no scroll range below.
  EXPECT_EQ(box->viewport()->size(), QSize(480, 272));
  EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
}

TEST_F(SoloStart, PictureOfTheWindow) {
  // Only there to be seen in the picture; the file is not opened, as Start has not been pressed.
  window->Edit1->SetText("/home/user/novel.txt");
  // Lets the event loop deliver pending paint events before the window is grabbed.
  RunFor(50);
  SaveAndCheckWindowPng(QtWidget(*window), "folimo-solo", QSize(500, 504));
  const QImage shown = QtWidget(*window)->grab().toImage();
  // The grab covers the whole window, so the page's corner is needed in window coordinates. It
  // serves for both pictures, as the layout does not change between them.
  const QPoint page = QtWidget(*window->mainscreen)->mapTo(QtWidget(*window), QPoint(0, 0));
  EXPECT_TRUE(AllWhite(shown, QRect(page, QSize(480, 272))));

  // Shift-JIS bytes with kanji, kana, Latin letters and half-width katakana. The last line has no
  // line end.
  window->Edit1->SetText(WriteFile("neko.txt", Sjis("吾輩は猫である。名前はまだ無い。\r\n"
                                                    "どこで生れたかとんと見当がつかぬ。\r\n"
                                                    "ABC abc 123 ｶﾀｶﾅ")));
  UserClick(window->Button1);
  // The timer goes off when the run ends. Without that the second picture would show nothing worth
  // checking, so the test stops here.
  ASSERT_TRUE(RunUntil([&] { return !window->Timer1->Enabled(); }));
  RunFor(50);
  const QImage written = QtWidget(*window)->grab().toImage();
  EXPECT_FALSE(SaveImagePng(written, "folimo-solo-page").empty());
  // The header is looked for in rows 2 to 12 of the page and the text in rows 16 to 27, so ink of
  // one cannot pass for the other. The text area starts at 2, 16, which are the side and top
  // margins of the design.
  EXPECT_FALSE(AllWhite(written, QRect(page + QPoint(2, 2), QSize(60, 11)))) << "the header";
  EXPECT_FALSE(AllWhite(written, QRect(page + QPoint(2, 16), QSize(200, 12)))) << "the text";
}

// The program entry makes the single window the main form; closing it ends the program.
TEST(SoloProgram, EntryRunsTheWindowUntilItIsClosed) {
  // In place before the program runs, so that a dialog it opened would be recorded and fail the
  // check at the end.
  vcl::ScriptedDialogs dialogs;
  bool shown = false;
  // A timer of 0 fires only once the event loop runs, and by then RunProgram has created the
  // window.
  QTimer::singleShot(0, [&] {
    ASSERT_NE(Form1, nullptr);
    // Kept in a variable outside, because the window is gone when RunProgram returns.
    shown = QtWidget(*Form1)->isVisible();
    EXPECT_EQ(Application->MainForm, Form1);
    // Closing the main form ends the event loop; that is what lets RunProgram return.
    Form1->Close();
  });
  EXPECT_EQ(RunProgram(Form1), 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Application->ComponentCount(), 0) << "the window went with the program";
  EXPECT_TRUE(dialogs.shown.empty());
  // The window has been destroyed, so the global must not go on pointing at it.
  Form1 = nullptr;
}

}  // namespace
}  // namespace pw::test
