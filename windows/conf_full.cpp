#include "windows/conf_full.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "windows/shared/page_presets.h"

namespace {

// A group box on the dialog, with its caption.
TGroupBox* NewGroup(TForm* form, const char* caption, int left, int top, int width, int height) {
  auto* group = NewControl<TGroupBox>(form, form, left, top, width, height);
  group->SetCaption(caption);
  return group;
}

// An edit box with its first text and its change handler.
TEdit* NewEdit(TForm* form, TWinControl* parent, const AnsiString& text, int left, int top,
               int width, int height, TNotifyEvent onChange) {
  auto* edit = NewControl<TEdit>(form, parent, left, top, width, height);
  edit->SetText(text);
  edit->OnChange = std::move(onChange);
  return edit;
}

TRadioButton* NewRadio(TForm* form, TWinControl* parent, const AnsiString& caption, int left,
                       int top, int width, int height) {
  auto* button = NewControl<TRadioButton>(form, parent, left, top, width, height);
  button->SetCaption(caption);
  return button;
}

// The three preset buttons, in the order of kPagePresets.
std::array<TRadioButton*, 3> PresetButtons(const TConfigFull& dialog) {
  return {dialog.RadioButton1, dialog.RadioButton2, dialog.RadioButton3};
}

// The size boxes take typing only while Custom is selected.
void OfferSizeBoxes(TEdit& width, TEdit& height, bool editable) {
  for (TEdit* box : {&width, &height}) {
    box->SetEnabled(editable);
    box->SetReadOnly(!editable);
  }
}

// Puts the controls, which share one parent, first in its tab order, in the order given.
void InTabOrder(std::initializer_list<TWinControl*> controls) {
  int order = 0;
  for (TWinControl* control : controls) control->SetTabOrder(order++);
}

// The rule of every numeric box: its text, when it is a whole number, goes into field and
// stays as typed; any other text is replaced by the field's number, the one the box showed
// before, and that write raises the box's change handler once more, nested.
void TakeNumber(TEdit& box, int& field) {
  try {
    field = StrToInt(box.Text());
  } catch (const Exception&) {
    box.SetText(IntToStr(field));
  }
}

}  // namespace

TConfigFull::TConfigFull(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Configuration - Detail mode");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientSize(406, 396);
  OnShow = NotifyEvent(this, &TConfigFull::FormShow);
  // The handlers of this dialog as events.
  auto on = [this](void (TConfigFull::*handler)(TObject*)) { return NotifyEvent(this, handler); };

  Bevel1 = NewControl<TBevel>(this, this, 8, 8, 297, 377);
  Bevel1->SetShape(bsFrame);

  NewOkCancelButtons(this, 316, OKBtn, CancelBtn);

  GroupBox1 = NewGroup(this, "Output Image Size", 16, 16, 281, 97);
  RadioButton1 = NewRadio(this, GroupBox1, PresetCaption(kPagePresets[0]), 16, 16, 105, 17);
  RadioButton2 = NewRadio(this, GroupBox1, PresetCaption(kPagePresets[1]), 16, 32, 105, 17);
  RadioButton3 = NewRadio(this, GroupBox1, PresetCaption(kPagePresets[2]), 16, 48, 105, 17);
  RadioButtonCustom = NewRadio(this, GroupBox1, "Custom", 16, 64, 89, 17);
  RadioButton1->SetChecked(true);
  for (TRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButtonCustom})
    button->OnClick = on(&TConfigFull::RadioButton1Click);
  Label1 = NewLabel(this, GroupBox1, 120, 64, "w");
  EditWidth = NewEdit(this, GroupBox1, IntToStr(kPspPage.width), 128, 61, 33, 20,
                      on(&TConfigFull::EditWidthChange));
  EditWidth->SetEnabled(false);
  Label2 = NewLabel(this, GroupBox1, 168, 64, "h");
  EditHeight = NewEdit(this, GroupBox1, IntToStr(kPspPage.height), 176, 61, 33, 20,
                       on(&TConfigFull::EditWidthChange));
  EditHeight->SetEnabled(false);

  GroupBox2 = NewGroup(this, "JPEG Compress", 16, 120, 281, 65);
  EditJComp = NewEdit(this, GroupBox2, "85", 16, 21, 41, 20, on(&TConfigFull::EditJCompChange));
  TrackBar1 = NewControl<TTrackBar>(this, GroupBox2, 64, 24, 201, 25);
  TrackBar1->SetMax(100);
  TrackBar1->SetFrequency(5);
  TrackBar1->SetPosition(85);
  TrackBar1->ThumbLength = 14;
  TrackBar1->OnChange = on(&TConfigFull::TrackBar1Change);

  GroupBox3 = NewGroup(this, "JPEG Filename Prefix", 16, 192, 281, 57);
  EditPrefix = NewEdit(this, GroupBox3, "book", 16, 21, 81, 20, on(&TConfigFull::EditPrefixChange));

  GroupBox4 = NewGroup(this, "Text Area Margin", 16, 256, 281, 57);
  Label6 = NewLabel(this, GroupBox4, 16, 21, "Side");
  EditMarginSide =
      NewEdit(this, GroupBox4, "2", 40, 21, 41, 20, on(&TConfigFull::EditMarginSideChange));
  Label7 = NewLabel(this, GroupBox4, 104, 21, "Top");
  EditMarginTop =
      NewEdit(this, GroupBox4, "16", 128, 21, 41, 20, on(&TConfigFull::EditMarginTopChange));
  Label8 = NewLabel(this, GroupBox4, 184, 21, "Bottom");
  EditMarginBottom =
      NewEdit(this, GroupBox4, "0", 224, 21, 41, 20, on(&TConfigFull::EditMarginBottomChange));

  GroupBox5 = NewGroup(this, "Page count", 16, 320, 281, 57);
  Label3 = NewLabel(this, GroupBox5, 8, 21, "Start");
  EditPageStart =
      NewEdit(this, GroupBox5, "1", 40, 21, 41, 20, on(&TConfigFull::EditPageStartChange));
  Label4 = NewLabel(this, GroupBox5, 104, 21, "Step");
  EditPageStep =
      NewEdit(this, GroupBox5, "1", 128, 21, 41, 20, on(&TConfigFull::EditPageStepChange));

  InTabOrder({OKBtn, CancelBtn, GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox5});
  InTabOrder({RadioButton1, RadioButton2, RadioButtonCustom, EditWidth, EditHeight, RadioButton3});
  InTabOrder({EditMarginBottom, EditMarginSide, EditMarginTop});
}

