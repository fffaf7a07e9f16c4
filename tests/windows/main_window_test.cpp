// The main window as it starts: its controls, places, menu, defaults; the About box; Exit;
// and pictures of the window for a person to look at.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>

#include "main_window_fixture.h"
#include "vcl/application.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"
#include "window_png.h"
#include "windows/program_icon.h"

using pw::vcl::QtImage;
using pw::vcl::QtMenuBar;
using pw::vcl::QtScrollArea;
using pw::vcl::QtSubmenu;
using pw::vcl::QtWidget;

namespace pw::test {
namespace {

using WindowStart = MainWindowTest;

// The fixture has already shown its own window and filled in its output folder, so a second,
// untouched window is made here. On the fixture's window the check for an empty EditOutputDir
// would fail.
TEST_F(WindowStart, DefaultsAsTheProgramStarts) {
  auto* fresh = new TMainWindow(nullptr);
  EXPECT_EQ(fresh->Caption(), "Pagewright - Ver2.1");
  EXPECT_EQ(fresh->ClientWidth(), 498);
  EXPECT_EQ(fresh->ClientHeight(), 584);
  EXPECT_EQ(fresh->LabelImageSize->Caption(), "480 x 272");
  EXPECT_EQ(fresh->Notebook->Text(), "Put your text.");
  EXPECT_EQ(fresh->EditOutputDir->Text(), "");
  EXPECT_FALSE(fresh->ProgressBar1->Visible());
  EXPECT_FALSE(fresh->Timer1->Enabled());
  EXPECT_EQ(fresh->Timer1->Interval(), 10);
  const QImage preview = QtImage(*fresh->mainscreen->Picture.Bitmap());
  EXPECT_EQ(preview.size(), QSize(480, 272));
  EXPECT_TRUE(AllWhite(preview, preview.rect())) << "no header before the first preview";
  EXPECT_EQ(fresh->settings.imagewidth, 480);
  EXPECT_EQ(fresh->settings.imageheight, 272);
  EXPECT_EQ(fresh->settings.jpegquality, 80);
  EXPECT_EQ(fresh->settings.marginside, 2);
  EXPECT_EQ(fresh->settings.margintop, 16);
  EXPECT_EQ(fresh->settings.marginbottom, 0);
  EXPECT_EQ(fresh->settings.fileprefix, "book");
  EXPECT_EQ(fresh->userfont, nullptr);
  EXPECT_EQ(fresh->settings.pagestart, 1);
  EXPECT_EQ(fresh->settings.pagestep, 1);
  EXPECT_EQ(fresh->backbitmap, nullptr);
  EXPECT_EQ(fresh->FontDialog1->Font.Name, "ＭＳ Ｐゴシック");
  // A negative font height is the character height in pixels without the internal leading: 9
  // points at 96 dpi give -(9 * 96 / 72) = -12.
  EXPECT_EQ(fresh->FontDialog1->Font.Height(), -12);
  EXPECT_EQ(fresh->FontDialog1->Font.Charset, SHIFTJIS_CHARSET);
  // The window was made without an owner, so nothing else frees it. The checks above are all
  // EXPECT, which go on after a failure, so that this line is still reached.
  fresh->Free();
}

// Places are those of the Qt widgets, relative to their parent: mainscreen is at (0, 0) because it
// lies inside ScrollBox1, not at the window's corner.
TEST_F(WindowStart, ControlsLieWhereTheFormPutsThem) {
  const struct {
    const char* name;
    TControl* control;
    QRect place;
  } controls[] = {
      {"Button1", window->Button1, {400, 8, 89, 25}},
      {"PreviewButton", window->PreviewButton, {304, 8, 83, 25}},
      {"EditOutputDir", window->EditOutputDir, {96, 40, 369, 20}},
      {"SpeedButton1", window->SpeedButton1, {464, 40, 23, 22}},
      {"ProgressBar1", window->ProgressBar1, {8, 64, 481, 9}},
      {"Bevel1", window->Bevel1, {8, 73, 481, 7}},
      {"ScrollBox1", window->ScrollBox1, {8, 96, 484, 276}},
      {"mainscreen", window->mainscreen, {0, 0, 480, 272}},
      {"Notebook", window->Notebook, {8, 390, 481, 187}},
  };
  for (const auto& c : controls) EXPECT_EQ(QtWidget(*c.control)->geometry(), c.place) << c.name;
  const struct {
    TLabel* label;
    QPoint at;
    const char* caption;
  } labels[] = {{window->Label2, {16, 16}, "Size:"},
                {window->LabelImageSize, {56, 16}, "480 x 272"},
                {window->Label1, {16, 48}, "Output Folder"},
                {window->Label4, {8, 80}, "Preview"},
                {window->Label3, {8, 376}, "Text editor"}};
  // Labels are compared by position and caption only; their width and height are left open.
  for (const auto& l : labels) {
    EXPECT_EQ(QtWidget(*l.label)->pos(), l.at) << l.caption;
    EXPECT_EQ(l.label->Caption(), l.caption);
  }
  EXPECT_EQ(window->Button1->Caption(), "Start");
  EXPECT_EQ(window->PreviewButton->Caption(), "Preview");
  // The tab order, and the first control that takes the focus.
  EXPECT_EQ(window->Button1->TabOrder(), 1);
  EXPECT_EQ(window->ProgressBar1->TabOrder(), 2);
  EXPECT_EQ(window->Notebook->TabOrder(), 3);
  EXPECT_EQ(window->PreviewButton->TabOrder(), 4);
  EXPECT_EQ(window->EditOutputDir->TabOrder(), 5);
  // None of the orders checked above is 0, so the first stop is Button1 with 1, the lowest of
  // them.
  EXPECT_EQ(window->FirstTabStop(), window->Button1);
  // The preview scrolls only when the page is larger than it.
  QScrollArea* box = QtScrollArea(*window->ScrollBox1);
  // The box is 484 x 276, so a frame of 2 pixels on each side leaves exactly the 480 x 272 page. A
  // thicker frame would make the viewport smaller than the page and bring up scroll bars at the
  // default size.
  EXPECT_EQ(box->viewport()->size(), QSize(480, 272));
  EXPECT_EQ(box->verticalScrollBar()->maximum(), 0);
  // The handler is called directly and the scroll bar is read without a turn of the event loop, so
  // the new page size has to reach the scroll area within the call. The maximum is above 0 only if
  // the page is now higher than the 272 pixels of the viewport.
  window->QVGAV1Click(window);
  EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
}

// The menus are read from the Qt objects, in the order in which they are displayed, so a missing,
// extra or moved item fails the comparison of the whole list.
TEST_F(WindowStart, MenuHoldsTheItemsInOrderWithTheirShortcuts) {
  // A separator is listed as "-", so its place among the items is compared too.
  auto texts = [](QMenu* menu) {
    std::vector<std::string> out;
    for (QAction* a : menu->actions())
      out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
  };
  std::vector<std::string> bar;
  for (QAction* a : QtMenuBar(*window->MainMenu1)->actions())
    bar.push_back(a->text().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"File", "Edit", "Help"}));
  // Qt shows what follows a tab in an action's text as its shortcut, so the shortcut is compared
  // here as part of the text. "Open Background" has none.
  EXPECT_EQ(texts(QtSubmenu(*window->File1)),
            (std::vector<std::string>{"Open Textfile\tCtrl+O", "Open Background", "-",
                                      "Output\tCtrl+R", "-", "Exit\tCtrl+Q"}));
  EXPECT_EQ(texts(QtSubmenu(*window->Edit10)),
            (std::vector<std::string>{"Copy\tCtrl+C", "Cut\tCtrl+X", "Paste\tCtrl+V", "All Clear",
                                      "-", "Output Size", "Font", "Purge Background", "-",
                                      "Easy Config", "Full Config"}));
  EXPECT_EQ(texts(QtSubmenu(*window->Size1)),
            (std::vector<std::string>{"PSP", "QVGA(H)", "QVGA(V)"}));
  EXPECT_EQ(texts(QtSubmenu(*window->Help1)), std::vector<std::string>{"About"});
}

