// The captions of the single window fit the places it gives them.
#include <map>

#include "solo_window_fixture.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"

using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using Faults = std::vector<std::string>;

// Every caption, in its control's own font, is no wider than its control leaves it (a label
// the width the window gives it), and the size buttons start below the Size group's caption
// and frame.
TEST_F(SoloWindowTest, CaptionsFitTheirPlaces) {
  TForm1& w = *window;
  const std::map<const QWidget*, int> labelWidths = {
      {QtWidget(*w.Label1), 43}, {QtWidget(*w.Label2), 93}, {QtWidget(*w.Label3), 30},
      {QtWidget(*w.Label4), 51}, {QtWidget(*w.Label5), 34}, {QtWidget(*w.Label6), 22},
      {QtWidget(*w.Label7), 19}, {QtWidget(*w.Label8), 37}, {QtWidget(*w.Label9), 115}};
  EXPECT_EQ(CaptionsThatDoNotFit(QtWidget(w), labelWidths), Faults{});
  EXPECT_EQ(ControlsOnGroupFrames(QtWidget(w)), Faults{});
}

}  // namespace
}  // namespace pw::test
