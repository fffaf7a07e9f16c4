// The Full configuration dialog: what it shows when opened, the rule of its numeric boxes
// under the user's typing, the size buttons, the quality box and bar following each other,
// and that every way of closing it hands the settings back.
#include <gtest/gtest.h>

#include <QSlider>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "closing_ways.h"
#include "doubles/vcl/scripted_dialogs.h"
#include "user_input.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"
#include "windows/conf_full.h"
#include "windows/page_settings.h"
#include "windows/shared/page_files.h"

using pw::vcl::QtButton;
using pw::vcl::QtSlider;
using pw::vcl::QtWidget;

// How a failed check prints the nine settings; in the namespace of their type, where the
// checks look for it.
std::ostream& operator<<(std::ostream& out, const PageSettings& s) {
  return out << s.imagewidth << "x" << s.imageheight << " q" << s.jpegquality << " \""
             << s.fileprefix << "\" m" << s.marginside << "," << s.margintop << ","
             << s.marginbottom << " p" << s.pagestart << "+" << s.pagestep;
}

namespace {

using pw::vcl::ScriptedDialogs;

const PageSettings kDefaults = {480, 272, 80, "book", 2, 16, 0, 1, 1};

class ConfigFullTest : public testing::Test {
 protected:
  // The fixture owns the dialog through a plain pointer. This body runs before the members are
  // destroyed, so the script is still alive while the dialog goes.
  ~ConfigFullTest() override { dialog->Free(); }

  // Hands the settings over as the main window does, shows the dialog modally with the user's
  // act run inside it and returns the modal result; the settings are then in `after`.
  TModalResult Show(const PageSettings& given, const std::function<void()>& act) {
    dialog->settings = given;
    script.Modal([&](TForm& form) {
      ASSERT_TRUE(pw::test::MakeActive(QtWidget(form)));
      act();
    });
    const TModalResult result = dialog->ShowModal();
    after = Fields();
    return result;
  }

  PageSettings Fields() const { return dialog->settings; }

  // The user goes to the box and presses the keys.
  static void TypeInto(TEdit* box, const std::vector<std::string>& keys) {
    // Keystrokes go to the focused widget, so the focus has to move first. A disabled box is not
    // expected to take them, which the "typing while closed" step below checks.
    box->SetFocus();
    pw::test::Keys(keys);
  }

  void PressOk() { pw::test::ClickButton(dialog->OKBtn); }

  // No message, no error box: only the dialog itself was shown.
  std::vector<std::string> OnlyTheDialog(std::size_t showings) const {
    // Round brackets make `showings` copies of the one line. Compared with the script's whole
    // record, any extra message or error box shows up as an additional entry.
    return std::vector<std::string>(showings, "modal Configuration - Detail mode");
  }

