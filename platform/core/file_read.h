// Reading a whole file, beside the whole-file writing; both stand-ins read their files whole
// through it. A JPEG file is not read whole: the codec reads it as it decodes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace pw {

// Whether the reader holds a shared lock on the file while it reads it: with one, a writer
// holding the lock keeps the reader out (EWOULDBLOCK); without, any file is read as it is.
enum class ReadLock { kShared, kNone };

// A file read whole into Bytes, or the errno of the failure.
template <class Bytes>
struct WholeFileOf {
  Bytes bytes;
  int error = 0;
  // Whether the file was opened (and locked, when asked) before the failure, so that reading
  // it failed.
  bool opened = false;
};
using WholeFile = WholeFileOf<std::string>;

// Reads the file at the path into the buffer that resize makes the given number of bytes long
// and gives the start of; gives 0 or the errno of the failure, with opened as in WholeFileOf.
int ReadWholeFileInto(const std::string& path, ReadLock lock, bool& opened,
                      const std::function<char*(std::size_t)>& resize);

// Reads the regular file at the path whole, straight into Bytes (a std::string, a QByteArray:
// anything with resize() and data() of char), which is empty on failure. Only a regular file
// is read, as OpenRegularFile opens it: a pipe, a device or a socket could block the open or
// never end.
template <class Bytes = std::string>
WholeFileOf<Bytes> ReadWholeFile(const std::string& path, ReadLock lock = ReadLock::kShared) {
  WholeFileOf<Bytes> file;
  file.error = ReadWholeFileInto(path, lock, file.opened, [&file](std::size_t size) {
    file.bytes.resize(static_cast<typename Bytes::size_type>(size));
    return file.bytes.data();
  });
  return file;
}

}  // namespace pw
