#include "core/file_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace pw {
namespace {

int WriteAll(int descriptor, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

// A network file system may report a full disk only when the file is closed. The data is not
// synced to the disk: once per page, that would cost more than the page itself on a slow disk.
int WriteAndClose(int descriptor, const void* bytes, std::size_t size) {
  const int written = WriteAll(descriptor, static_cast<const unsigned char*>(bytes), size);
  const int closed = ::close(descriptor) != 0 ? errno : 0;
  return written != 0 ? written : closed;
}

// A name beside the path that no other writer uses: hidden, with the process and a counter.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." +
         std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
}

}  // namespace

int WriteWholeFile(const std::string& path, const void* bytes, std::size_t size, bool atomically) {
  if (!atomically) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return descriptor < 0 ? errno : WriteAndClose(descriptor, bytes, size);
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = TemporaryName(path);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) return errno;
    int error = WriteAndClose(descriptor, bytes, size);
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temporary.c_str());
    return error;
  }
  return EEXIST;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace pw