  ScriptedDialogs script;
  TConfigFull* dialog = new TConfigFull(nullptr);
  PageSettings after{};
};

TEST_F(ConfigFullTest, TheFormAsMade) {
  TConfigFull& d = *dialog;
  EXPECT_EQ(d.Caption(), "Configuration - Detail mode");
  EXPECT_EQ(d.ClientWidth(), 406);
  EXPECT_EQ(d.ClientHeight(), 396);
  EXPECT_EQ(Fields(), (PageSettings{0, 0, 0, "", 0, 0, 0, 0, 0}));
  EXPECT_TRUE(d.RadioButton1->Checked());
  EXPECT_FALSE(d.EditWidth->Enabled());
  EXPECT_EQ(d.EditJComp->Text(), "85");
  EXPECT_EQ(d.TrackBar1->Position(), 85);
  EXPECT_EQ(d.TrackBar1->Max(), 100);
  EXPECT_EQ(d.TrackBar1->Frequency(), 5);
  // Places within the group box.
  EXPECT_EQ(d.EditHeight->Parent(), d.GroupBox1);
  EXPECT_EQ(QtWidget(*d.EditHeight)->geometry(), QRect(176, 61, 33, 20));
  EXPECT_EQ(QtWidget(*d.GroupBox4)->geometry(), QRect(16, 256, 281, 57));
}

// One dialog for the whole table, as in the program, so each row starts from the state
// the row before left.
TEST_F(ConfigFullTest, OnOpeningThePresetOrCustomIsSelectedAndEveryBoxShowsItsField) {
  struct Case {
    int width, height;
    int button;  // 0..2 the presets, 3 Custom
  };
  const Case cases[] = {{480, 272, 0}, {300, 200, 3}, {320, 240, 1}, {240, 320, 2},
                        {272, 480, 3}, {480, 272, 0}, {0, 0, 3},     {-1, 5, 3}};
  for (const Case& c : cases) {
    const PageSettings given = {c.width, c.height, 55, "pre", 3, 17, 4, 9, 2};
    Show(given, [&] {
      TConfigFull& d = *dialog;
      const TRadioButton* buttons[] = {d.RadioButton1, d.RadioButton2, d.RadioButton3,
                                       d.RadioButtonCustom};
      for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->Checked(), i == c.button) << c.width << i;
      const bool custom = c.button == 3;
      for (const TEdit* box : {d.EditWidth, d.EditHeight}) {
        EXPECT_EQ(box->Enabled(), custom) << c.width;
        EXPECT_EQ(box->ReadOnly(), !custom) << c.width;
      }
      EXPECT_EQ(d.EditWidth->Text(), std::to_string(c.width));
      EXPECT_EQ(d.EditHeight->Text(), std::to_string(c.height));
      EXPECT_EQ(d.EditJComp->Text(), "55");
      EXPECT_EQ(d.TrackBar1->Position(), 55);
      EXPECT_EQ(d.EditPrefix->Text(), "pre");
      EXPECT_EQ(d.EditMarginSide->Text(), "3");
      EXPECT_EQ(d.EditMarginTop->Text(), "17");
      EXPECT_EQ(d.EditMarginBottom->Text(), "4");
      EXPECT_EQ(d.EditPageStart->Text(), "9");
      EXPECT_EQ(d.EditPageStep->Text(), "2");
      EXPECT_EQ(Fields(), given);
      PressOk();
    });
    EXPECT_EQ(after, given);
  }
  EXPECT_EQ(script.shown, OnlyTheDialog(std::size(cases)));
}

TEST_F(ConfigFullTest, EveryWayOfClosingHandsTheChangesBack) {
  for (const pw::test::ClosingWay& way : pw::test::ClosingWays()) {
    const TModalResult result = Show(kDefaults, [&] {
      TypeInto(dialog->EditMarginTop, {"<all>", "8"});
      pw::test::ClickRadio(QtButton(*dialog->RadioButton3));
      TypeInto(dialog->EditPrefix, {"<end>", "s"});
      dialog->EditMarginTop->SetFocus();
      way.close(*dialog, dialog->OKBtn, dialog->CancelBtn);
    });
    EXPECT_EQ(result, way.result) << way.name;
    EXPECT_EQ(after, (PageSettings{240, 320, 80, "books", 2, 8, 0, 1, 1})) << way.name;
    EXPECT_FALSE(QtWidget(*dialog)->isVisible()) << way.name;
  }
  EXPECT_EQ(script.shown, OnlyTheDialog(pw::test::ClosingWays().size()));
}

// The rule every numeric box keeps, tried on each of them in turn.
TEST_F(ConfigFullTest, ANumericBoxTakesWholeNumbersAndPutsThePreviousOneBackOnAnythingElse) {
  struct Box {
    const char* name;
    TEdit* TConfigFull::*box;
    int PageSettings::*field;
  };
  const Box boxes[] = {
      {"side", &TConfigFull::EditMarginSide, &PageSettings::marginside},
      {"top", &TConfigFull::EditMarginTop, &PageSettings::margintop},
      {"bottom", &TConfigFull::EditMarginBottom, &PageSettings::marginbottom},
      {"start", &TConfigFull::EditPageStart, &PageSettings::pagestart},
      {"step", &TConfigFull::EditPageStep, &PageSettings::pagestep},
      {"width", &TConfigFull::EditWidth, &PageSettings::imagewidth},
      {"height", &TConfigFull::EditHeight, &PageSettings::imageheight},
  };
  struct Typing {
    int start;
    std::vector<std::string> keys;
    const char* text;  // in the box afterwards
    int number;        // in the field afterwards
  };
  const Typing typings[] = {
      {16, {"<end>", "a"}, "16", 16},
      {16, {"<end>", "<bs>"}, "1", 1},
      {16, {"<end>", "<bs>", "<bs>"}, "1", 1},
      {16, {"<all>", "<del>"}, "16", 16},
      {16, {"<all>", "8"}, "8", 8},
      {7, {"<end>", " "}, "7", 7},
      {7, {"<home>", " "}, " 7", 7},
      {4, {"<home>", "-"}, "-4", -4},
      {4, {"<home>", "-", "<home>", "-"}, "-4", -4},
      {12, {"<home>", "+"}, "+12", 12},
      {12, {"<home>", "0"}, "012", 12},
      {12, {"<end>", "."}, "12", 12},
      {1, {"<home>", "$", "<end>", "F"}, "$1F", 31},
      {1, {"<home>", "0x", "<end>", "F"}, "0x1F", 31},
      {1, {"<end>", "G"}, "1", 1},
      {214748364, {"<end>", "7"}, "2147483647", 2147483647},
      {2147483647, {"<end>", "0"}, "2147483647", 2147483647},
      {-214748364, {"<end>", "8"}, "-2147483648", INT_MIN},
      {-214748364, {"<end>", "9"}, "-214748364", -214748364},
  };
  // 7777 x 7777 is no preset, so the size boxes can be typed in.
  const PageSettings base = {7777, 7777, 80, "book", 2, 16, 0, 1, 1};
  int showings = 0;
  for (const Box& b : boxes)
    for (const Typing& t : typings) {
      PageSettings given = base;
      given.*b.field = t.start;
      PageSettings expected = given;
      expected.*b.field = t.number;
      std::string text;
      Show(given, [&] {
        TypeInto(dialog->*b.box, t.keys);
        text = (dialog->*b.box)->Text();
        PressOk();
      });
      ++showings;
      EXPECT_EQ(text, t.text) << b.name << " " << t.start << " " << t.keys.back();
      EXPECT_EQ(after, expected) << b.name << " " << t.start << " " << t.keys.back();
    }
  EXPECT_EQ(script.shown, OnlyTheDialog(showings));
}

