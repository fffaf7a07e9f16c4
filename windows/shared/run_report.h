// What the conversion runs of both Windows editions share: the progress shown at each tick,
// the next page number, and the message when a page cannot be made or written.
#pragma once

#include <cstdint>
#include <exception>

#include "vcl/sysutils.h"

// The share of the text the earlier pages used, in whole percent; 0 for an empty text. The
// lengths are 64 bits, so that the progress of a text of any size is computed without
// overflow.
inline int RunProgress(std::int64_t textlength, std::int64_t restlength) {
  if (textlength <= 0) return 0;
  return static_cast<int>((textlength - restlength) * 100 / textlength);
}

// The page number after this one; numbers wrap around at the ends of the 32-bit range.
inline int NextPageNumber(int pagenumber, int pagestep) {
  return static_cast<int>(static_cast<unsigned>(pagenumber) + static_cast<unsigned>(pagestep));
}

// The message that ends a run whose page failed: what failed, then that the run is over.
inline AnsiString StoppedRunMessage(const std::exception& failure) {
  return AnsiString(failure.what()) + "\nThe conversion has stopped.";
}
