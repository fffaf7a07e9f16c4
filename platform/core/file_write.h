// Writing a whole file so that success is only reported for bytes the system took.
#pragma once

#include <cstddef>
#include <string>

namespace pw {

// Writes the bytes to the path and gives 0, or the errno of the first failure. Every write
// and the close are checked, so a full disk or a file-size limit is a failure also where the
// file system reports it only at the close. Atomically, the bytes go to a new file
// beside the path, which is renamed over it only once it is whole; on failure that file is
// removed and a file already at the path stays as it was. Otherwise the file at the path is
// created or emptied and written in place.
int WriteWholeFile(const std::string& path, const void* bytes, std::size_t size, bool atomically);

// Makes a file-size limit (RLIMIT_FSIZE) a failed write, EFBIG as a full disk gives ENOSPC,
// instead of the signal that would end the process. The programs' start-up calls it first.
void IgnoreFileSizeSignal();

}  // namespace pw