TEST_F(ConfigFullTest, SizeButtonsSetThePresetAndOnlyCustomOpensTheBoxes) {
  struct Step {
    const char* name;
    std::function<void(TConfigFull&)> act;
    const char* width;
    const char* height;
    bool open;  // the boxes enabled and writable
  };
  const Step steps[] = {
      {"Custom", [](TConfigFull& d) { pw::test::ClickRadio(QtButton(*d.RadioButtonCustom)); },
       "320", "240", true},
      {"typed width",
       [](TConfigFull& d) {
         TypeInto(d.EditWidth, {"<all>", "300"});
       },
       "300", "240", true},
      {"PSP", [](TConfigFull& d) { pw::test::ClickRadio(QtButton(*d.RadioButton1)); }, "480", "272",
       false},
      {"typing while closed",
       [](TConfigFull& d) {
         TypeInto(d.EditWidth, {"<all>", "9"});
       },
       "480", "272", false},
      // Both numbers are taken before either box is written: writing the width reads the
      // height box's old "272" into the field for a moment.
      {"QVGA", [](TConfigFull& d) { pw::test::ClickRadio(QtButton(*d.RadioButton2)); }, "320",
       "240", false},
      {"QVGA upright", [](TConfigFull& d) { pw::test::ClickRadio(QtButton(*d.RadioButton3)); },
       "240", "320", false},
      {"QVGA upright again", [](TConfigFull& d) { d.RadioButton3->SetChecked(true); }, "240", "320",
       false},
      {"Custom again", [](TConfigFull& d) { d.RadioButtonCustom->SetChecked(true); }, "240", "320",
       true},
      {"typed height",
       [](TConfigFull& d) {
         TypeInto(d.EditHeight, {"<end>", "<bs>", "5"});
       },
       "240", "325", true},
  };
  Show({320, 240, 80, "book", 2, 16, 0, 1, 1}, [&] {
    TConfigFull& d = *dialog;
    for (const Step& step : steps) {
      step.act(d);
      EXPECT_EQ(d.EditWidth->Text(), step.width) << step.name;
      EXPECT_EQ(d.EditHeight->Text(), step.height) << step.name;
      EXPECT_EQ(d.settings.imagewidth, std::stoi(step.width)) << step.name;
      EXPECT_EQ(d.settings.imageheight, std::stoi(step.height)) << step.name;
      for (const TEdit* box : {d.EditWidth, d.EditHeight}) {
        EXPECT_EQ(box->Enabled(), step.open) << step.name;
        EXPECT_EQ(box->ReadOnly(), !step.open) << step.name;
      }
    }
    PressOk();
  });
  EXPECT_EQ(after.imagewidth, 240);
  EXPECT_EQ(after.imageheight, 325);
}

