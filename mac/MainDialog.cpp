/*
 * Turns the editor's text into numbered JPEG pages and shows each page as it is made. Menu and
 * size actions store settings, and those that change the page's look redraw page 1 through
 * renderPreview. Preview and run share MakeShowAndSavePage, which reads text, fonts, colours and
 * settings afresh on each call and returns the position where the next page begins. renderStart
 * asks for a folder and starts a repeating timer; renderTick then makes one page per tick until
 * the text ends, a page fails or the user cancels. EndRun undoes what renderStart did to the
 * controls.
 */
#include "MainDialog.h"

#include "TextRenderImage.h"
#include "cocoa/image.h"
#include "cocoa/open_panel.h"
#include "cocoa/string_encoding.h"
#include "core/page_bounds.h"

namespace {

// One page is made per tick, so a run makes at most about 31 pages a second (1 / 0.032).
constexpr NSTimeInterval kTickSeconds = 0.032;

// A null sender counts as tag 0, so it selects the first choice of a group.
NSInteger TagOf(id sender) { return sender ? sender->tag() : 0; }

bool HoldsNul(const NSString& text) {
  for (NSUInteger i = 0; i < text.length(); ++i)
    if (text.characterAtIndex(i) == 0) return true;
  return false;
}

}  // namespace

// The row of others is indexed by the sender's tag and holds the two items to switch off. For
// compression, tag 1 switches off compressLow and compressHigh and stores level 1. A tag outside 0
// to 2 leaves the marks and the level as they were; a sender that is no menu item still sets the
// level but gets no mark itself.
void MainDialog::ChooseInGroup(id sender, const std::array<std::array<NSMenuItem*, 2>, 3>& others,
                               std::int32_t& level) {
  const NSInteger tag = TagOf(sender);
  if (tag < 0 || tag > 2) return;
  if (auto* item = dynamic_cast<NSMenuItem*>(sender)) item->setState(NSOnState);
  for (NSMenuItem* other : others[static_cast<std::size_t>(tag)])
    if (other) other->setState(NSOffState);
  level = static_cast<std::int32_t>(tag);
}

const char* const MainDialog::kTitle = "folimo-mac";

// Level 1 is the medium item's tag in both groups. The menu marks are not touched here, so the
// marks the menu starts with have to agree with these values.
MainDialog* MainDialog::init() {
  if (!NSObject::init()) return nullptr;
  Background.reset();
  nombleSwitch = 1;
  compressLevel = 1;
  spacerLevel = 1;
  return this;
}

// ---- settings and document actions

void MainDialog::clickCompress(id sender) {
  // No preview follows, because the compression level is used only when a page is saved.
  ChooseInGroup(sender,
                {{{compressMedium, compressHigh},
                  {compressLow, compressHigh},
                  {compressMedium, compressLow}}},
                compressLevel);
}

void MainDialog::clickSpacer(id sender) {
  ChooseInGroup(
      sender,
      {{{spacerMedium, spacerLarge}, {spacerLarge, spacerSmall}, {spacerMedium, spacerSmall}}},
      spacerLevel);
  renderPreview(sender);
}

void MainDialog::clickNomble(id sender) {
  // A click does not turn the item on or off by itself: the sender still shows the state from
  // before the click, so the header takes the opposite, and nombleFlag is set to match it.
  const NSInteger state = sender ? sender->state() : NSOffState;
  nombleSwitch = state == NSOnState ? 0 : 1;
  if (nombleFlag) nombleFlag->setState(nombleSwitch ? NSOnState : NSOffState);
  renderPreview(sender);
}

void MainDialog::sizeChange(id sender) {
  const NSInteger index = sizeSelect ? sizeSelect->indexOfSelectedItem() : -1;
  // With nothing selected the index is -1, and the fields keep both their numbers and their
  // enabled state.
  if (index >= 0 && index < std::ssize(kPageSizes)) {
    const PageSizeChoice& choice = kPageSizes[static_cast<std::size_t>(index)];
    // A width of 0 in the table marks the custom entry: the last numbers stay in the fields, which
    // become editable.
    const bool custom = choice.width == 0;
    if (!custom) {
      sizeWidth->setIntValue(choice.width);
      sizeHeight->setIntValue(choice.height);
    }
    sizeWidth->setEnabled(custom);
    sizeHeight->setEnabled(custom);
  }
  renderPreview(sender);
}

