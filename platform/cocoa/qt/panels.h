// The real panels behind the panel seam, in the system font: Qt's own file dialog (the same
// everywhere), with the accessory view taken into it below the file list while it is open and
// given back to its window afterwards, and a font panel of family, typeface and size.
#pragma once

#include "cocoa/open_panel.h"

namespace pw::cocoa {

class QtPanels : public PanelSeam {
 public:
  bool RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) override;
  void RunAlert(const NSString& title, const NSString& message) override;
  bool ChooseFont(NSFontPanelChoice& font) override;
};

}  // namespace pw::cocoa