// The three scripted answers are used one per opening, in the order given: a click on OK, Enter on
// the OK button, and the window's close box.
TEST_F(WindowStart, AboutBoxShowsModallyAndClosesByOkEnterOrCloseBox) {
  TAboutBox* about = window->aboutdialog;
  EXPECT_EQ(about->Caption(), "Version infomation");
  EXPECT_EQ(about->ClientWidth(), 298);
  EXPECT_EQ(about->ClientHeight(), 203);
  EXPECT_EQ(about->ProductName->Caption(), "Pagewright.");
  EXPECT_EQ(about->Version->Caption(), "Ver 2.10  (Feb.19.2006)");
  EXPECT_EQ(QtWidget(*about->OKButton)->geometry(), QRect(111, 164, 75, 25));
  std::vector<TModalResult> results;
  dialogs
      .Modal([&](TForm& f) {
        UserClick(about->OKButton);
        // The result is read while the box is still in its modal loop, directly after the click
        // that sets it. The second answer records nothing, which is why two results are expected
        // from three openings.
        results.push_back(f.ModalResult());
      })
      .Modal([&](TForm&) { PressKey(QtWidget(*about->OKButton), Qt::Key_Return); })
      .Modal([&](TForm& f) {
        // Closing a modal form does not give mrOk: it must leave mrCancel, the second entry in
        // results.
        QtWidget(f)->close();
        results.push_back(f.ModalResult());
      });
  // QAction::trigger runs the handler before it returns, so each pass of the loop opens the box
  // and sees it closed before the next one starts.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(UserChoose(window->About1));
  EXPECT_EQ(results, (std::vector<TModalResult>{mrOk, mrCancel}));
  EXPECT_TRUE(dialogs.AllAnswered());
  EXPECT_EQ(dialogs.shown, std::vector<std::string>(3, "modal Version infomation"));
  EXPECT_EQ(window->aboutdialog, about) << "the same box each time";
}