void MainDialog::newDocument(id sender) {
  editArea->setString(NSString(""));
  editArea->setTextColor(NSColor::blackColor());
  editArea->setBackgroundColor(NSColor::whiteColor());
  Background.reset();
  renderPreview(sender);
}

void MainDialog::openBackground(id sender) {
  const std::shared_ptr<NSOpenPanel> panel = NSOpenPanel::openPanel();
  panel->setCanChooseFiles(true);
  if (panel->runModalForTypes(nullptr) == NSOKButton) {
    Background = NSImage::initWithContentsOfFile(panel->filename());
  }
  renderPreview(sender);
}

void MainDialog::openText(id sender) {
  // The list is filled once, so a later opening still shows the encoding chosen last.
  if (!encodingsFilled_) {
    popupEncoding->removeAllItems();
    NSInteger item = 0, chosen = 0;
    for (const NSStringEncoding* list = NSString_availableStringEncodings(); *list; ++list) {
      // If this encoding is not in the list, chosen stays 0 and the first entry is selected.
      if (*list == kMacJapaneseStringEncoding) chosen = item;
      popupEncoding->addItemWithTitle(NSString_localizedNameOfStringEncoding(*list));
      ++item;
    }
    popupEncoding->selectItemAtIndex(chosen);
    popupEncoding->sizeToFit();
    encodingsFilled_ = true;
  }

  const std::shared_ptr<NSOpenPanel> panel = NSOpenPanel::openPanel();
  panel->setCanChooseFiles(true);
  panel->setAccessoryView(encodingView);
  if (panel->runModalForTypes(nullptr) == NSOKButton) {
    // The popup's index is used directly as an index into the encoding list, so its items must
    // stay in the list's order.
    const NSInteger k = popupEncoding->indexOfSelectedItem();
    const NSStringEncoding* list = NSString_availableStringEncodings();
    NSInteger count = 0;
    while (list[count]) ++count;
    // No encoding chosen (an index outside the list): nothing is decoded and the editor
    // stays as it was.
    if (k >= 0 && k < count) {
      std::shared_ptr<NSString> text;
      const std::shared_ptr<NSData> data = NSData::dataWithContentsOfFile(panel->filename());
      if (data) text = NSString_initWithData_encoding(*data, list[k]);
      // A file that cannot be read or decoded empties the editor.
      editArea->setString(text ? *text : NSString(""));
    }
  }
  renderPreview(sender);
}

// ---- preview and conversion run

std::int32_t MainDialog::renderingImage_setPage_saveJpeg(std::int32_t position, std::int32_t number,
                                                         const NSString* path) {
  // Whether a run ended is dropped here; callers get only the next position, or -1 after the last
  // page.
  return MakeShowAndSavePage(position, number, path).next;
}

MainDialog::PageOutcome MainDialog::MakeShowAndSavePage(std::int32_t position, std::int32_t number,
                                                        const NSString* path) {
  const NSDictionary attributes = editArea->typingAttributes();
  const int width = sizeWidth->intValue(), height = sizeHeight->intValue();
  const auto image = std::make_shared<TextRenderImage>();
  image->setSize(NSMakeSize(static_cast<float>(width), static_cast<float>(height)));
  // The page image borrows these; they live until the call has saved the page.
  const std::shared_ptr<const NSFont> font = editArea->font();
  const std::shared_ptr<const NSColor> textColor = editArea->textColor();
  const std::shared_ptr<const NSColor> backgroundColor = editArea->backgroundColor();
  const NSString text = editArea->string();
  image->setBackGroundImage(Background.get());
  image->setFont(font.get());
  image->setFgColor(textColor.get());
  image->setBgColor(backgroundColor.get());
  image->setAttributes(&attributes);
  image->setText(&text);
  image->setSpacing(spacerLevel);
  image->setNomble(nombleSwitch);
  image->clear();
  const std::int32_t next = image->renderingPosition_andPage(position, number);
  // The page is put on the screen before it is saved, so it is shown even when the write fails.
  imageScreen->setImage(image);
  imageScreen->setNeedsDisplay(true);
  // A null path means preview only. On a failed write outside a run, StopRun returns false and
  // shows no message.
  if (path && !image->saveJpegPath_withCompress(*path, compressLevel))
    return {next, StopRun(NSString::stringWithFormat("The page file %s could not be written.",
                                                     path->UTF8String()))};
  return {next, false};
}

