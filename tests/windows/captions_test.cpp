// The captions of the main window and its dialogs fit the places the windows give them.
#include <functional>
#include <map>

#include "conf_easy.h"
#include "conf_full.h"
#include "main_window_fixture.h"
#include "version.h"
#include "window_png.h"

namespace pw::test {
namespace {

using Faults = std::vector<std::string>;

// Every caption, in its control's own font, is no wider than its control leaves it, and the
// controls of every group start below the group's caption and frame. A label's room is the
// width its window gives it, or where none is given, the space up to the next control less
// a gap of 4 pixels.
TEST_F(MainWindowTest, CaptionsFitTheirPlaces) {
  TMainWindow& w = *window;
  const TConfigFull& full = *w.fulldialog;
  const TAboutBox& about = *w.aboutdialog;
  const struct {
    const char* name;
    std::function<void()> show;  // shows the dialog modally; none for the main window
    std::map<const QWidget*, int> labelWidths;
  } windows[] = {
      {"main window",
       {},
       {{w.Label2->Widget(), 56 - 16 - 4},
        {w.LabelImageSize->Widget(), 304 - 56 - 4},
        {w.Label1->Widget(), 96 - 16 - 4},
        {w.Label4->Widget(), 481},
        {w.Label3->Widget(), 481}}},
      {"About box",
       [&] { w.About1Click(&w); },
       {{about.ProductName->Widget(), 281 - 88 - 4},
        {about.Version->Widget(), 281 - 88 - 4},
        {about.Copyright->Widget(), 281 - 8 - 4},
        {about.URL->Widget(), 281 - 32 - 4}}},
      {"Easy dialog", [&] { w.EasyConfig1Click(&w); }, {}},
      {"Full dialog",
       [&] { w.FullConfig1Click(&w); },
       {{full.Label1->Widget(), 8},
        {full.Label2->Widget(), 9},
        {full.Label6->Widget(), 20},
        {full.Label7->Widget(), 18},
        {full.Label8->Widget(), 34},
        {full.Label3->Widget(), 24},
        {full.Label4->Widget(), 22}}},
  };
  for (const auto& shown : windows) {
    const auto check = [&](TForm& form) {
      EXPECT_EQ(CaptionsThatDoNotFit(form.Widget(), shown.labelWidths), Faults{}) << shown.name;
      EXPECT_EQ(ControlsOnGroupFrames(form.Widget()), Faults{}) << shown.name;
    };
    if (!shown.show) {
      check(w);
      continue;
    }
    dialogs.Modal([&](TForm& form) {
      check(form);
      form.SetModalResult(mrOk);
    });
    shown.show();
  }
  EXPECT_TRUE(dialogs.AllAnswered());
}

}  // namespace
}  // namespace pw::test
