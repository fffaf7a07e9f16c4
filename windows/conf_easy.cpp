/*
 * Builds the dialog and turns its selections into numbers. Activation brings size and quality into
 * line with the selected items; after that each click writes the fields at once, so the caller can
 * read them when the dialog closes. Item positions tie a button to its numbers: the size items
 * follow kPagePresets, the quality items the cases of a switch.
 */
#include "conf_easy.h"

#include <algorithm>

#include "page_presets.h"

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
  // Added in table order, because the handlers use the item index directly as an index into
  // kPagePresets.
  for (const PagePreset& preset : kPagePresets) RadioGroup1->Items.Add(PresetCaption(preset));
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->OnClick = NotifyEvent(this, &TConfigEasy::RadioGroup1Click);

  RadioGroup2 = NewControl<TRadioGroup>(this, this, 16, 111, 201, 98);
  RadioGroup2->SetCaption("JPEG Compress");
  for (const char* item :
       {"Low Compress (high quality)", "Middle Compress", "High Compress (low quality)"})
    RadioGroup2->Items.Add(item);
  RadioGroup2->SetItemIndex(1);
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
  // Written here and not left to a click, so that closing the dialog untouched still yields a
  // preset's size.
  imagewidth = kPagePresets[preset].width;
  imageheight = kPagePresets[preset].height;
  // The compression level starts in the middle at every showing, whatever quality came in.
  RadioGroup2->SetItemIndex(1);
  jpegquality = 80;
}

void TConfigEasy::RadioGroup1Click(TObject*) {
  // No item selected counts as the first.
  const PagePreset& preset = kPagePresets[std::max(RadioGroup1->ItemIndex(), 0)];
  imagewidth = preset.width;
  imageheight = preset.height;
}

void TConfigEasy::RadioGroup2Click(TObject*) {
  switch (RadioGroup2->ItemIndex()) {
    case 0:
      jpegquality = 95;
      break;
    case 2:
      jpegquality = 60;
      break;
    // Item 1 and no selection (-1) both end here.
    default:
      jpegquality = 80;
      break;
  }
}
