// The Easy configuration dialog: what it selects when shown, what the user's choices store,
// and that every way of closing it hands the choices back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "closing_ways.h"
#include "doubles/vcl/scripted_dialogs.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"
#include "windows/conf_easy.h"

using pw::vcl::QtItemButton;
using pw::vcl::QtWidget;

namespace {

using pw::vcl::ScriptedDialogs;

struct Page {
  int width, height, quality;
  bool operator==(const Page&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Page& p) {
  return out << p.width << " x " << p.height << " q" << p.quality;
}

class ConfigEasyTest : public testing::Test {
 protected:
  ~ConfigEasyTest() override { dialog->Free(); }

  // Fills the fields as the main window does, shows the dialog modally with the user's act
  // run inside it and returns the modal result; the fields are then in `after`.
  TModalResult Show(const Page& given, const std::function<void()>& act) {
    dialog->imagewidth = given.width;
    dialog->imageheight = given.height;
    dialog->jpegquality = given.quality;
    script.Modal([&](TForm& form) {
      seen = Fields();
      ASSERT_TRUE(pw::test::MakeActive(QtWidget(form)));
      act();
    });
    const TModalResult result = dialog->ShowModal();
    after = Fields();
    return result;
  }

  Page Fields() const { return {dialog->imagewidth, dialog->imageheight, dialog->jpegquality}; }
  void Choose(TRadioGroup* group, int item) { pw::test::ClickRadio(QtItemButton(*group, item)); }
  void PressOk() { pw::test::ClickButton(dialog->OKBtn); }

  ScriptedDialogs script;
  TConfigEasy* dialog = new TConfigEasy(nullptr);
  Page seen{};   // the fields when the user could first act
  Page after{};  // the fields once the dialog has closed
};

TEST_F(ConfigEasyTest, TheFormAsMade) {
  EXPECT_EQ(dialog->Caption(), "Configuration - Easy mode");
  EXPECT_EQ(dialog->ClientWidth(), 318);
  EXPECT_EQ(dialog->ClientHeight(), 234);
  EXPECT_EQ(Fields(), (Page{0, 0, 0}));
  EXPECT_EQ(dialog->RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(dialog->RadioGroup2->ItemIndex(), 1);
  EXPECT_EQ(dialog->RadioGroup2->Items.Strings(2), "High Compress (low quality)");
  EXPECT_EQ(QtWidget(*dialog->RadioGroup1)->geometry(), QRect(16, 16, 201, 89));
  EXPECT_EQ(QtWidget(*dialog->CancelBtn)->geometry(), QRect(231, 38, 75, 25));
}

// One dialog for the whole table, as in the program, so each row starts from the
// selection the row before left.
TEST_F(ConfigEasyTest, OnOpeningEachPresetIsSelectedAndAnyOtherSizeBecomesTheFirst) {
  struct Case {
    Page given;
    int sizeItem;
    Page shown;  // the quality always comes back as 80
  };
  const Case cases[] = {
      {{480, 272, 80}, 0, {480, 272, 80}}, {{320, 240, 95}, 1, {320, 240, 80}},
      {{240, 320, 60}, 2, {240, 320, 80}}, {{600, 400, 1000}, 0, {480, 272, 80}},
      {{240, 320, 80}, 2, {240, 320, 80}}, {{272, 480, 80}, 0, {480, 272, 80}},
      {{0, 0, -5}, 0, {480, 272, 80}},     {{320, 240, 60}, 1, {320, 240, 80}},
  };
  for (const Case& c : cases) {
    int sizeItem = -2, level = -2;
    EXPECT_EQ(Show(c.given,
                   [&] {
                     sizeItem = dialog->RadioGroup1->ItemIndex();
                     level = dialog->RadioGroup2->ItemIndex();
                     PressOk();
                   }),
              mrOk)
        << c.given;
    EXPECT_EQ(sizeItem, c.sizeItem) << c.given;
    EXPECT_EQ(level, 1) << c.given;
    EXPECT_EQ(seen, c.shown) << c.given;
    EXPECT_EQ(after, c.shown) << c.given;
  }
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(ConfigEasyTest, EveryWayOfClosingHandsTheChoicesBack) {
  for (const pw::test::ClosingWay& way : pw::test::ClosingWays()) {
    const TModalResult result = Show({480, 272, 80}, [&] {
      Choose(dialog->RadioGroup1, 2);
      Choose(dialog->RadioGroup2, 2);
      way.close(*dialog, dialog->OKBtn, dialog->CancelBtn);
    });
    EXPECT_EQ(result, way.result) << way.name;
    EXPECT_EQ(after, (Page{240, 320, 60})) << way.name;
    EXPECT_FALSE(QtWidget(*dialog)->isVisible()) << way.name;
  }
  EXPECT_EQ(script.shown.size(), pw::test::ClosingWays().size());
  EXPECT_TRUE(script.AllAnswered());
}

TEST_F(ConfigEasyTest, EachChoiceStoresItsValueAtOnce) {
  struct Choice {
    int group;  // 1 or 2
    int item;
    Page fields;
  };
  const Choice choices[] = {
      {1, 1, {320, 240, 80}}, {2, 0, {320, 240, 95}}, {1, 2, {240, 320, 95}},
      {2, 2, {240, 320, 60}}, {1, 0, {480, 272, 60}}, {2, 1, {480, 272, 80}},
      {2, 1, {480, 272, 80}},  // the selected item again: nothing changes
  };
  Show({480, 272, 80}, [&] {
    for (const Choice& c : choices) {
      Choose(c.group == 1 ? dialog->RadioGroup1 : dialog->RadioGroup2, c.item);
      EXPECT_EQ(Fields(), c.fields) << c.group << ":" << c.item;
    }
    PressOk();
  });
  EXPECT_EQ(after, (Page{480, 272, 80}));
}

TEST_F(ConfigEasyTest, TabGoesFromOkToCancelToEachGroup) {
  std::vector<QWidget*> focus;
  Show({480, 272, 80}, [&] {
    for (int i = 0; i < 5; ++i) {
      focus.push_back(QApplication::focusWidget());
      pw::test::Keys({"<tab>"});
    }
    PressOk();
  });
  const std::vector<QWidget*> expected = {
      QtWidget(*dialog->OKBtn), QtWidget(*dialog->CancelBtn), QtItemButton(*dialog->RadioGroup1, 0),
      QtItemButton(*dialog->RadioGroup2, 1), QtWidget(*dialog->OKBtn)};
  EXPECT_EQ(focus, expected);
}

// Renders the dialog as shown to conf_easy.png for a person to look at.
TEST_F(ConfigEasyTest, RendersAsShownToAPng) {
  Show({320, 240, 80}, [&] {
    pw::test::SaveAndCheckWindowPng(QtWidget(*dialog), "conf_easy", QSize(318, 234));
    PressOk();
  });
}

}  // namespace
