// Reading a whole file, beside the whole-file writing.
#pragma once

#include <string>

namespace pw {

// A file read whole, or the errno of the failure.
struct WholeFile {
  std::string bytes;
  int error = 0;
  // Whether the file was opened and locked before the failure, so that reading it failed.
  bool opened = false;
};

// Reads the regular file at the path whole while holding a shared lock on it, so that a writer
// holding the lock keeps the reader out (EWOULDBLOCK). Only a regular file is read, as
// OpenRegularFile opens it: a pipe, a device or a socket could block the open or never end.
WholeFile ReadWholeFile(const std::string& path);

}  // namespace pw
