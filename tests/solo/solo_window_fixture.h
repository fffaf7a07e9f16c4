// The single window shown in the offscreen platform, with its dialogs answered from a script,
// a temporary folder for its files and a record of every tick of a run.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <string>
#include <vector>

#include "doubles/vcl/scripted_dialogs.h"
#include "page_helpers.h"
#include "test_folder.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"
#include "windows-solo/mainpanel.h"

using pw::vcl::QtButton;
using pw::vcl::QtImage;
using pw::vcl::QtLineEdit;
using pw::vcl::QtWidget;

namespace pw::test {

// Replaces the box's text as the user does: select all, then type.
inline void UserType(TEdit* edit, const QString& text) {
  edit->SetFocus();
  QtLineEdit(*edit)->selectAll();
  if (text.isEmpty())
    PressKey(QtLineEdit(*edit), Qt::Key_Delete);
  else
    Type(QtLineEdit(*edit), text);
}

// Replaces the box's whole text at once, as a paste over a selection of all of it does.
inline void UserPaste(TEdit* edit, const QString& text) {
  edit->SetFocus();
  QtLineEdit(*edit)->selectAll();
  if (text.isEmpty())
    QtLineEdit(*edit)->del();
  else
    QtLineEdit(*edit)->insert(text);
}

inline void UserClick(TSpeedButton* button) {
  static_cast<QToolButton*>(QtWidget(*button))->click();
}

inline void UserClick(TRadioButton* button) { QtButton(*button)->click(); }

// The pages the layout makes of a text, one for each geometry in turn, without a background.
inline std::vector<QImage> Pages(const AnsiString& text, const std::vector<PageGeometry>& pages,
                                 const TFont* font = nullptr) {
  std::vector<QImage> images;
  RestText rest(text);
  int number = 1;
  for (const PageGeometry& page : pages) {
    TBitmap bitmap;
    bitmap.SetSize(page.width, page.height);
    RenderPage(rest, number++, *bitmap.Canvas(), page, font);
    images.push_back(QtImage(bitmap));
  }
  return images;
}

class SoloWindowTest : public testing::Test, protected TestFolder<std::string> {
 protected:
  // What a tick left behind.
  struct Tick {
    int progress;
    int pagenumber;
    std::size_t restBefore;
  };

  SoloWindowTest() {
    window->Show();
    window->Edit4->SetText(dir.path().toStdString());
    QDir(dir.path()).mkdir("pictures");
    window->Timer1->OnTimer = [this](TObject* sender) {
      const std::size_t rest = window->resttext.Length();
      window->Timer1Timer(sender);
      ticks.push_back({window->ProgressBar1->Position(), window->pagenumber, rest});
      if (afterTick) afterTick(ticks.size());
    };
  }
  ~SoloWindowTest() override { window->Free(); }

  // A place for pictures and other files outside the output folder.
  std::string Elsewhere(const std::string& name) const { return Path("pictures/" + name); }

  // The page files in the output folder, by name.
  QStringList PageFiles() const {
    return QDir(dir.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  }

  bool Running() const { return window->Timer1->Enabled(); }

  // Start on a text file holding these bytes.
  void Start(const std::string& bytes) {
    window->Edit1->SetText(WriteFile("text.txt", bytes));
    UserClick(window->Button1);
  }

  // Runs the event loop until the run has ended.
  bool RunToEnd(int milliseconds = 10000) {
    return RunUntil([this] { return !Running(); }, milliseconds);
  }

  QImage Display() const { return QtImage(*window->mainscreen->Picture.Bitmap()); }
  QImage PageFile(const std::string& name) const { return LoadJpeg(Path(name)); }

  vcl::ScriptedDialogs dialogs;  // before the window, which shows its dialogs through it
  TForm1* window = new TForm1(nullptr);
  std::vector<Tick> ticks;
  // Called after each tick with the number of ticks so far.
  std::function<void(std::size_t)> afterTick;
};

}  // namespace pw::test
