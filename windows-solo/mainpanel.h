// The single window: every page setting in its controls, the choosers for the text file, the
// background and the output folder, Start, and the page display that shows each page while
// the run writes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/radiobutton.h"
#include "vcl/radiogroup.h"
#include "vcl/stdctrls.h"
#include "vcl/trackbar.h"
#include "windows/shared/rest_text.h"

class TForm1 : public TForm {
 public:
  // Sends WM_DROPFILES to WMDropFiles, every other message to the inherited dispatch.
  void MessageMap(TMessage& Message) override;
  ~TForm1() override;
  explicit TForm1(TComponent* Owner);

  // Controls and components, in the order the form makes them.
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TBevel* Bevel1;
  TSpeedButton* SpeedButton1;  // text-file chooser
  TSpeedButton* SpeedButton2;  // background chooser
  TSpeedButton* SpeedButton3;  // output-folder chooser
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TEdit* Edit1;  // text file
  TEdit* Edit2;  // background JPEG; empty: none
  TEdit* Edit3;  // file prefix
  TEdit* Edit4;  // output folder; empty: the current folder
  TScrollBox* ScrollBox1;
  TImage* mainscreen;          // page display and page canvas
  TRadioGroup* RadioGroup1;    // only the frame around the three size buttons
  TRadioButton* RadioButton1;  // PSP
  TRadioButton* RadioButton2;  // QVGA, upright
  TButton* Button1;            // Start
  TButton* BitBtn1;            // Font: a bitmap button without a picture is a plain button
  TEdit* Edit5;                // side margin
  TEdit* Edit6;                // top margin
  TEdit* Edit7;                // bottom margin
  TRadioButton* RadioButton3;  // Custom
  TEdit* Edit8;                // page width
  TEdit* Edit9;                // page height
  TProgressBar* ProgressBar1;
  TEdit* EditJComp;      // JPEG quality as text
  TTrackBar* TrackBar1;  // JPEG quality
  TFontDialog* FontDialog1;
  TTimer* Timer1;
  TOpenDialog* OpenDialog1;

  // Event handlers.
  void Button1Click(TObject* Sender);  // Start
  void BitBtn1Click(TObject* Sender);
  void Timer1Timer(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void SpeedButton2Click(TObject* Sender);
  void RadioButton1Click(TObject* Sender);  // all three size buttons
  void TrackBar1Change(TObject* Sender);
  void EditJCompChange(TObject* Sender);

  // A fresh white page on mainscreen, which takes its size, with the JPEG file at path drawn
  // at its top-left; a page size out of range is refused first.
  void DrawBackgroundFromFile(const AnsiString& path, int width, int height);
  // The page on mainscreen as a JPEG file of the track bar's quality, dated starttime.
  void SaveJpeg(const AnsiString& fileName);
  // Lays out one page within the margins of the three margin boxes; false, with the run
  // stopped and a message shown, when one of them is no whole number.
  bool RenderPageFromEdits(RestText& text, int number);
  void WMDropFiles(TMessage Message);

  int pagenumber = 1;
  // Bytes of the text at Start; 64 bits, so that the progress of any text is computed
  // without overflow.
  std::int64_t textlength = 0;
  RestText resttext;
  std::unique_ptr<TBitmap> pagebitmap;  // the blank page
  // The page font: FontDialog1's own font once that dialog has been confirmed, else none.
  TFont* userfont = nullptr;
  TDateTime starttime = 0;

 private:
  // Ends the run: the timer off first; a run stopped short shows why and waits for the user
  // to read it, the progress bar left where it stood, and a run whose last page is written
  // hides the bar; then Start and Font come back.
  void EndRun(const std::optional<AnsiString>& stopped = std::nullopt);
};

extern TForm1* Form1;
