/*
 * Builds the main window in code and makes pages in two ways: a preview draws the first page once,
 * while a run draws and saves one page per timer tick until the text is used up. Both begin with
 * TakeEditorText and then call DrawBackground, SizePreview and RenderPage in that order, on
 * mainscreen's picture. RenderPage shortens resttext, which is what carries a run from one tick to
 * the next. Commands that change the page, such as a new size, font or background, store the
 * change and finish with PreviewButtonClick.
 */
#include "windows/mainpanel.h"

#include "vcl/jpeg.h"
#include "windows/shared/drop_routing.h"
#include "windows/shared/folder_chooser.h"
#include "windows/shared/page_files.h"
#include "windows/shared/page_layout.h"
#include "windows/shared/page_presets.h"
#include "windows/shared/window_look.h"

TMainWindow* MainWindow = nullptr;

namespace {

// What the size label shows: "480 x 272".
AnsiString SizeCaption(int width, int height) { return Format("%d x %d", width, height); }

}  // namespace

// The member initialisers have already filled settings, so the size label and the preview image
// can take their first size from it.
TMainWindow::TMainWindow(TComponent* Owner) : TForm(Owner) {
  // The form and its controls.
  SetCaption("Pagewright - Ver2.1");
  SetClientSize(498, 584);
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetPosition(poDefault);
  SetColor(clBtnFace);
  SetFont(WindowFont());
  OnDestroy = NotifyEvent(this, &TMainWindow::FormDestroy);

  Button1 = NewControl<TButton>(this, this, 400, 8, 89, 25);
  Button1->SetCaption("Start");
  Button1->OnClick = NotifyEvent(this, &TMainWindow::Button1Click);
  PreviewButton = NewControl<TButton>(this, this, 304, 8, 83, 25);
  PreviewButton->SetCaption("Preview");
  PreviewButton->OnClick = NotifyEvent(this, &TMainWindow::PreviewButtonClick);
  Label2 = NewLabel(this, this, 16, 16, "Size:");
  LabelImageSize =
      NewLabel(this, this, 56, 16, SizeCaption(settings.imagewidth, settings.imageheight));
  Label1 = NewLabel(this, this, 16, 48, "Output Folder");
  EditOutputDir = NewControl<TEdit>(this, this, 96, 40, 369, 20);
  SpeedButton1 = NewControl<TSpeedButton>(this, this, 464, 40, 23, 22);
  SpeedButton1->SetGlyph(FolderGlyph());
  SpeedButton1->OnClick = NotifyEvent(this, &TMainWindow::SpeedButton1Click);
  ProgressBar1 = NewControl<TProgressBar>(this, this, 8, 64, 481, 9);
  ProgressBar1->SetRange(0, 100);
  ProgressBar1->SetVisible(false);
  Bevel1 = NewControl<TBevel>(this, this, 8, 73, 481, 7);
  Bevel1->SetShape(bsBottomLine);
  Label4 = NewLabel(this, this, 8, 80, "Preview");
  ScrollBox1 = NewControl<TScrollBox>(this, this, 8, 96, 484, 276);
  // Its parent is the scroll box, so a page larger than 484 x 276 can be scrolled: 480 x 272 fits,
  // 240 x 320 is too high.
  mainscreen =
      NewControl<TImage>(this, ScrollBox1, 0, 0, settings.imagewidth, settings.imageheight);
  Label3 = NewLabel(this, this, 8, 376, "Text editor");
  Notebook = NewControl<TMemo>(this, this, 8, 390, 481, 187);
  Notebook->SetText("Put your text.");
  ScrollBox1->SetTabOrder(0);
  Button1->SetTabOrder(1);
  ProgressBar1->SetTabOrder(2);
  Notebook->SetTabOrder(3);
  PreviewButton->SetTabOrder(4);
  EditOutputDir->SetTabOrder(5);

  Timer1 = new TTimer(this);
  // Stays off until Button1Click starts a run; from then on each tick makes one page, and the
  // window handles its other messages between ticks.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(10);
  Timer1->OnTimer = NotifyEvent(this, &TMainWindow::Timer1Timer);
  FontDialog1 = new TFontDialog(this);
  FontDialog1->Font = WindowFont();
  OpenDialog1 = new TOpenDialog(this);

  MainMenu1 = new TMainMenu(this);
  // Adds one entry at the end of parent, so the order of the calls below is the order on screen.
  // Without a handler the entry gets no OnClick, as for submenus and for the "-" captions, which
  // the VCL shows as separator lines.
  auto item = [this](TMenuItem* parent, const AnsiString& caption,
                     void (TMainWindow::*handler)(TObject*) = nullptr, TShortCut shortCut = 0) {
    auto* menuItem = new TMenuItem(this);
    menuItem->SetCaption(caption);
    menuItem->SetShortCut(shortCut);
    if (handler) menuItem->OnClick = NotifyEvent(this, handler);
    parent->Add(menuItem);
    return menuItem;
  };
  File1 = item(MainMenu1->Items(), "File");
  OpenTextfile1 =
      item(File1, "Open Textfile", &TMainWindow::OpenTextfile1Click, ShortCut('O', ssCtrl));
  OpenBackground1 = item(File1, "Open Background", &TMainWindow::OpenBackground1Click);
  N4 = item(File1, "-");
  Output1 = item(File1, "Output", &TMainWindow::Button1Click, ShortCut('R', ssCtrl));
  N1 = item(File1, "-");
  Exit1 = item(File1, "Exit", &TMainWindow::Exit1Click, ShortCut('Q', ssCtrl));
  Edit10 = item(MainMenu1->Items(), "Edit");
  Copy1 = item(Edit10, "Copy", &TMainWindow::Copy1Click, ShortCut('C', ssCtrl));
  Cut1 = item(Edit10, "Cut", &TMainWindow::Cut1Click, ShortCut('X', ssCtrl));
  Paste1 = item(Edit10, "Paste", &TMainWindow::Paste1Click, ShortCut('V', ssCtrl));
  AllClear1 = item(Edit10, "All Clear", &TMainWindow::AllClear1Click);
  N3 = item(Edit10, "-");
  Size1 = item(Edit10, "Output Size");
  PSP1 = item(Size1, "PSP", &TMainWindow::PSP1Click);
  QVGAH1 = item(Size1, "QVGA(H)", &TMainWindow::QVGAH1Click);
  QVGAV1 = item(Size1, "QVGA(V)", &TMainWindow::QVGAV1Click);
  Font1 = item(Edit10, "Font", &TMainWindow::BitBtn1Click);
  PurgeBackground1 = item(Edit10, "Purge Background", &TMainWindow::PurgeBackground1Click);
  N2 = item(Edit10, "-");
  EasyConfig1 = item(Edit10, "Easy Config", &TMainWindow::EasyConfig1Click);
  FullConfig1 = item(Edit10, "Full Config", &TMainWindow::FullConfig1Click);
  Help1 = item(MainMenu1->Items(), "Help");
  About1 = item(Help1, "About", &TMainWindow::About1Click);
  SetMenu(MainMenu1);

  // Files dropped anywhere on the window arrive as WM_DROPFILES.
  DragAcceptFiles(Handle(), true);

  // The blank page, and a white preview without a header until the first preview.
  pagebitmap = std::make_unique<TBitmap>();
  // pagebitmap must exist by now, because DrawBackground writes through the pointer.
  DrawBackground(nullptr, settings.imagewidth, settings.imageheight);

  aboutdialog = new TAboutBox(this);
  easydialog = new TConfigEasy(this);
  fulldialog = new TConfigFull(this);
}

