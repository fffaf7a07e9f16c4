// The Easy configuration dialog: the page size from three presets and the JPEG quality from
// three compression levels. It works on its own copy of the settings, which the main window
// fills before and reads back after every showing.
#pragma once

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/radiogroup.h"
#include "vcl/stdctrls.h"
#include "windows/dialog_buttons.h"

class TConfigEasy : public TForm {
 public:
  explicit TConfigEasy(TComponent* AOwner);

  TBevel* Bevel1;
  TButton* OKBtn;
  TButton* CancelBtn;
  TRadioGroup* RadioGroup1;
  TRadioGroup* RadioGroup2;

  // Selects the items that match the size and resets the compression level to the middle.
  void FormActivate(TObject* Sender);
  // The size of the selected item.
  void RadioGroup1Click(TObject* Sender);
  // The quality of the selected level.
  void RadioGroup2Click(TObject* Sender);

  int imagewidth = 0;
  int imageheight = 0;
  int jpegquality = 0;  // only ever 95, 80 or 60 once shown
};
