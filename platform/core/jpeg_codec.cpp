#include "core/jpeg_codec.h"

#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "core/regular_file.h"

extern "C" {
#include <jerror.h>
#include <jpeglib.h>
}

namespace pw {
namespace {

// libjpeg's own error_exit ends the process; ours jumps back to the call that started the work,
// which turns the message into a JpegError once libjpeg's C frames are left.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, manager->message);
  std::longjmp(manager->jump, 1);
}

// Data that stops early, whether the file ends or an end marker follows, and data that is no
// valid code are errors: libjpeg would only warn and pad the picture with grey. Other warnings
// are neither printed nor fatal.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level != -1) return;
  const int code = cinfo->err->msg_code;
  if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE)
    (*cinfo->err->error_exit)(cinfo);
}

void InstallErrorManager(ErrorManager& manager) {
  jpeg_std_error(&manager.base);
  manager.base.error_exit = ErrorExit;
  manager.base.emit_message = EmitMessage;
  manager.message[0] = '\0';
}

// The C part of each job holds no C++ objects, so longjmp out of it skips no destructor.
bool Compress(ErrorManager& errors, const PixelView& pixels, const JpegSettings& settings,
              unsigned char** out, unsigned long* outSize) {
  jpeg_compress_struct cinfo;
  cinfo.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, outSize);
  cinfo.image_width = static_cast<JDIMENSION>(pixels.width);
  cinfo.image_height = static_cast<JDIMENSION>(pixels.height);
  const bool bgrx = pixels.format == PixelFormat::kBgrx;
  const bool rgbx = pixels.format == PixelFormat::kRgbx;
  cinfo.input_components = bgrx || rgbx ? 4 : 3;
  cinfo.in_color_space = bgrx ? JCS_EXT_BGRX : rgbx ? JCS_EXT_RGBX : JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, settings.quality, TRUE);
  cinfo.dct_method = settings.floatDct ? JDCT_FLOAT : JDCT_ISLOW;
  cinfo.write_JFIF_header = TRUE;
  cinfo.JFIF_major_version = 1;
  cinfo.JFIF_minor_version = 1;
  cinfo.density_unit = 0;
  cinfo.X_density = 1;
  cinfo.Y_density = 1;
  cinfo.restart_interval = 0;
  cinfo.restart_in_rows = 0;
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels.pixels + cinfo.next_scanline * pixels.stride);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// libjpeg's own working memory is held to this; it bounds the whole-image coefficient buffers
// of progressive and multi-scan files, so a file that would need more is refused.
constexpr long kMaxLibjpegMemory = 512L << 20;
// Legitimate progressive files have a dozen scans or so; a file of more than this is refused.
constexpr int kMaxScans = 300;
// Blocks the decoder may visit while it reads the scans of a multi-scan file. An ordinary
// progressive file visits each block five to ten times, so this admits the largest picture the
// memory bound allows; a scan costs time for every block even when it holds no data, so this
// keeps a file of many empty scans to well under a second.
constexpr long long kMaxScanBlocks = 24LL << 20;

void Refuse(j_common_ptr cinfo, const char* reason) {
  auto* manager = reinterpret_cast<ErrorManager*>(cinfo->err);
  std::snprintf(manager->message, sizeof manager->message, "%s", reason);
  std::longjmp(manager->jump, 1);
}

// Counts the scans and, while the scans of a multi-scan file are read in, the blocks each call
// is about to decode (libjpeg calls the monitor once per row of MCUs).
struct ScanBudget {
  jpeg_progress_mgr base;
  bool readingScans = false;
  long long blocks = 0;
};

void MonitorProgress(j_common_ptr common) {
  auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
  auto* budget = reinterpret_cast<ScanBudget*>(common->progress);
  if (cinfo->input_scan_number > kMaxScans) Refuse(common, "too many scans");
  if (!budget->readingScans) return;
  const long long rowsPerCall =
      cinfo->comps_in_scan == 1 ? cinfo->cur_comp_info[0]->v_samp_factor : 1;
  budget->blocks +=
      static_cast<long long>(cinfo->MCUs_per_row) * cinfo->blocks_in_MCU * rowsPerCall;
  if (budget->blocks > kMaxScanBlocks) Refuse(common, "the scans take too long to decode");
}

// Where the compressed bytes come from: memory, or an open file read as it is decoded.
struct JpegSource {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::FILE* file = nullptr;
};

