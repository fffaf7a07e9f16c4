/*
 * Runs the folder chooser through the dialog seam and converts paths between code page 932 and Qt
 * strings. Directory is written last, so it keeps its value after a cancel or an exception.
 */
#include "vcl/filectrl.h"

#include <QDir>
#include <QFileInfo>

#include "qt/cp932.h"
#include "vcl/dialog_seam.h"

namespace {

QString ToQt(const AnsiString& text) { return pw::cp932::ToUnicode(text); }

bool DirectoryExists(const AnsiString& path) {
  return !path.empty() && QFileInfo(ToQt(path)).isDir();
}

}  // namespace

bool SelectDirectory(AnsiString& Directory, TSelectDirOpts Options, int) {
  const AnsiString start =
      Directory.empty() ? pw::cp932::FromUnicode(QDir::currentPath()) : Directory;
  auto acceptable = [Options](const AnsiString& path) {
    if (!(Options & sdPrompt) || DirectoryExists(path)) return true;
    return pw::vcl::Dialogs().AskYesNo(
        Format("The folder \"%s\" does not exist. Create it?", path.c_str()));
  };
  AnsiString chosen;
  if (!pw::vcl::Dialogs().ChooseFolder(start, Options & sdAllowCreate, acceptable, chosen))
    return false;
  // An empty path never counts as existing, so it gets as far as the throw.
  if ((Options & sdPerformCreate) && !DirectoryExists(chosen)) {
    if (chosen.empty()) throw EInOutError("Cannot create a folder without a name.");
    QDir().mkpath(ToQt(chosen));
  }
  Directory = chosen;
  return true;
}
