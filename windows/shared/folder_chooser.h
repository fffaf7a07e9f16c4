// The output-folder chooser both Windows editions share.
#pragma once

#include "vcl/stdctrls.h"

// Runs the folder chooser from the current folder, allowed to create a missing folder after
// asking; on OK the chosen path becomes the text of target, on Cancel nothing changes.
void ChooseOutputFolder(TEdit& target);