void MainDialog::renderPreview(id) { renderingImage_setPage_saveJpeg(0, 1, nullptr); }

void MainDialog::renderStart(id) {
  const NSUInteger length = editArea->string().length();
  const std::shared_ptr<NSOpenPanel> panel = NSOpenPanel::openPanel();
  panel->setCanChooseFiles(false);
  panel->setCanChooseDirectories(true);
  panel->setCanCreateDirectories(true);
  panel->setAccessoryView(prefixView);
  // Cancelling the panel returns before anything is changed, so a run already going on continues.
  if (panel->runModalForTypes(nullptr) != NSOKButton) return;
  output_directory = panel->filename();

  restBar->setHidden(false);
  restBar->setIndeterminate(false);
  restBar->setMinValue(0);
  // The bar counts text positions, not pages, since the number of pages is not known in advance.
  restBar->setMaxValue(static_cast<double>(length));
  restBar->setDoubleValue(0);
  restBar->startAnimation(this);
  cancelButton->setHidden(false);
  popupSize->setEnabled(false);
  previewButtonItem->setEnabled(false);
  page = 1;
  render_position = 0;
  // A Start during a run replaces that run: its timer goes first.
  if (buildTimer) buildTimer->invalidate();
  buildTimer = NSTimer::scheduledTimerWithTimeInterval_target_selector_userInfo_repeats(
      kTickSeconds, this, &MainDialog::renderTick, nullptr, true);
}

void MainDialog::renderTick() {
  const int width = sizeWidth->intValue(), height = sizeHeight->intValue();
  // The size is checked on each tick because the fields are read again for each page.
  if (!pw::PageSizeFits(width, height)) {
    StopRun(NSString::stringWithFormat(
        "A page of %d x %d pixels cannot be made: each side must be 1 to %d pixels.", width, height,
        pw::kMaxPageSide));
    return;
  }
  const NSString prefix = outputPrefix->stringValue();
  if (HoldsNul(prefix)) {
    StopRun("The file name prefix holds a NUL character, which no file name can hold.");
    return;
  }
  // Page 1 with the prefix "pg" in /out becomes /out/pg000001.jpg. The number is padded to six
  // digits but not cut, so page 1000000 has seven.
  const NSString path = output_directory.value_or(NSString(""))
                            .stringByAppendingString("/")
                            .stringByAppendingString(prefix)
                            .stringByAppendingString(NSString::stringWithFormat("%06d.jpg", page));
  // The page is written before its next position is looked at, so the last page, which returns -1,
  // is saved too.
  const PageOutcome made = MakeShowAndSavePage(render_position, page, &path);
  if (made.runEnded) return;  // the page could not be written: the run has ended
  const std::int32_t next = made.next;
  ++page;
  // A page that did not move on would be made again on every tick: the run ends there too.
  if (next == -1 || next <= render_position) {
    EndRun();
    return;
  }
  restBar->setDoubleValue(next);
  render_position = next;
}

void MainDialog::renderCancel(id) { EndRun(); }

// Also runs when no timer exists, as after a cancel without a run. Resetting buildTimer matters
// because a null timer is how StopRun knows that no run is active.
void MainDialog::EndRun() {
  if (buildTimer) buildTimer->invalidate();
  buildTimer.reset();
  restBar->stopAnimation(this);
  restBar->setHidden(true);
  cancelButton->setHidden(true);
  popupSize->setEnabled(true);
  previewButtonItem->setEnabled(true);
}

bool MainDialog::StopRun(const NSString& message) {
  if (!buildTimer) return false;
  // The run ends before the alert opens, so no further tick can come while the message is waiting.
  // True tells the caller that a run was ended.
  EndRun();
  NSRunAlertPanel(NSString(kTitle), message);
  return true;
}
