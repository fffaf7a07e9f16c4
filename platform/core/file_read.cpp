#include "core/file_read.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/regular_file.h"

namespace pw {

WholeFile ReadWholeFile(const std::string& path) {
  WholeFile file;
  const int fd = OpenRegularFile(path);
  if (fd < 0) {
    file.error = errno;
    return file;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || ::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    file.error = errno;
    return file;
  }
  file.opened = true;
  file.bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      file.error = errno;
      file.bytes.clear();
      return file;
    }
    if (n == 0) return file;
    file.bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace pw
