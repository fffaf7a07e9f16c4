// The Edit menu's two configuration commands: the main window's settings go into the dialog,
// come back however it is closed, and the size label and the preview follow.
#include "closing_ways.h"
#include "main_window_fixture.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using ConfigCommands = MainWindowTest;

// The rounds share one window, so each must first put back a size that is no preset and a quality
// other than 80; the round before left 480 x 272 at 80, which would pass even if the dialog
// changed nothing.
TEST_F(ConfigCommands, EasyDialogHandsBackItsValuesHoweverItIsClosed) {
  for (const ClosingWay& way : ClosingWays()) {
    SCOPED_TRACE(way.name);
    window->settings.imagewidth = 600;  // no preset: the dialog makes it 480 x 272
    window->settings.imageheight = 400;
    window->settings.jpegquality = 95;  // the dialog resets it to 80
    // After the first round the label already reads 480 x 272, so only a text the command must
    // overwrite shows that it was written again.
    window->LabelImageSize->SetCaption("stale");
    // The script has to be queued before the menu choice, which shows the dialog modally and goes
    // on only once it is closed.
    dialogs.Modal([&](TForm& form) {
      MakeActive(QtWidget(form));
      EXPECT_EQ(window->easydialog->RadioGroup1->ItemIndex(), 0);
      way.close(form, window->easydialog->OKBtn, window->easydialog->CancelBtn);
    });
    EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->EasyConfig1)); }));
    EXPECT_EQ(dialogs.shown.back(), "modal Configuration - Easy mode");
    EXPECT_EQ(window->settings.imagewidth, 480);
    EXPECT_EQ(window->settings.imageheight, 272);
    EXPECT_EQ(window->settings.jpegquality, 80);
    EXPECT_EQ(window->LabelImageSize->Caption(), "480 x 272");
  }
}

TEST_F(ConfigCommands, FullDialogHandsBackAllNineSettingsAlsoOnCancel) {
  window->settings.imagewidth = 320;
  window->settings.imageheight = 240;
  window->settings.jpegquality = 55;
  window->settings.fileprefix = "page";
  window->settings.pagestart = 3;
  dialogs.Modal([&](TForm&) {
    TConfigFull& full = *window->fulldialog;
    EXPECT_EQ(full.EditWidth->Text(), "320");
    EXPECT_EQ(full.EditJComp->Text(), "55");
    EXPECT_EQ(full.EditPrefix->Text(), "page");
    EXPECT_EQ(full.EditPageStart->Text(), "3");
    // 320 x 240 opens as a preset with its size boxes closed. Custom opens them and leaves both
    // numbers as they are; choosing a preset after the edits would overwrite them.
    full.RadioButtonCustom->SetChecked(true);
    full.EditWidth->SetText("300");
    full.EditHeight->SetText("200");
    full.EditJComp->SetText("70");
    full.EditPrefix->SetText("");
    full.EditMarginSide->SetText("5");
    full.EditMarginTop->SetText("30");
    full.EditMarginBottom->SetText("7");
    full.EditPageStart->SetText("10");
    full.EditPageStep->SetText("-2");
    // Each edit is already in the dialog's settings by now, so Cancel has nothing left to undo.
    ClickButton(full.CancelBtn);
  });
  EXPECT_TRUE(Previews([&] { EXPECT_TRUE(UserChoose(window->FullConfig1)); }));
  // Comparing the whole list also shows that no error box followed the dialog.
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"modal Configuration - Detail mode"});
  EXPECT_EQ(window->settings.imagewidth, 300);
  EXPECT_EQ(window->settings.imageheight, 200);
  EXPECT_EQ(window->settings.jpegquality, 70);
  EXPECT_EQ(window->settings.fileprefix, "");
  EXPECT_EQ(window->settings.marginside, 5);
  EXPECT_EQ(window->settings.margintop, 30);
  EXPECT_EQ(window->settings.marginbottom, 7);
  EXPECT_EQ(window->settings.pagestart, 10);
  EXPECT_EQ(window->settings.pagestep, -2);
  // The current page moves to the new start, 10, rather than staying at the 3 set above.
  EXPECT_EQ(window->pagenumber, 10);
  EXPECT_EQ(window->LabelImageSize->Caption(), "300 x 200");
  EXPECT_EQ(Preview().size(), QSize(300, 200));
}

TEST_F(ConfigCommands, ASizeThePageCannotHaveIsTakenAndRefusedWithAMessage) {
  dialogs.Modal([&](TForm&) {
    TConfigFull& full = *window->fulldialog;
    full.RadioButtonCustom->SetChecked(true);
    // Only the width changes; the height stays 272, hence "0 x 272" in the label and the message.
    full.EditWidth->SetText("0");
    ClickButton(full.OKBtn);
  });
  // True here means the command could be chosen, not that the page was accepted.
  EXPECT_TRUE(UserChoose(window->FullConfig1));
  EXPECT_EQ(window->settings.imagewidth, 0);
  EXPECT_EQ(window->LabelImageSize->Caption(), "0 x 272");
  ASSERT_EQ(dialogs.Errors().size(), 1u);
  EXPECT_NE(dialogs.Errors()[0].find("Page size 0 x 272 is out of range"), std::string::npos);
}

TEST_F(ConfigCommands, UnreachableDuringARun) {
  window->Notebook->SetText(Lines(200));
  // The run is still going when this returns, so both choices below fall inside it until RunToEnd
  // finishes it.
  window->Button1Click(window);
  EXPECT_FALSE(UserChoose(window->EasyConfig1));
  EXPECT_FALSE(UserChoose(window->FullConfig1));
  EXPECT_TRUE(dialogs.shown.empty());
  ASSERT_TRUE(RunToEnd());
  dialogs.Modal([&](TForm&) { ClickButton(window->easydialog->OKBtn); });
  EXPECT_TRUE(UserChoose(window->EasyConfig1));
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"modal Configuration - Easy mode"});
}

}  // namespace
}  // namespace pw::test
