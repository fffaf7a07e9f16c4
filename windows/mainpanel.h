// The main window: the editor pane, the preview, the output folder, Start with its progress
// bar, and the menu of commands; it holds the page settings and the state of a run.
#pragma once

#include <cstdint>
#include <memory>

#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"
#include "windows/conf_easy.h"
#include "windows/conf_full.h"
#include "windows/page_settings.h"
#include "windows/shared/page_presets.h"
#include "windows/shared/rest_text.h"
#include "windows/shared/run_report.h"
#include "windows/version.h"

class TMainWindow : public TForm {
 public:
  explicit TMainWindow(TComponent* Owner);

  // Controls and components.
  TButton* Button1;
  TButton* PreviewButton;
  TLabel* Label2;
  TLabel* LabelImageSize;
  TLabel* Label1;
  TEdit* EditOutputDir;
  TSpeedButton* SpeedButton1;
  TProgressBar* ProgressBar1;
  TBevel* Bevel1;
  TLabel* Label4;
  TScrollBox* ScrollBox1;
  TImage* mainscreen;
  TLabel* Label3;
  TMemo* Notebook;
  TTimer* Timer1;
  TFontDialog* FontDialog1;
  TOpenDialog* OpenDialog1;
  TMainMenu* MainMenu1;
  TMenuItem *File1, *OpenTextfile1, *OpenBackground1, *N4, *Output1, *N1, *Exit1;
  TMenuItem *Edit10, *Copy1, *Cut1, *Paste1, *AllClear1, *N3, *Size1, *PSP1, *QVGAH1, *QVGAV1,
      *Font1, *PurgeBackground1, *N2, *EasyConfig1, *FullConfig1;
  TMenuItem *Help1, *About1;

  // Event handlers.
  void Button1Click(TObject* Sender);  // Start, also File > Output
  void BitBtn1Click(TObject* Sender);  // Edit > Font
  void Timer1Timer(TObject* Sender);
  void OpenTextfile1Click(TObject* Sender);
  void Exit1Click(TObject* Sender);
  void Copy1Click(TObject* Sender);
  void Cut1Click(TObject* Sender);
  void Paste1Click(TObject* Sender);
  void About1Click(TObject* Sender);
  void OpenBackground1Click(TObject* Sender);
  void PurgeBackground1Click(TObject* Sender);
  void EasyConfig1Click(TObject* Sender);
  void FullConfig1Click(TObject* Sender);
  void PSP1Click(TObject* Sender);
  void SpeedButton1Click(TObject* Sender);
  void QVGAH1Click(TObject* Sender);
  void QVGAV1Click(TObject* Sender);
  void PreviewButtonClick(TObject* Sender);
  void AllClear1Click(TObject* Sender);
  void FormDestroy(TObject* Sender);

  // The steps around a page, on mainscreen's picture.
  void DrawBackground(const TBitmap* background, int width, int height);
  void SaveJpeg(const AnsiString& fileName);
  void RenderPage(RestText& text, int number);
  void WMDropFiles(TMessage Message);
  void UpdateSizeLabel();

  // The page settings, as a fresh window has them.
  PageSettings settings{.imagewidth = kPspPage.width,
                        .imageheight = kPspPage.height,
                        .jpegquality = 80,
                        .fileprefix = "book",
                        .marginside = 2,
                        .margintop = 16,
                        .marginbottom = 0,
                        .pagestart = 1,
                        .pagestep = 1};
  // Run state (outputfolder: the folder of the current run; empty means the current folder).
  AnsiString outputfolder;
  // The page font: FontDialog1's own font once that dialog has been confirmed, else none.
  TFont* userfont = nullptr;
  int pagenumber = 1;
  // Bytes of the text the preview or the run began with; 64 bits, so that the progress of a
  // text of any size is computed without overflow.
  std::int64_t textlength = 0;
  RestText resttext;
  std::unique_ptr<TBitmap> pagebitmap;  // the blank white page, sized by DrawBackground
  std::unique_ptr<TBitmap> backbitmap;  // the background, or none
  TDateTime starttime = 0;
  TAboutBox* aboutdialog = nullptr;
  TConfigEasy* easydialog = nullptr;
  TConfigFull* fulldialog = nullptr;

  // Sends WM_DROPFILES to WMDropFiles, every other message to the inherited dispatch.
  void MessageMap(TMessage& Message) override;

 private:
  // Gives the preview image the page size, once DrawBackground has taken it.
  void SizePreview();
  void TakeEditorText();
  void LoadTextFile(const AnsiString& fileName);
  void SetPageSize(int width, int height);
  // Back to idle: the timer off, the commands back, the progress bar hidden.
  void EndRun();
};

extern TMainWindow* MainWindow;