void TConfigFull::FormShow(TObject*) {
  for (TRadioButton* button : {RadioButton1, RadioButton2, RadioButton3, RadioButtonCustom})
    button->SetChecked(false);

  // No button is selected now, so selecting one always runs RadioButton1Click, which offers
  // the size boxes for typing or not and writes the size into them.
  TRadioButton* selected = RadioButtonCustom;
  if (const int preset = PresetIndex(settings.imagewidth, settings.imageheight); preset >= 0)
    selected = PresetButtons(*this)[static_cast<std::size_t>(preset)];
  selected->SetChecked(true);

  // Each write that changes a text reads it back into its field through its handler.
  EditWidth->SetText(IntToStr(settings.imagewidth));
  EditHeight->SetText(IntToStr(settings.imageheight));
  EditJComp->SetText(IntToStr(settings.jpegquality));
  TrackBar1->SetPosition(settings.jpegquality);
  EditPrefix->SetText(settings.fileprefix);
  EditMarginSide->SetText(IntToStr(settings.marginside));
  EditMarginTop->SetText(IntToStr(settings.margintop));
  EditMarginBottom->SetText(IntToStr(settings.marginbottom));
  EditPageStart->SetText(IntToStr(settings.pagestart));
  EditPageStep->SetText(IntToStr(settings.pagestep));
}

void TConfigFull::RadioButton1Click(TObject*) {
  // Custom keeps the size in force and offers it for editing.
  OfferSizeBoxes(*EditWidth, *EditHeight, RadioButtonCustom->Checked());
  const std::array<TRadioButton*, 3> presets = PresetButtons(*this);
  for (std::size_t i = 0; i < presets.size(); ++i) {
    if (presets[i]->Checked()) {
      settings.imagewidth = kPagePresets[i].width;
      settings.imageheight = kPagePresets[i].height;
    }
  }
  // Writing the width reads the height box's old text into the height field, so both numbers
  // are taken before either box is written.
  const int width = settings.imagewidth;
  const int height = settings.imageheight;
  EditWidth->SetText(IntToStr(width));
  EditHeight->SetText(IntToStr(height));
  Repaint();
}

void TConfigFull::EditWidthChange(TObject*) {
  TakeNumber(*EditWidth, settings.imagewidth);
  TakeNumber(*EditHeight, settings.imageheight);
  Repaint();
}

// The box, the bar and the quality field follow each other: the bar clamps a number outside
// 0..100 and, when that moves it, puts its end into the field and the box; when it already
// stands at that end, the number typed stays.
void TConfigFull::EditJCompChange(TObject*) {
  TakeNumber(*EditJComp, settings.jpegquality);
  TrackBar1->SetPosition(settings.jpegquality);
}

void TConfigFull::TrackBar1Change(TObject*) {
  settings.jpegquality = TrackBar1->Position();
  EditJComp->SetText(IntToStr(settings.jpegquality));
}

void TConfigFull::EditPrefixChange(TObject*) { settings.fileprefix = EditPrefix->Text(); }

void TConfigFull::EditMarginSideChange(TObject*) {
  TakeNumber(*EditMarginSide, settings.marginside);
}
void TConfigFull::EditMarginTopChange(TObject*) { TakeNumber(*EditMarginTop, settings.margintop); }
void TConfigFull::EditMarginBottomChange(TObject*) {
  TakeNumber(*EditMarginBottom, settings.marginbottom);
}
void TConfigFull::EditPageStartChange(TObject*) { TakeNumber(*EditPageStart, settings.pagestart); }
void TConfigFull::EditPageStepChange(TObject*) { TakeNumber(*EditPageStep, settings.pagestep); }
