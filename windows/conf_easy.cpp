#include "windows/conf_easy.h"

#include <algorithm>
#include <iterator>

#include "windows/shared/page_presets.h"

namespace {

// The compression levels in the order RadioGroup2 lists them, with the quality of each.
struct CompressionLevel {
  const char* caption;
  int quality;
};
constexpr CompressionLevel kLevels[] = {{"Low Compress (high quality)", 95},
                                        {"Middle Compress", 80},
                                        {"High Compress (low quality)", 60}};
// The level selected when the dialog is made and again at every showing.
constexpr int kMiddleLevel = 1;

}  // namespace

TConfigEasy::TConfigEasy(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Configuration - Easy mode");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(318, 234);
  OnActivate = NotifyEvent(this, &TConfigEasy::FormActivate);

  Bevel1 = NewControl<TBevel>(this, this, 8, 8, 217, 218);
  Bevel1->SetShape(bsFrame);

  NewOkCancelButtons(this, 231, OKBtn, CancelBtn);

  RadioGroup1 = NewControl<TRadioGroup>(this, this, 16, 16, 201, 89);
  RadioGroup1->SetCaption("Output Image Size");
  for (const PagePreset& preset : kPagePresets) RadioGroup1->Items.Add(PresetCaption(preset));
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->OnClick = NotifyEvent(this, &TConfigEasy::RadioGroup1Click);

  RadioGroup2 = NewControl<TRadioGroup>(this, this, 16, 111, 201, 98);
  RadioGroup2->SetCaption("JPEG Compress");
  for (const CompressionLevel& level : kLevels) RadioGroup2->Items.Add(level.caption);
  RadioGroup2->SetItemIndex(kMiddleLevel);
  RadioGroup2->OnClick = NotifyEvent(this, &TConfigEasy::RadioGroup2Click);

  OKBtn->SetTabOrder(0);
  CancelBtn->SetTabOrder(1);
  RadioGroup1->SetTabOrder(2);
  RadioGroup2->SetTabOrder(3);
}

void TConfigEasy::FormActivate(TObject*) {
  // A size that is no preset becomes the first one.
  const int preset = std::max(PresetIndex(imagewidth, imageheight), 0);
  RadioGroup1->SetItemIndex(preset);
  imagewidth = kPagePresets[preset].width;
  imageheight = kPagePresets[preset].height;
  // The compression level starts in the middle at every showing, whatever quality came in.
  RadioGroup2->SetItemIndex(kMiddleLevel);
  jpegquality = kLevels[kMiddleLevel].quality;
}

void TConfigEasy::RadioGroup1Click(TObject*) {
  // No item selected counts as the first.
  const PagePreset& preset = kPagePresets[std::max(RadioGroup1->ItemIndex(), 0)];
  imagewidth = preset.width;
  imageheight = preset.height;
}

void TConfigEasy::RadioGroup2Click(TObject*) {
  // No item selected counts as the middle one.
  const int level = RadioGroup2->ItemIndex();
  jpegquality = kLevels[level >= 0 && level < std::ssize(kLevels) ? level : kMiddleLevel].quality;
}
