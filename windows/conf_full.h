// The Full configuration dialog: all nine page settings, on its own copy of them. Each box is
// bound to its field while the user types: every change of a text goes into the field at
// once, and a numeric box whose text is no whole number gets its field's number back at once,
// without a message.
#pragma once

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/groupbox.h"
#include "vcl/radiobutton.h"
#include "vcl/stdctrls.h"
#include "vcl/trackbar.h"
#include "windows/dialog_buttons.h"
#include "windows/page_settings.h"

class TConfigFull : public TForm {
 public:
  explicit TConfigFull(TComponent* AOwner);

  TBevel* Bevel1;
  TButton* OKBtn;
  TButton* CancelBtn;
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TRadioButton* RadioButtonCustom;
  TLabel* Label1;
  TEdit* EditWidth;
  TLabel* Label2;
  TEdit* EditHeight;
  TGroupBox* GroupBox2;
  TEdit* EditJComp;
  TTrackBar* TrackBar1;
  TGroupBox* GroupBox3;
  TEdit* EditPrefix;
  TGroupBox* GroupBox4;
  TLabel* Label6;
  TEdit* EditMarginSide;
  TLabel* Label7;
  TEdit* EditMarginTop;
  TLabel* Label8;
  TEdit* EditMarginBottom;
  TGroupBox* GroupBox5;
  TLabel* Label3;
  TEdit* EditPageStart;
  TLabel* Label4;
  TEdit* EditPageStep;

  // Shows the fields in the controls, through the change handlers they raise.
  void FormShow(TObject* Sender);
  // One of the four size buttons became selected.
  void RadioButton1Click(TObject* Sender);
  // Either size box changed: converts both.
  void EditWidthChange(TObject* Sender);
  void EditJCompChange(TObject* Sender);
  void TrackBar1Change(TObject* Sender);
  void EditPrefixChange(TObject* Sender);
  void EditMarginSideChange(TObject* Sender);
  void EditMarginTopChange(TObject* Sender);
  void EditMarginBottomChange(TObject* Sender);
  void EditPageStartChange(TObject* Sender);
  void EditPageStepChange(TObject* Sender);

  PageSettings settings;
};