// Each dialog pointer is cleared after its Free, so a second call would find nothing left to
// release. No page can be drawn after this, since pagebitmap is gone.
void TMainWindow::FormDestroy(TObject*) {
  if (aboutdialog) aboutdialog->Free();
  aboutdialog = nullptr;
  if (easydialog) easydialog->Free();
  easydialog = nullptr;
  if (fulldialog) fulldialog->Free();
  fulldialog = nullptr;
  backbitmap.reset();
  pagebitmap.reset();
}

// ---- Pages

void TMainWindow::SizePreview() {
  // Left and Top are kept as they are, because a scrolled box shifts the controls inside it.
  mainscreen->SetBounds(mainscreen->Left(), mainscreen->Top(), settings.imagewidth,
                        settings.imageheight);
}

// The leading :: picks the free function of the same name. It raises EInvalidGraphic for a size
// out of range before it touches the picture, so the old page stays.
void TMainWindow::DrawBackground(const TBitmap* background, int width, int height) {
  ::DrawBackground(mainscreen->Picture, *pagebitmap, background, width, height);
}

// The page size is read from the image control, not from settings, so SizePreview has to come
// first; otherwise the text would be laid out for the previous size. What is drawn is also removed
// from the front of text.
void TMainWindow::RenderPage(RestText& text, int number) {
  const PageGeometry page{mainscreen->Width(), mainscreen->Height(), settings.marginside,
                          settings.margintop, settings.marginbottom};
  ::RenderPage(text, number, *mainscreen->Canvas(), page, userfont);
}