TEST_F(ConfigFullTest, TheQualityBoxAndTheBarFollowEachOther) {
  struct Case {
    int given;
    std::function<void(TConfigFull&)> act;
    const char* text;
    int bar, quality;
  };
  auto typed = [](std::vector<std::string> keys) {
    // The keys are captured by copy because the act runs long after `typed` has returned.
    return [keys](TConfigFull& d) { TypeInto(d.EditJComp, keys); };
  };
  // The bar stops at 0 and 100, and it writes its position back to the box only when it moves.
  // From 15, typing 0 gives 150: the bar moves to 100 and the box becomes "100". From 100, typing
  // 0 gives 1000: the bar is already at its end, stays there, and both the box and the field keep
  // 1000. From 20, a minus gives -20, which moves the bar to 0 and the box with it.
  const Case cases[] = {
      {80, [](TConfigFull& d) { ASSERT_TRUE(pw::test::DragSlider(QtSlider(*d.TrackBar1), 40)); },
       "40", 40, 40},
      {40,
       [](TConfigFull& d) {
         d.TrackBar1->SetFocus();
         pw::test::Keys({"<end>"});
       },
       "100", 100, 100},
      {50, typed({"<all>", "55"}), "55", 55, 55},
      {15, typed({"<end>", "0"}), "100", 100, 100},
      {100, typed({"<end>", "0"}), "1000", 100, 1000},
      {20, typed({"<home>", "-"}), "0", 0, 0},
      {40, typed({"<end>", "a"}), "40", 40, 40},
      {7, typed({"<end>", "<bs>"}), "7", 7, 7},
      {7, typed({"<home>", "$", "<end>", "F"}), "100", 100, 100},  // $7F is 127
  };
  for (const Case& c : cases) {
    Show({480, 272, c.given, "book", 2, 16, 0, 1, 1}, [&] {
      c.act(*dialog);
      EXPECT_EQ(dialog->EditJComp->Text(), c.text) << c.given << " " << c.text;
      EXPECT_EQ(dialog->TrackBar1->Position(), c.bar) << c.given << " " << c.text;
      PressOk();
    });
    EXPECT_EQ(after.jpegquality, c.quality) << c.given << " " << c.text;
  }
}

// Where the bar was left decides whether a quality outside 0..100 is drawn into that range
// when the dialog opens.
TEST_F(ConfigFullTest, OnOpeningAQualityOutsideTheBarIsClampedOnlyWhenTheBarMoves) {
  struct Case {
    int given;
    const char* text;
    int bar, quality;
  };
  // The order of the rows is the point. The bar starts at 85, so the first 1000 moves it to 100
  // and is clamped; the second finds it at 100 and stays 1000. In the same way the first -3 pulls
  // the bar down to 0 and becomes 0, and the second is left as -3.
  const Case cases[] = {{1000, "100", 100, 100},
                        {1000, "1000", 100, 1000},
                        {-3, "0", 0, 0},
                        {-3, "-3", 0, -3},
                        {50, "50", 50, 50}};
  for (const Case& c : cases) {
    std::string text;
    // No position of the bar, so the value shows whether the act has run.
    int bar = -1;
    Show({480, 272, c.given, "book", 2, 16, 0, 1, 1}, [&] {
      text = dialog->EditJComp->Text();
      bar = dialog->TrackBar1->Position();
      PressOk();
    });
    EXPECT_EQ(text, c.text) << c.given;
    EXPECT_EQ(bar, c.bar) << c.given;
    EXPECT_EQ(after.jpegquality, c.quality) << c.given;
  }
}

TEST_F(ConfigFullTest, ThePrefixTakesAnyTextTheEmptyOneIncluded) {
  struct Case {
    const char* given;
    std::vector<std::string> keys;
    const char* prefix;
  };
  // Unlike the numeric boxes, nothing is put back here: an emptied box stores an empty prefix, and
  // spaces at either end are kept. The row without keys checks that an empty prefix also survives
  // opening and closing.
  const Case cases[] = {
      {"book", {"<all>", "<bs>"}, ""},
      {"", {}, ""},
      {"book", {"<all>", " a-1 "}, " a-1 "},
      {"", {"x"}, "x"},
  };
  for (const Case& c : cases) {
    Show({480, 272, 80, c.given, 2, 16, 0, 1, 1}, [&] {
      TypeInto(dialog->EditPrefix, c.keys);
      PressOk();
    });
    EXPECT_EQ(after.fileprefix, c.prefix) << c.given;
  }
}

