// The ways a user closes a configuration dialog, with the modal result each must give: the
// OK and Cancel buttons clicked, Enter and Escape pressed where the focus is, the close box.
#pragma once

#include <functional>
#include <vector>

#include "pointer_input.h"
#include "user_input.h"
#include "vcl/forms.h"
#include "vcl/qt/widgets.h"

using pw::vcl::QtWidget;

namespace pw::test {

inline void ClickButton(TButton* button) {
  MouseClick(QtWidget(*button), QtWidget(*button)->rect().center());
}

struct ClosingWay {
  const char* name;
  std::function<void(TForm& form, TButton* ok, TButton* cancel)> close;
  TModalResult result;
};

inline const std::vector<ClosingWay>& ClosingWays() {
  static const std::vector<ClosingWay> ways = {
      {"OK", [](TForm&, TButton* ok, TButton*) { ClickButton(ok); }, mrOk},
      {"Cancel", [](TForm&, TButton*, TButton* cancel) { ClickButton(cancel); }, mrCancel},
      {"Enter", [](TForm&, TButton*, TButton*) { Keys({"<enter>"}); }, mrOk},
      {"Escape", [](TForm&, TButton*, TButton*) { Keys({"<esc>"}); }, mrCancel},
      {"close box", [](TForm& form, TButton*, TButton*) { QtWidget(form)->close(); }, mrCancel},
  };
  return ways;
}

}  // namespace pw::test
