// Decodes arbitrary bytes as a background JPEG. Run with -rss_limit_mb=1024 and a -timeout of a
// few seconds: a picture that costs more memory or time than that is a finding, as is any
// result that is not a refusal or an RGB picture no larger than a page.
#include <cstdint>
#include <cstdlib>

#include "core/jpeg_codec.h"
#include "core/page_bounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const pw::DecodedPixels image = pw::DecodeJpeg(data, size);
    if (!image.pixels || image.width < 1 || image.height < 1 ||
        image.stride < std::size_t{3} * static_cast<std::size_t>(image.width) ||
        image.width > pw::kMaxPageSide || image.height > pw::kMaxPageSide)
      std::abort();
  } catch (const pw::JpegError&) {
  }
  return 0;
}
