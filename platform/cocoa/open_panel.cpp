/*
 * Runs the modal panels through the seam in force and turns its answers into Cocoa results. Each
 * call holds a modal scope while its panel is open, and open panels pass the last chosen folder on
 * to the next.
 */
#include "cocoa/open_panel.h"

#include <QFileInfo>

#include "cocoa/qt/qt_access.h"
#include "cocoa/timer.h"

namespace pw::cocoa {
namespace {

// Where the next panel starts.
NSString& LastFolder() {
  static NSString folder;
  return folder;
}

}  // namespace

}  // namespace pw::cocoa

std::shared_ptr<NSFont> NSFontPanelChooseFont(const NSFont& font) {
  const NSModalScope modal;
  // Passed in as the offer and overwritten with the answer; the family is the one of the resolved
  // Qt font.
  NSFontPanelChoice choice{pw::cocoa::NSStringFrom(pw::cocoa::QFontOf(font).family()),
                           font.typeface(), font.pointSize()};
  if (!pw::cocoa::Panels().ChooseFont(choice)) return nullptr;
  return NSFont::fontWithFamily_typeface_size(choice.family, choice.typeface, choice.size);
}

NSInteger NSRunAlertPanel(const NSString& title, const NSString& message) {
  const NSModalScope modal;
  pw::cocoa::Panels().RunAlert(title, message);
  return NSOKButton;
}

std::shared_ptr<NSOpenPanel> NSOpenPanel::openPanel() {
  return std::shared_ptr<NSOpenPanel>(new NSOpenPanel);
}

NSInteger NSOpenPanel::runModalForTypes(const std::vector<NSString>* types) {
  // A null list allows any file, whereas an empty one restricts the panel to no extensions.
  request_.anyType = types == nullptr;
  request_.types = types ? *types : std::vector<NSString>();
  request_.directory = pw::cocoa::LastFolder();
  const NSModalScope modal;
  NSString chosen;
  // Cancelling returns before filename_ and the remembered folder change.
  if (!pw::cocoa::Panels().RunOpenPanel(request_, chosen)) return NSCancelButton;
  filename_ = chosen;
  const QFileInfo info(pw::cocoa::QStringOf(chosen));
  // The second test also covers a path that is not an existing folder when only folders could be
  // chosen.
  const bool folder = info.isDir() || (request_.canChooseDirectories && !request_.canChooseFiles);
  pw::cocoa::LastFolder() =
      pw::cocoa::NSStringFrom(folder ? info.absoluteFilePath() : info.absolutePath());
  return NSOKButton;
}
