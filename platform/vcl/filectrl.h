// The folder chooser.
#pragma once

#include "vcl/sysutils.h"

enum TSelectDirOpt : unsigned { sdAllowCreate = 1, sdPerformCreate = 2, sdPrompt = 4 };
using TSelectDirOpts = unsigned;

// Runs the folder chooser, opened at Directory or, when it is empty, at the current folder.
// sdAllowCreate lets the user type a folder that does not exist; sdPrompt asks, with Yes
// and No, before such a folder is taken, and the chooser stays open on No; sdPerformCreate
// then creates it with its missing parents, ignoring whether that worked, except that a
// folder without a name raises EInOutError. A HelpCtx of 0 shows no Help button, and no
// other is offered. True, with the path in Directory, when the user confirmed.
bool SelectDirectory(AnsiString& Directory, TSelectDirOpts Options, int HelpCtx);

// A failed file-system operation.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};
