// The captions of the single window fit the places it gives them.
#include <map>

#include "solo_window_fixture.h"
#include "window_png.h"

namespace pw::test {
namespace {

using Faults = std::vector<std::string>;

// Every caption, in its control's own font, is no wider than its control leaves it (a label
// the width the window gives it), and the size buttons start below the Size group's caption
// and frame.
TEST_F(SoloWindowTest, CaptionsFitTheirPlaces) {
  TForm1& w = *window;
  const std::map<const QWidget*, int> labelWidths = {
      {w.Label1->Widget(), 43}, {w.Label2->Widget(), 93}, {w.Label3->Widget(), 30},
      {w.Label4->Widget(), 51}, {w.Label5->Widget(), 34}, {w.Label6->Widget(), 22},
      {w.Label7->Widget(), 19}, {w.Label8->Widget(), 37}, {w.Label9->Widget(), 115}};
  EXPECT_EQ(CaptionsThatDoNotFit(w.Widget(), labelWidths), Faults{});
  EXPECT_EQ(ControlsOnGroupFrames(w.Widget()), Faults{});
}

}  // namespace
}  // namespace pw::test
