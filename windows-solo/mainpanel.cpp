#include "windows-solo/mainpanel.h"

#include <algorithm>

#include "vcl/jpeg.h"
#include "windows/shared/drop_routing.h"
#include "windows/shared/folder_chooser.h"
#include "windows/shared/page_files.h"
#include "windows/shared/page_layout.h"
#include "windows/shared/page_presets.h"
#include "windows/shared/run_report.h"
#include "windows/shared/window_look.h"

TForm1* Form1 = nullptr;

namespace {

TEdit* NewEdit(TForm* form, int left, int top, int width, const AnsiString& text) {
  auto* edit = NewControl<TEdit>(form, form, left, top, width, 20);
  edit->SetText(text);
  return edit;
}

TSpeedButton* NewSpeedButton(TForm* form, int top, const TGraphic& glyph) {
  auto* button = NewControl<TSpeedButton>(form, form, 352, top, 23, 22);
  button->SetGlyph(glyph);
  return button;
}

TRadioButton* NewRadio(TForm* form, int top, int width, const char* caption) {
  auto* button = NewControl<TRadioButton>(form, form, 392, top, width, 17);
  button->SetCaption(caption);
  return button;
}

}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  // The form and its controls. The window controls are made in their tab order, from 0.
  SetCaption("Pagewright - Ver1.3");
  SetBorderStyle(bsDialog);
  SetClientSize(500, 504);
  SetLeft(192);
  SetTop(114);
  SetColor(clBtnFace);
  SetFont(WindowFont());
  auto on = [this](void (TForm1::*handler)(TObject*)) { return NotifyEvent(this, handler); };

  Label1 = NewLabel(this, this, 8, 8, "Text file");
  Label2 = NewLabel(this, this, 8, 48, "Background JPEG");
  Label3 = NewLabel(this, this, 8, 88, "Prefix");
  Label4 = NewLabel(this, this, 96, 88, "Output dir");
  Bevel1 = NewControl<TBevel>(this, this, 8, 209, 489, 7);
  Bevel1->SetShape(bsBottomLine);
  SpeedButton1 = NewSpeedButton(this, 24, OpenFileGlyph());
  SpeedButton1->OnClick = on(&TForm1::SpeedButton1Click);
  SpeedButton2 = NewSpeedButton(this, 64, OpenFileGlyph());
  SpeedButton2->OnClick = on(&TForm1::SpeedButton2Click);
  SpeedButton3 = NewSpeedButton(this, 104, FolderGlyph());
  SpeedButton3->OnClick = on(&TForm1::SpeedButton3Click);
  Label5 = NewLabel(this, this, 8, 144, "Margin");
  Label6 = NewLabel(this, this, 56, 144, "Side");
  Label7 = NewLabel(this, this, 136, 144, "Top");
  Label8 = NewLabel(this, this, 216, 144, "Bottom");
  Label9 = NewLabel(this, this, 7, 172, "JPEG Compress Level");

  Edit1 = NewEdit(this, 8, 24, 345, "");
  Edit2 = NewEdit(this, 8, 64, 345, "");
  Edit3 = NewEdit(this, 8, 104, 81, "book");
  Edit4 = NewEdit(this, 96, 104, 257, "");
  ScrollBox1 = NewControl<TScrollBox>(this, this, 8, 220, 484, 276);
  mainscreen = NewControl<TImage>(this, ScrollBox1, 0, 0, kPspPage.width, kPspPage.height);
  RadioGroup1 = NewControl<TRadioGroup>(this, this, 384, 32, 105, 97);
  RadioGroup1->SetCaption("Size");
  // The size buttons lie on the window itself, not in the group, and are its only radio
  // buttons, so they select one another out.
  RadioButton1 = NewRadio(this, 48, 73, "PSP");
  RadioButton1->SetChecked(true);
  RadioButton2 = NewRadio(this, 64, 73, "QVGA");
  RadioButton2->SetTabStop(false);
  Button1 = NewControl<TButton>(this, this, 384, 136, 105, 33);
  Button1->SetCaption("Start");
  Button1->OnClick = on(&TForm1::Button1Click);
  BitBtn1 = NewControl<TButton>(this, this, 384, 8, 105, 17);
  BitBtn1->SetCaption("Font");
  BitBtn1->OnClick = on(&TForm1::BitBtn1Click);
  Edit5 = NewEdit(this, 80, 144, 41, "2");
  Edit6 = NewEdit(this, 160, 144, 41, "16");
  Edit7 = NewEdit(this, 256, 144, 41, "0");
  RadioButton3 = NewRadio(this, 80, 89, "Custom");
  RadioButton3->SetTabStop(false);
  for (TRadioButton* button : {RadioButton1, RadioButton2, RadioButton3})
    button->OnClick = on(&TForm1::RadioButton1Click);
  Edit8 = NewEdit(this, 400, 104, 33, IntToStr(kPspPage.width));
  Edit8->SetEnabled(false);
  Edit9 = NewEdit(this, 440, 104, 33, IntToStr(kPspPage.height));
  Edit9->SetEnabled(false);
  ProgressBar1 = NewControl<TProgressBar>(this, this, 8, 200, 481, 9);
  ProgressBar1->SetRange(0, 100);
  ProgressBar1->SetVisible(false);
  EditJComp = NewEdit(this, 128, 168, 41, "85");
  EditJComp->OnChange = on(&TForm1::EditJCompChange);
  TrackBar1 = NewControl<TTrackBar>(this, this, 176, 168, 201, 25);
  TrackBar1->SetMax(100);
  TrackBar1->SetFrequency(5);
  TrackBar1->SetPosition(85);
  TrackBar1->ThumbLength = 14;
  TrackBar1->OnChange = on(&TForm1::TrackBar1Change);

  FontDialog1 = new TFontDialog(this);
  FontDialog1->Font = WindowFont();
  Timer1 = new TTimer(this);
  Timer1->SetEnabled(false);
  Timer1->SetInterval(10);
  Timer1->OnTimer = on(&TForm1::Timer1Timer);
  OpenDialog1 = new TOpenDialog(this);

  // Files dropped anywhere on the window arrive as WM_DROPFILES.
  DragAcceptFiles(Handle(), true);

  // The blank page, and a white page in the display until the first page is made.
  pagebitmap = std::make_unique<TBitmap>();
  DrawBackground(mainscreen->Picture, *pagebitmap, nullptr, kPspPage.width, kPspPage.height);
}

