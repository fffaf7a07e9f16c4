// Opening a file that is to be read whole: only a regular file is opened, so that a folder, a
// device or a pipe is refused at once instead of blocking or reading without end.
#pragma once

#include <string>

namespace pw {

// A read-only descriptor of the file, or -1 with errno set (EISDIR for a folder, EINVAL for
// anything else that is no regular file). The caller closes it.
int OpenRegularFile(const std::string& path);
// What the errno of a failed OpenRegularFile means, in words for a message: "It is not a
// regular file" for a pipe, a device or a socket (open itself gives EINVAL for no path
// opened this way), else the system's text.
std::string OpenFailureText(int error);

}  // namespace pw