// starttime is set once per run, so all files of a run carry the same date.
void TMainWindow::SaveJpeg(const AnsiString& fileName) {
  ::SaveJpeg(*mainscreen->Picture.Bitmap(), settings.jpegquality, starttime, fileName);
}

// ---- Preview and run

// The page number starts again, and the editor's whole text becomes the text to lay out. The
// old remaining text goes first, so that two copies of a big text are never held at once.
void TMainWindow::TakeEditorText() {
  pagenumber = settings.pagestart;
  resttext = RestText();
  resttext = RestText(Notebook->Text());
  // The fixed total of a run: resttext shrinks page by page, and Timer1Timer compares the two for
  // the progress bar.
  textlength = static_cast<std::int64_t>(resttext.Length());
}

// Also called directly by other commands, which is why the sender is ignored. Only the first page
// is drawn and no file is written; the text left over in resttext is replaced by the next
// TakeEditorText.
void TMainWindow::PreviewButtonClick(TObject*) {
  TakeEditorText();
  DrawBackground(backbitmap.get(), settings.imagewidth, settings.imageheight);
  SizePreview();
  RenderPage(resttext, pagenumber);
  Repaint();
}

// Copies the text and the folder at the start; the ticks read these copies, not the boxes.
void TMainWindow::Button1Click(TObject*) {
  TakeEditorText();
  outputfolder = EditOutputDir->Text();
  ProgressBar1->SetPosition(0);
  // The first tick can arrive only once control is back in the message loop, so starttime below is
  // set before a page is saved.
  Timer1->SetEnabled(true);
  Button1->SetEnabled(false);
  File1->SetEnabled(false);
  Edit10->SetEnabled(false);
  Help1->SetEnabled(false);
  ProgressBar1->Show();
  starttime = Now();
}

// Makes one page and its file. With the prefix "book", a start of 1 and a step of 1, successive
// ticks write book001.jpg, book002.jpg and so on.
void TMainWindow::Timer1Timer(TObject*) {
  ProgressBar1->SetPosition(RunProgress(textlength, static_cast<std::int64_t>(resttext.Length())));
  try {
    // Every page needs a fresh background, because RenderPage draws over whatever the picture
    // holds, here the page before.
    DrawBackground(backbitmap.get(), settings.imagewidth, settings.imageheight);
    SizePreview();
    RenderPage(resttext, pagenumber);
    SaveJpeg(OutputFileName(outputfolder, settings.fileprefix, pagenumber));
  } catch (const std::exception& e) {
    // A page that cannot be made or written ends the run, rather than failing every tick.
    EndRun();
    // Shown after EndRun, because the message box handles messages while it is open and a running
    // timer would go on ticking behind it.
    ShowMessage(StoppedRunMessage(e));
    return;
  }
  pagenumber = NextPageNumber(pagenumber, settings.pagestep);
  // Tested after the page is made, so an empty text still gives one page, with just the header and
  // the background.
  if (resttext.IsEmpty()) EndRun();
}

// Undoes what Button1Click switched, after the last page as well as after a failure; a control
// disabled there has to be enabled again here.
void TMainWindow::EndRun() {
  Timer1->SetEnabled(false);
  Button1->SetEnabled(true);
  File1->SetEnabled(true);
  Edit10->SetEnabled(true);
  Help1->SetEnabled(true);
  ProgressBar1->Hide();
}

// ---- Commands

void TMainWindow::LoadTextFile(const AnsiString& fileName) {
  // The old text is gone even when the file cannot be read. The error is reported here and goes no
  // further, so callers carry on.
  Notebook->Clear();
  try {
    Notebook->Lines.LoadFromFile(fileName);
  } catch (...) {
    ShowMessage("TextFile read Error.");
  }
}

void TMainWindow::OpenTextfile1Click(TObject*) {
  // Both open commands share this dialog, so each sets its own filter first.
  OpenDialog1->Filter = "text files |*.*";
  if (OpenDialog1->Execute()) LoadTextFile(OpenDialog1->FileName);
  PreviewButtonClick(this);
}

