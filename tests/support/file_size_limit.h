// While it lives, no file this process writes can grow past limit bytes: a write beyond fails
// (EFBIG) as on a full disk. The signal is left as the program's start-up has set it; a test
// that has not started as the programs start is refused here, before the limit would kill it.
// The old limit comes back when it ends, so other tests are not hit.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    struct sigaction action {};
    sigaction(SIGXFSZ, nullptr, &action);
    if (action.sa_handler != SIG_IGN)
      throw std::logic_error("SIGXFSZ is not ignored: the program's start-up has not run");
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit reduced = saved_;
    reduced.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &reduced);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// A new process's action for the signal, which ends it: what a program starts with.
inline void DefaultFileSizeSignal() { std::signal(SIGXFSZ, SIG_DFL); }
