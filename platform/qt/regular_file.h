// Opening a file that is to be read whole with Qt: only a regular file is opened, as by the
// descriptor's OpenRegularFile.
#pragma once

#include <QFile>

#include "core/regular_file.h"

namespace pw {

// The regular file at the path opened in file, for reading; false when it cannot be opened.
bool OpenRegularFile(const QString& path, QFile& file);

}  // namespace pw