// The page font belongs to FontDialog1, which goes with the other components of the form.
TForm1::~TForm1() = default;

void TForm1::MessageMap(TMessage& Message) {
  if (!RouteDropFiles(Message, *this, &TForm1::WMDropFiles)) TForm::MessageMap(Message);
}

// ---- Settings

void TForm1::BitBtn1Click(TObject*) {
  if (FontDialog1->Execute()) userfont = &FontDialog1->Font;
}

void TForm1::SpeedButton1Click(TObject*) {
  OpenDialog1->Filter = "text files |*.*";
  if (OpenDialog1->Execute()) Edit1->SetText(OpenDialog1->FileName);
}

void TForm1::SpeedButton2Click(TObject*) {
  OpenDialog1->Filter = "JPEG files (*.jpg)|*.JPG";
  if (OpenDialog1->Execute()) Edit2->SetText(OpenDialog1->FileName);
}

void TForm1::SpeedButton3Click(TObject*) { ChooseOutputFolder(*Edit4); }

void TForm1::RadioButton1Click(TObject*) {
  // Custom offers the size the boxes show, the last preset's to begin with.
  if (RadioButton3->Checked()) {
    Edit8->SetEnabled(true);
    Edit9->SetEnabled(true);
    return;
  }
  // QVGA is the upright one.
  const PagePreset& preset = RadioButton2->Checked() ? kQvgaUprightPage : kPspPage;
  Edit8->SetEnabled(false);
  Edit8->SetText(IntToStr(preset.width));
  Edit9->SetEnabled(false);
  Edit9->SetText(IntToStr(preset.height));
}

