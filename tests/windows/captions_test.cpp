// The captions of the main window and its dialogs fit the places the windows give them.
#include <functional>
#include <map>

#include "main_window_fixture.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"
#include "windows/conf_easy.h"
#include "windows/conf_full.h"
#include "windows/version.h"

using pw::vcl::QtWidget;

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
       {{QtWidget(*w.Label2), 56 - 16 - 4},
        {QtWidget(*w.LabelImageSize), 304 - 56 - 4},
        {QtWidget(*w.Label1), 96 - 16 - 4},
        {QtWidget(*w.Label4), 481},
        {QtWidget(*w.Label3), 481}}},
      {"About box",
       [&] { w.About1Click(&w); },
       {{QtWidget(*about.ProductName), 281 - 88 - 4},
        {QtWidget(*about.Version), 281 - 88 - 4},
        {QtWidget(*about.Copyright), 281 - 8 - 4},
        {QtWidget(*about.URL), 281 - 32 - 4}}},
      {"Easy dialog", [&] { w.EasyConfig1Click(&w); }, {}},
      {"Full dialog",
       [&] { w.FullConfig1Click(&w); },
       {{QtWidget(*full.Label1), 8},
        {QtWidget(*full.Label2), 9},
        {QtWidget(*full.Label6), 20},
        {QtWidget(*full.Label7), 18},
        {QtWidget(*full.Label8), 34},
        {QtWidget(*full.Label3), 24},
        {QtWidget(*full.Label4), 22}}},
  };
  for (const auto& shown : windows) {
    const auto check = [&](TForm& form) {
      EXPECT_EQ(CaptionsThatDoNotFit(QtWidget(form), shown.labelWidths), Faults{}) << shown.name;
      EXPECT_EQ(ControlsOnGroupFrames(QtWidget(form)), Faults{}) << shown.name;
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
