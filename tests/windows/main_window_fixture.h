// A main window shown in the offscreen platform, with its dialogs answered from a script
// and a temporary folder for its files.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <string>

#include "doubles/vcl/scripted_dialogs.h"
#include "page_helpers.h"
#include "test_folder.h"
#include "vcl/qt/pixels.h"
#include "vcl/qt/widgets.h"
#include "windows/mainpanel.h"

using pw::vcl::QtAction;
using pw::vcl::QtImage;

namespace pw::test {

// The user chooses the menu item; false when its menu cannot be reached.
inline bool UserChoose(TMenuItem* item) {
  if (!item->Reachable()) return false;
  QtAction(*item)->trigger();
  return true;
}

class MainWindowTest : public testing::Test, protected TestFolder<std::string> {
 protected:
  MainWindowTest() {
    window->Show();
    window->EditOutputDir->SetText(dir.path().toStdString());
  }
  ~MainWindowTest() override {
    if (window) window->Free();
  }

  // The page files in the output folder, by name.
  QStringList PageFiles() const {
    return QDir(dir.path()).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  }

  bool Running() const { return window->Timer1->Enabled(); }

  // Runs the event loop until the run has ended.
  bool RunToEnd(int milliseconds = 10000) {
    return RunUntil([this] { return !Running(); }, milliseconds);
  }

  // Runs the command and tells whether it drew the preview anew.
  bool Previews(const std::function<void()>& command) {
    window->pagenumber = -99;  // only the preview and Start set it back to pagestart
    command();
    return window->pagenumber == window->settings.pagestart;
  }

  QImage Preview() const { return QtImage(*window->mainscreen->Picture.Bitmap()); }

  vcl::ScriptedDialogs dialogs;  // before the window, which shows its dialogs through it
  TMainWindow* window = new TMainWindow(nullptr);
};

}  // namespace pw::test
