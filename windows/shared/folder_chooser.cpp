/*
 * Runs the folder dialog and puts a confirmed path into a text box.
 */
#include "windows/shared/folder_chooser.h"

#include "vcl/filectrl.h"

void ChooseOutputFolder(TEdit& target) {
  AnsiString folder;
  if (SelectDirectory(folder, sdAllowCreate | sdPerformCreate | sdPrompt, 0))
    target.SetText(folder);
}
