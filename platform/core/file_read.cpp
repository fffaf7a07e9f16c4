#include "core/file_read.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/regular_file.h"

namespace pw {

int ReadWholeFileInto(const std::string& path, ReadLock lock, bool& opened,
                      const std::function<char*(std::size_t)>& resize) {
  const int fd = OpenRegularFile(path);
  if (fd < 0) return errno;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return errno;
  if (lock == ReadLock::kShared && ::flock(fd, LOCK_SH | LOCK_NB) != 0) return errno;
  opened = true;
  // One byte beyond the size the file had, so that its end is seen without growing the buffer;
  // a file that grows meanwhile is read on into a larger one.
  std::size_t capacity = static_cast<std::size_t>(info.st_size) + 1;
  char* buffer = resize(capacity);
  std::size_t size = 0;
  for (;;) {
    if (size == capacity) {
      capacity += std::max<std::size_t>(capacity / 2, 65536);
      buffer = resize(capacity);
    }
    const ssize_t n = ::read(fd, buffer + size, capacity - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      resize(0);
      return error;
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  resize(size);
  return 0;
}

}  // namespace pw