void TMainWindow::OpenBackground1Click(TObject*) {
  OpenDialog1->Filter = "JPEG files (*.jpg)|*.JPG";
  if (OpenDialog1->Execute()) {
    const AnsiString fileName = OpenDialog1->FileName;
    try {
      backbitmap.reset();
      backbitmap = std::make_unique<TBitmap>();
      // The bitmap takes the page size of this moment and keeps it. The picture is drawn unscaled
      // from the top-left, so whatever exceeds that size is cut off.
      backbitmap->SetSize(settings.imagewidth, settings.imageheight);
      TJPEGImage jpeg;
      jpeg.LoadFromFile(fileName);
      backbitmap->Canvas()->Draw(0, 0, jpeg);
    } catch (...) {
      ShowMessage("Background JPEG read Error.");
    }
  }
  PreviewButtonClick(this);
}

void TMainWindow::PurgeBackground1Click(TObject*) {
  // A null backbitmap means no background, and DrawBackground then leaves the page white.
  backbitmap.reset();
  PreviewButtonClick(this);
}

void TMainWindow::MessageMap(TMessage& Message) {
  if (!RouteDropFiles(Message, *this, &TMainWindow::WMDropFiles)) TForm::MessageMap(Message);
}

// Of several dropped files only the first is loaded. FirstDroppedFile also releases the drop, so
// it may be called just once per message.
void TMainWindow::WMDropFiles(TMessage Message) {
  LoadTextFile(FirstDroppedFile(Message));
  Repaint();
}

// The settings change first, since both the label and the preview read the size from them.
void TMainWindow::SetPageSize(int width, int height) {
  settings.imagewidth = width;
  settings.imageheight = height;
  UpdateSizeLabel();
  PreviewButtonClick(this);
}

void TMainWindow::PSP1Click(TObject*) { SetPageSize(kPspPage.width, kPspPage.height); }
void TMainWindow::QVGAH1Click(TObject*) { SetPageSize(kQvgaPage.width, kQvgaPage.height); }
void TMainWindow::QVGAV1Click(TObject*) {
  SetPageSize(kQvgaUprightPage.width, kQvgaUprightPage.height);
}

// The label does not follow settings by itself, so code that changes the size calls this
// afterwards.
void TMainWindow::UpdateSizeLabel() {
  LabelImageSize->SetCaption(SizeCaption(settings.imagewidth, settings.imageheight));
  Repaint();
}

void TMainWindow::BitBtn1Click(TObject*) {
  if (!FontDialog1->Execute()) return;
  // Points at the dialog's own font, not at a copy, so FontDialog1 must live as long as pages are
  // drawn.
  userfont = &FontDialog1->Font;
  PreviewButtonClick(this);
}

void TMainWindow::SpeedButton1Click(TObject*) { ChooseOutputFolder(*EditOutputDir); }

void TMainWindow::Exit1Click(TObject*) { Close(); }

void TMainWindow::Copy1Click(TObject*) { Notebook->CopyToClipboard(); }
void TMainWindow::Cut1Click(TObject*) { Notebook->CutToClipboard(); }
void TMainWindow::Paste1Click(TObject*) { Notebook->PasteFromClipboard(); }

void TMainWindow::AllClear1Click(TObject*) {
  Notebook->Clear();
  PreviewButtonClick(this);
}

void TMainWindow::About1Click(TObject*) { aboutdialog->ShowModal(); }

// The dialogs work on copies of the settings, which come back however the dialog is closed:
// OK and Cancel both give a result that is not 0.
void TMainWindow::EasyConfig1Click(TObject*) {
  // Only these three settings go to the dialog and back; the other six stay untouched.
  easydialog->imagewidth = settings.imagewidth;
  easydialog->imageheight = settings.imageheight;
  easydialog->jpegquality = settings.jpegquality;
  if (easydialog->ShowModal() != mrNone) {
    settings.imagewidth = easydialog->imagewidth;
    settings.imageheight = easydialog->imageheight;
    settings.jpegquality = easydialog->jpegquality;
    UpdateSizeLabel();
  }
  PreviewButtonClick(this);
}

void TMainWindow::FullConfig1Click(TObject*) {
  // Has to precede ShowModal, because the dialog fills its controls from this copy when it is
  // shown.
  fulldialog->settings = settings;
  if (fulldialog->ShowModal() != mrNone) {
    settings = fulldialog->settings;
    UpdateSizeLabel();
  }
  PreviewButtonClick(this);
}
