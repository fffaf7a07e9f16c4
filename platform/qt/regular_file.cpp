/*
 * Gets a descriptor from the overload that takes a std::string and hands it to the QFile, which
 * then closes it.
 */
#include "qt/regular_file.h"

#include <unistd.h>

namespace pw {

bool OpenRegularFile(const QString& path, QFile& file) {
  const int descriptor = OpenRegularFile(QFile::encodeName(path).toStdString());
  if (descriptor < 0) return false;
  if (file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(descriptor);
  return false;
}

}  // namespace pw