// The box and the bar follow each other; the bar's position is the quality of the pages.
// Writing the box raises this handler once more, which then changes nothing.
void TForm1::EditJCompChange(TObject*) {
  const int quality = std::clamp(StrToIntDef(EditJComp->Text(), 0), 0, 100);
  TrackBar1->SetPosition(quality);
  EditJComp->SetText(IntToStr(quality));
}

void TForm1::TrackBar1Change(TObject*) { EditJComp->SetText(IntToStr(TrackBar1->Position())); }

void TForm1::WMDropFiles(TMessage Message) {
  Edit1->SetText(FirstDroppedFile(Message));
  Repaint();
}

// ---- The run

void TForm1::Button1Click(TObject*) {
  resttext = RestText();
  pagenumber = 1;
  {
    // A file that cannot be read ends Start here, through the standard error box.
    TStringList lines;
    lines.LoadFromFile(Edit1->Text());
    resttext = RestText(lines.Text());
  }
  textlength = static_cast<std::int64_t>(resttext.Length());
  ProgressBar1->SetPosition(0);
  Timer1->SetEnabled(true);
  Button1->SetEnabled(false);
  BitBtn1->SetEnabled(false);
  ProgressBar1->Show();
  starttime = Now();
}

void TForm1::Timer1Timer(TObject*) {
  ProgressBar1->SetPosition(RunProgress(textlength, static_cast<std::int64_t>(resttext.Length())));
  int width = 0, height = 0;
  try {
    width = StrToInt(Edit8->Text());
    height = StrToInt(Edit9->Text());
  } catch (const EConvertError&) {
    EndRun("Framebuffer size error.");
    return;
  }
  try {
    DrawBackgroundFromFile(Edit2->Text(), width, height);
    if (!RenderPageFromEdits(resttext, pagenumber)) return;
    SaveJpeg(OutputFileName(Edit4->Text(), Edit3->Text(), pagenumber));
  } catch (const std::exception& e) {
    // A page that cannot be made or written ends the run, rather than failing every tick.
    EndRun(StoppedRunMessage(e));
    return;
  }
  pagenumber = NextPageNumber(pagenumber, 1);
  if (resttext.IsEmpty()) EndRun();
}

void TForm1::EndRun(const std::optional<AnsiString>& stopped) {
  Timer1->SetEnabled(false);
  if (stopped)
    ShowMessage(*stopped);
  else
    ProgressBar1->Hide();
  Button1->SetEnabled(true);
  BitBtn1->SetEnabled(true);
}

void TForm1::DrawBackgroundFromFile(const AnsiString& path, int width, int height) {
  ::DrawBackground(mainscreen->Picture, *pagebitmap, nullptr, width, height);
  mainscreen->SetBounds(mainscreen->Left(), mainscreen->Top(), width, height);
  // Decoded anew for every page, so that a change of the file reaches the next page.
  if (path.empty()) return;
  TJPEGImage jpeg;
  jpeg.LoadFromFile(path);
  mainscreen->Canvas()->Draw(0, 0, jpeg);
}

bool TForm1::RenderPageFromEdits(RestText& text, int number) {
  PageGeometry page{};
  try {
    page = {mainscreen->Width(), mainscreen->Height(), StrToInt(Edit5->Text()),
            StrToInt(Edit6->Text()), StrToInt(Edit7->Text())};
  } catch (const EConvertError&) {
    EndRun("Margin size error.");
    return false;
  }
  RenderPage(text, number, *mainscreen->Canvas(), page, userfont);
  return true;
}

void TForm1::SaveJpeg(const AnsiString& fileName) {
  ::SaveJpeg(*mainscreen->Picture.Bitmap(), TrackBar1->Position(), starttime, fileName);
}