// Four-channel rows as RGB. Files with an Adobe marker store the channels inverted (0 is full
// ink), as print tools and cameras write them; the others store the ink itself.
void CmykToRgb(const JSAMPLE* cmyk, unsigned char* rgb, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    const int flip = inverted ? 0 : 255;
    const int k = cmyk[3] ^ flip;
    for (int c = 0; c < 3; ++c) rgb[c] = static_cast<unsigned char>((cmyk[c] ^ flip) * k / 255);
  }
}

// Decodes the top-left part of the picture a page can show, at most kMaxPageSide square;
// libjpeg's memory and the number of scans are bounded first. The image lives in the caller's
// frame, so a jump out of libjpeg skips no destructor.
bool Decompress(ErrorManager& errors, const JpegSource& source, DecodedPixels* image) {
  jpeg_decompress_struct cinfo;
  cinfo.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxLibjpegMemory;
  ScanBudget budget;
  budget.base.progress_monitor = MonitorProgress;
  cinfo.progress = &budget.base;
  if (source.file)
    jpeg_stdio_src(&cinfo, source.file);
  else
    jpeg_mem_src(&cinfo, source.data, static_cast<unsigned long>(source.size));
  jpeg_read_header(&cinfo, TRUE);
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  budget.readingScans = true;
  jpeg_start_decompress(&cinfo);
  budget.readingScans = false;
  if (cinfo.output_width > static_cast<JDIMENSION>(kMaxPageSide)) {
    JDIMENSION left = 0, width = kMaxPageSide;
    jpeg_crop_scanline(&cinfo, &left, &width);
  }
  const JDIMENSION rows = cinfo.output_height < static_cast<JDIMENSION>(kMaxPageSide)
                              ? cinfo.output_height
                              : static_cast<JDIMENSION>(kMaxPageSide);
  image->width = static_cast<int>(cinfo.output_width);
  image->height = static_cast<int>(rows);
  image->stride = (std::size_t{cinfo.output_width} * 3 + 3) / 4 * 4;
  image->pixels.reset(new (std::nothrow) unsigned char[image->stride * rows]);
  if (!image->pixels) Refuse(reinterpret_cast<j_common_ptr>(&cinfo), "out of memory");
  JSAMPARRAY cmykRow = cmyk ? (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                         JPOOL_IMAGE, cinfo.output_width * 4, 1)
                            : nullptr;
  while (cinfo.output_scanline < rows) {
    JSAMPROW row = image->pixels.get() + cinfo.output_scanline * image->stride;
    if (!cmyk) {
      jpeg_read_scanlines(&cinfo, &row, 1);
      continue;
    }
    jpeg_read_scanlines(&cinfo, cmykRow, 1);
    CmykToRgb(cmykRow[0], row, cinfo.output_width, cinfo.saw_Adobe_marker);
  }
  // A picture cut at the bottom is not read to its end; a whole one is, up to its end marker.
  if (rows == cinfo.output_height) jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(const PixelView& image, const JpegSettings& settings) {
  if (!image.pixels || image.width < 1 || image.height < 1)
    throw JpegError("JPEG error: the image to encode is empty");
  ErrorManager errors;
  InstallErrorManager(errors);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(errors, image, settings, &buffer, &size);
  std::vector<unsigned char> result;
  if (ok) result.assign(buffer, buffer + size);
  std::free(buffer);
  if (!ok) throw JpegError(std::string("JPEG error: ") + errors.message);
  return result;
}

namespace {

DecodedPixels Decode(const JpegSource& source) {
  ErrorManager errors;
  InstallErrorManager(errors);
  DecodedPixels image;
  if (!Decompress(errors, source, &image))
    throw JpegError(std::string("JPEG error: ") + errors.message);
  return image;
}

}  // namespace

DecodedPixels DecodeJpeg(const unsigned char* data, std::size_t size) {
  if (size == 0) throw JpegError("JPEG error: empty file");
  return Decode({data, size, nullptr});
}

DecodedPixels DecodeJpegFile(const std::string& path) {
  const int descriptor = OpenRegularFile(path);
  if (descriptor < 0) throw JpegOpenError(OpenFailureText(errno));
  std::FILE* file = ::fdopen(descriptor, "rb");
  if (!file) {
    const int error = errno;
    ::close(descriptor);
    throw JpegOpenError(std::strerror(error));
  }
  // The file is read as it is decoded, so no more of it is held than libjpeg's buffer.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
  return Decode({nullptr, 0, file});
}

}  // namespace pw