// The dialog takes any whole number for the size, as it does for every box; a size the page
// cannot have is refused, with a message, where the page is made (the preview the main window
// draws as soon as the dialog closes).
TEST_F(ConfigFullTest, ASizeBelowOnePixelIsTakenAndLeftToThePageToRefuse) {
  Show({300, 200, 80, "book", 2, 16, 0, 1, 1}, [&] {
    TypeInto(dialog->EditWidth, {"<all>", "0"});
    // Turns "200" into "-200", which is a whole number and therefore kept.
    TypeInto(dialog->EditHeight, {"<home>", "-"});
    PressOk();
  });
  EXPECT_EQ(after.imagewidth, 0);
  EXPECT_EQ(after.imageheight, -200);
  EXPECT_EQ(script.shown, OnlyTheDialog(1));
  // Called directly, because the dialog itself closed without any message for this same size.
  EXPECT_THROW(CheckPageSize(after.imagewidth, after.imageheight), EInvalidGraphic);
}

TEST_F(ConfigFullTest, TabGoesThroughTheFormThenEachGroupBoxInItsOwnOrder) {
  const TConfigFull& d = *dialog;
  // Of the size buttons only the selected one, Custom here, is a tab stop.
  std::vector<QWidget*> expected;
  // The list type is spelled out because the controls are of different classes and it could not be
  // deduced. OK stands at both ends to show that the last Tab wraps round. The size boxes appear
  // only because 300 x 200 selects Custom; disabled boxes would be skipped.
  for (const TWinControl* c : std::initializer_list<const TWinControl*>{
           d.OKBtn, d.CancelBtn, d.RadioButtonCustom, d.EditWidth, d.EditHeight, d.EditJComp,
           d.TrackBar1, d.EditPrefix, d.EditMarginBottom, d.EditMarginSide, d.EditMarginTop,
           d.EditPageStart, d.EditPageStep, d.OKBtn})
    expected.push_back(QtWidget(*c));
  std::vector<QWidget*> focus;
  Show({300, 200, 80, "book", 2, 16, 0, 1, 1}, [&] {
    for (std::size_t i = 0; i < expected.size(); ++i) {
      // Noted before the Tab is pressed, so the first entry is the control that has the focus on
      // opening.
      focus.push_back(QApplication::focusWidget());
      pw::test::Keys({"<tab>"});
    }
    PressOk();
  });
  EXPECT_EQ(focus, expected);
}

TEST_F(ConfigFullTest, ArrowKeysMoveAmongTheSizeButtonsInTabOrder) {
  struct Press {
    int key;
    TRadioButton* TConfigFull::*selected;
    int width, height;
    bool open;
  };
  const Press presses[] = {
      {Qt::Key_Down, &TConfigFull::RadioButton2, 320, 240, false},
      {Qt::Key_Right, &TConfigFull::RadioButtonCustom, 320, 240, true},
      {Qt::Key_Down, &TConfigFull::RadioButton3, 240, 320, false},  // past the size boxes
      {Qt::Key_Down, &TConfigFull::RadioButton1, 480, 272, false},
      {Qt::Key_Up, &TConfigFull::RadioButton3, 240, 320, false},
  };
  Show(kDefaults, [&] {
    TConfigFull& d = *dialog;
    pw::test::Keys({"<tab>", "<tab>"});  // OK, Cancel, then the selected size button
    ASSERT_EQ(QApplication::focusWidget(), QtWidget(*d.RadioButton1));
    for (const Press& press : presses) {
      pw::test::KeyStroke(press.key);
      TRadioButton* selected = d.*press.selected;
      EXPECT_TRUE(selected->Checked()) << selected->Caption();
      EXPECT_EQ(QApplication::focusWidget(), QtWidget(*selected)) << selected->Caption();
      EXPECT_EQ(d.settings.imagewidth, press.width) << selected->Caption();
      EXPECT_EQ(d.settings.imageheight, press.height) << selected->Caption();
      EXPECT_EQ(d.EditWidth->Enabled(), press.open) << selected->Caption();
    }
    PressOk();
  });
  EXPECT_EQ(after.imagewidth, 240);
  EXPECT_EQ(after.imageheight, 320);
}

// Renders the dialog as shown to conf_full.png for a person to look at.
TEST_F(ConfigFullTest, RendersAsShownToAPng) {
  // A size that is no preset, so that the picture shows the size boxes open.
  Show({300, 200, 55, "book", 2, 16, 0, 1, 1}, [&] {
    pw::test::SaveAndCheckWindowPng(QtWidget(*dialog), "conf_full", QSize(406, 396));
    PressOk();
  });
}

}  // namespace