// The fixture is not used here because this window has to be made and owned by Application, as in
// the running program; only then does ending the loop also free the window.
TEST(WindowExit, ExitEndsTheEventLoopAndFreesTheWindowAndWhatItOwns) {
  vcl::ScriptedDialogs dialogs;
  QTemporaryDir dir;
  const std::string background = dir.filePath("back.jpg").toStdString();
  WriteJpeg(background, 480, 272, Qt::blue);
  // The answer is queued before the file dialog is opened, which happens later inside the event
  // loop.
  dialogs.OpenFile(background);
  bool destroyed = false;
  Application->CreateForm(MainWindow);
  // This replaces the form's own handler, so it has to call FormDestroy itself to keep the normal
  // release of resources. The check before that call shows that the background was really loaded
  // and is still held when destruction starts.
  MainWindow->OnDestroy = [&](TObject* sender) {
    EXPECT_NE(MainWindow->backbitmap, nullptr);
    MainWindow->FormDestroy(sender);
    destroyed = true;
  };
  // The timer fires on the first turn of the loop that Run starts below. The exit has to be asked
  // for from inside that loop, as there is none to end before it.
  QTimer::singleShot(0, [] {
    MainWindow->OpenBackground1Click(MainWindow);
    // The key goes to the text editor, so this also shows that the menu shortcut works while the
    // editor receives the keys.
    PressCtrl(QtWidget(*MainWindow->Notebook), 'Q');
  });
  Application->Run();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Application->ComponentCount(), 0);
  // The window has been freed with the application's components, so the global must not carry its
  // address into later tests of this process.
  MainWindow = nullptr;
}

// Pictures of the window, after start and after a preview of a Japanese text, and of the
// About box, for a person to look at.
TEST_F(WindowStart, PicturesOfTheWindow) {
  // Lets the events of showing and laying out the window be handled before the picture is taken.
  RunFor(50);
  const QImage start = QtWidget(*window)->grab().toImage();
  EXPECT_FALSE(SaveImagePng(start, "folimo-start").empty());
  // The picture is in window coordinates while mainscreen lies inside a scroll box. Mapping its
  // corner keeps the areas below right whatever lies between the two.
  const QPoint preview = QtWidget(*window->mainscreen)->mapTo(QtWidget(*window), QPoint(0, 0));
  EXPECT_TRUE(AllWhite(start, QRect(preview, QSize(480, 272))));

  window->Notebook->SetText(
      Sjis("吾輩は猫である。名前はまだ無い。\r\n"
           "どこで生れたかとんと見当がつかぬ。\r\n"
           "ABC abc 123 ｶﾀｶﾅ"));
  window->PreviewButtonClick(window);
  RunFor(50);
  const QImage shown = QtWidget(*window)->grab().toImage();
  EXPECT_FALSE(SaveImagePng(shown, "folimo-preview").empty());
  // With the default margins the header starts at (2, 2) and is 11 pixels high, and the text
  // starts at (2, 16) in a font 12 pixels high. Each area is kept to its own line, so ink in one
  // cannot stand in for the other.
  EXPECT_FALSE(AllWhite(shown, QRect(preview + QPoint(2, 2), QSize(60, 11)))) << "the header";
  EXPECT_FALSE(AllWhite(shown, QRect(preview + QPoint(2, 16), QSize(200, 12)))) << "the text";

  // The box exists on screen only while it is modal, so its picture is taken inside the answer.
  // Setting the result then ends the modal loop and lets About1Click return.
  dialogs.Modal([&](TForm& about) {
    EXPECT_FALSE(SaveWindowPng(QtWidget(about), "folimo-about").empty());
    about.SetModalResult(mrOk);
  });
  window->About1Click(window);
}

}  // namespace
}  // namespace pw::test
