// Open panels that choose one file or one folder, with an accessory view shown inside them,
// the font panel, and alert panels with one message and OK. Every panel is shown through one
// seam: the program gets a real Qt file dialog, a test answers from a script. While a panel is open
// the event loop leaves its default mode, so no timer fires.
#pragma once

#include <memory>
#include <vector>

#include "cocoa/controls.h"
#include "cocoa/font.h"
#include "cocoa/object.h"
#include "core/seam.h"

enum : NSInteger { NSCancelButton = 0, NSOKButton = 1 };

// What a panel is asked to show.
struct NSOpenPanelRequest {
  bool canChooseFiles = true;
  bool canChooseDirectories = false;
  bool canCreateDirectories = false;
  NSView* accessoryView = nullptr;  // shown inside the panel while it is open; none: nothing
  bool anyType = true;              // false: only files whose extension is among types
  std::vector<NSString> types;
  NSString directory;  // the folder the panel starts in; empty: the working folder
};

class NSOpenPanel : public NSObject {
 public:
  static std::shared_ptr<NSOpenPanel> openPanel();

  void setCanChooseFiles(bool can) { request_.canChooseFiles = can; }
  void setCanChooseDirectories(bool can) { request_.canChooseDirectories = can; }
  void setCanCreateDirectories(bool can) { request_.canCreateDirectories = can; }
  void setAccessoryView(NSView* view) { request_.accessoryView = view; }

  // Shows the panel modally; nil types: any file. NSOKButton when the user confirms a choice,
  // NSCancelButton otherwise. Every panel starts in the folder chosen last in any of them
  // during the program's life: a chosen folder itself, or the folder of a chosen file.
  NSInteger runModalForTypes(const std::vector<NSString>* types);
  // The full path of the choice confirmed last; empty before.
  NSString filename() const { return filename_; }

 private:
  NSOpenPanel() = default;
  NSOpenPanelRequest request_;
  NSString filename_;
};

// What the font panel shows and hands back: a family, one of its typefaces and a size in page
// pixels, fractions kept.
struct NSFontPanelChoice {
  NSString family;
  NSString typeface;
  float size = 0;
};

// The font panel, opened on font as it is (its installed family, its typeface, its size): the
// font the user confirms, whole, or nil when the panel is cancelled.
std::shared_ptr<NSFont> NSFontPanelChooseFont(const NSFont& font);

// An alert panel with the title, the message and OK, shown modally; gives NSOKButton.
NSInteger NSRunAlertPanel(const NSString& title, const NSString& message);

namespace pw::cocoa {

class PanelSeam {
 public:
  virtual ~PanelSeam() = default;
  // Shows the panel the request describes; on true, chosen holds the full path confirmed.
  virtual bool RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) = 0;
  virtual void RunAlert(const NSString& title, const NSString& message) = 0;
  // Opens on font; on true, font holds the choice.
  virtual bool ChooseFont(NSFontPanelChoice& font) = 0;
};

// The seam in force: the real panels unless a ScopedPanels is alive.
PanelSeam& Panels();

// Puts a seam in force for its own lifetime.
using ScopedPanels = pw::ScopedSeam<PanelSeam>;

}  // namespace pw::cocoa
