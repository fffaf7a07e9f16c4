#include "jpeg_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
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

// A stream that ends early is an error: libjpeg would only warn and pad the picture with grey.
// Other warnings are neither printed nor fatal.
void EmitMessage(j_common_ptr cinfo, int level) {
  if (level == -1 && cinfo->err->msg_code == JWRN_JPEG_EOF) (*cinfo->err->error_exit)(cinfo);
}

void InstallErrorManager(ErrorManager& manager) {
  jpeg_std_error(&manager.base);
  manager.base.error_exit = ErrorExit;
  manager.base.emit_message = EmitMessage;
  manager.message[0] = '\0';
}

// The C part of each job holds no C++ objects, so longjmp out of it skips no destructor.
bool Compress(ErrorManager& errors, const QImage& pixels, const JpegSettings& settings,
              unsigned char** out, unsigned long* outSize) {
  jpeg_compress_struct cinfo;
  cinfo.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, outSize);
  cinfo.image_width = static_cast<JDIMENSION>(pixels.width());
  cinfo.image_height = static_cast<JDIMENSION>(pixels.height());
  const bool rgb32 = pixels.format() == QImage::Format_RGB32;
  const bool rgbx = pixels.format() == QImage::Format_RGBX8888;
  cinfo.input_components = rgb32 || rgbx ? 4 : 3;
  cinfo.in_color_space = rgb32 ? JCS_EXT_BGRX : rgbx ? JCS_EXT_RGBX : JCS_RGB;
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
    JSAMPROW row =
        const_cast<JSAMPROW>(pixels.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// A background larger than this is refused rather than allocated.
constexpr long long kMaxDecodedPixels = 16384LL * 16384LL;

// Reads the frame size first, so that the image is bounded before it is allocated. The image
// lives in the caller's frame, so a jump out of libjpeg skips no destructor.
bool Decompress(ErrorManager& errors, const unsigned char* data, std::size_t size, QImage* image) {
  jpeg_decompress_struct cinfo;
  cinfo.err = &errors.base;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  const long long pixels = static_cast<long long>(cinfo.image_width) * cinfo.image_height;
  if (pixels < 1 || pixels > kMaxDecodedPixels) {
    std::snprintf(errors.message, sizeof errors.message, "image size out of range");
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  *image = QImage(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height),
                  QImage::Format_RGB888);
  if (image->isNull()) {
    std::snprintf(errors.message, sizeof errors.message, "out of memory");
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image->scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

std::vector<unsigned char> EncodeJpeg(const QImage& image, const JpegSettings& settings) {
  if (image.isNull() || image.width() < 1 || image.height() < 1)
    throw JpegError("JPEG error: the image to encode is empty");
  // 32-bit pages go to the encoder as they are (their memory order is B, G, R, X on this
  // little-endian platform, or R, G, B, X for RGBX8888); any other format is converted to
  // 24-bit RGB first.
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888 ||
                             image.format() == QImage::Format_RGBX8888
                         ? image
                         : image.convertToFormat(QImage::Format_RGB888);
  ErrorManager errors;
  InstallErrorManager(errors);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(errors, rgb, settings, &buffer, &size);
  std::vector<unsigned char> result;
  if (ok) result.assign(buffer, buffer + size);
  std::free(buffer);
  if (!ok) throw JpegError(std::string("JPEG error: ") + errors.message);
  return result;
}

QImage DecodeJpeg(const unsigned char* data, std::size_t size) {
  if (size == 0) throw JpegError("JPEG error: empty file");
  ErrorManager errors;
  InstallErrorManager(errors);
  QImage image;
  if (!Decompress(errors, data, size, &image))
    throw JpegError(std::string("JPEG error: ") + errors.message);
  return image;
}

QImage DecodeJpegFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) throw JpegError("Cannot open " + path);
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw JpegError("Cannot read " + path);
  return DecodeJpeg(bytes.data(), bytes.size());
}

}  // namespace pw
