// The window controller of the Mac edition: holds the settings, shows page 1 after every
// setting change but the compression level, opens the text in a chosen encoding and the
// background picture, and runs the timer-driven conversion into a chosen folder.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "cocoa/controls.h"
#include "cocoa/menu_item.h"
#include "cocoa/object.h"
#include "cocoa/text_view.h"
#include "cocoa/timer.h"

class MainDialog : public NSObject {
 public:
  // Sets the start values: no background, the header on, Medium compression and spacing.
  // Touches no control.
  MainDialog* init();

  // Settings and document actions.
  void clickCompress(id sender);
  void clickNomble(id sender);
  void clickSpacer(id sender);
  void sizeChange(id sender);
  void newDocument(id sender);
  void openBackground(id sender);
  void openText(id sender);

  // Preview and conversion run.
  void renderPreview(id sender);
  void renderCancel(id sender);
  void renderStart(id sender);
  void renderTick();
  // Makes the page numbered page from text position position, shows it and, given a path,
  // writes it there; returns where the next page starts, or -1 when the text is used up.
  std::int32_t renderingImage_setPage_saveJpeg(std::int32_t position, std::int32_t page,
                                               const NSString* path);

  // Outlets: the window's objects, set when the window is made; the window owns them.
  NSButton* cancelButton = nullptr;
  NSMenuItem* compressHigh = nullptr;
  NSMenuItem* compressLow = nullptr;
  NSMenuItem* compressMedium = nullptr;
  NSTextView* editArea = nullptr;
  NSView* encodingView = nullptr;
  NSImageView* imageScreen = nullptr;
  NSMenuItem* nombleFlag = nullptr;
  NSTextField* outputPrefix = nullptr;
  NSPopUpButton* popupEncoding = nullptr;
  NSControl* popupSize = nullptr;
  NSView* prefixView = nullptr;
  NSObject* previewButton = nullptr;
  NSControl* previewButtonItem = nullptr;
  NSProgressIndicator* restBar = nullptr;
  NSTextField* sizeHeight = nullptr;
  NSPopUpButton* sizeSelect = nullptr;
  NSTextField* sizeWidth = nullptr;
  NSMenuItem* spacerLarge = nullptr;
  NSMenuItem* spacerMedium = nullptr;
  NSMenuItem* spacerSmall = nullptr;

  // Own fields.
  std::shared_ptr<NSImage> Background;
  std::int32_t compressLevel = 0;
  std::int32_t spacerLevel = 0;
  std::int32_t nombleSwitch = 0;
  std::optional<NSString> output_directory;
  std::shared_ptr<NSTimer> buildTimer;
  std::int32_t render_position = 0;
  std::int32_t page = 0;

  // The title of the program's alerts.
  static const char* const kTitle;

  // The choices of sizeSelect, in its order: the title shown and the page size it puts in
  // sizeWidth and sizeHeight. The last, Custom, puts none there (its sides are 0): the fields
  // keep theirs and can be edited.
  struct PageSizeChoice {
    const char* title;
    std::int32_t width, height;
  };
  static constexpr std::array<PageSizeChoice, 5> kPageSizes{{{"480x272 (PSP)", 480, 272},
                                                             {"240x320 (QVGA, upright)", 240, 320},
                                                             {"320x240 (QVGA)", 320, 240},
                                                             {"220x176", 220, 176},
                                                             {"Custom", 0, 0}}};

 private:
  // A choice group's action: for the sender's tag 0, 1 or 2 the sender is turned on, the two
  // items others names for that tag are turned off in that order, and level is the tag; any
  // other tag changes nothing.
  void ChooseInGroup(id sender, const std::array<std::array<NSMenuItem*, 2>, 3>& others,
                     std::int32_t& level);
  // What became of a page made by MakeShowAndSavePage: where the next page starts (-1 when
  // the text is used up), and whether the page could not be written and that ended the run.
  struct PageOutcome {
    std::int32_t next;
    bool runEnded;
  };
  // renderingImage_setPage_saveJpeg's work: lays out the page, shows it and, given a path,
  // writes it there; a page that cannot be written stops the run (StopRun).
  PageOutcome MakeShowAndSavePage(std::int32_t position, std::int32_t number, const NSString* path);
  void EndRun();
  // Ends the run with an alert; a run that cannot go on is not repeated every tick. Whether
  // there was a run to end.
  bool StopRun(const NSString& message);

  // Whether popupEncoding has been filled: once in the controller's life, which is the
  // program's.
  bool encodingsFilled_ = false;
};
