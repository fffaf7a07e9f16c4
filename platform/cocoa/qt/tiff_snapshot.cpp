/*
 * Writes a picture as a TIFF of one directory and one strip, and reads uncompressed 8-bit RGB and
 * RGBA files back. The writer puts header, directory, bit depths and pixels at offsets fixed at
 * compile time. The reader gathers the directory's entries into a table by tag, checks them, then
 * wraps the caller's bytes or copies the strips row by row. Reader's U16 and U32 check no bounds
 * themselves, so each offset taken from the file has to pass Has first.
 */
#include "cocoa/qt/tiff_snapshot.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace pw::cocoa::detail {
namespace {

enum Tag : std::uint16_t {
  kImageWidth = 256,
  kImageLength = 257,
  kBitsPerSample = 258,
  kCompression = 259,
  kPhotometric = 262,
  kStripOffsets = 273,
  kSamplesPerPixel = 277,
  kRowsPerStrip = 278,
  kStripByteCounts = 279,
  kPlanarConfiguration = 284,
  kExtraSamples = 338,
};
enum Type : std::uint16_t { kShort = 3, kLong = 4 };
constexpr std::uint16_t kAssociatedAlpha = 1, kUnassociatedAlpha = 2;

void Put16(std::vector<unsigned char>& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value));
  out.push_back(static_cast<unsigned char>(value >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

// An entry takes 12 bytes. A lone SHORT fills the first two of the four value bytes; otherwise
// value is a LONG, or the offset of values too long for the entry, such as the four bit depths.
void PutEntry(std::vector<unsigned char>& out, Tag tag, Type type, std::uint32_t count,
              std::uint32_t value) {
  Put16(out, tag);
  Put16(out, type);
  Put32(out, count);
  if (type == kShort && count == 1) {
    Put16(out, static_cast<std::uint16_t>(value));
    Put16(out, 0);
  } else {
    Put32(out, value);
  }
}

// Reads the file's numbers in its byte order, refusing anything past the end.
class Reader {
 public:
  Reader(const unsigned char* data, std::size_t size, bool little)
      : data_(data), size_(size), little_(little) {}
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    // The sum offset + count is never formed, so a huge count cannot wrap round and pass.
    return offset <= size_ && count <= size_ - offset;
  }
  std::uint32_t U16(std::uint64_t offset) const {
    const unsigned char* p = data_ + offset;
    return little_ ? (p[0] | p[1] << 8) : (p[0] << 8 | p[1]);
  }
  std::uint32_t U32(std::uint64_t offset) const {
    return little_ ? (U16(offset) | U16(offset + 2) << 16) : (U16(offset) << 16 | U16(offset + 2));
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  bool little_;
};

// A tag the directory lacks keeps count 0, so Value gives its fallback for every index.
struct Field {
  std::uint32_t type = 0, count = 0;
  std::uint64_t at = 0;  // where the values lie
};

// Value i of a SHORT or LONG field; fallback when the field is absent or unreadable.
std::uint32_t Value(const Reader& reader, const Field& field, std::uint32_t i,
                    std::uint32_t fallback) {
  if (field.count <= i) return fallback;
  if (field.type == kShort && reader.Has(field.at + 2ull * i, 2))
    return reader.U16(field.at + 2ull * i);
  if (field.type == kLong && reader.Has(field.at + 4ull * i, 4))
    return reader.U32(field.at + 4ull * i);
  return fallback;
}

constexpr std::uint32_t kMaxReadSide = 32768;
constexpr qsizetype kMaxSpareBytes = qsizetype{16} << 20;
// At four bytes a pixel this is 1 GiB: a picture 32768 wide may have 8192 rows.
constexpr std::uint64_t kMaxReadPixels = 1ull << 28;

}  // namespace

QByteArray WriteTiff(const QImage& image) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  const auto width = static_cast<std::uint32_t>(rgba.width());
  const auto height = static_cast<std::uint32_t>(rgba.height());
  const std::uint32_t rowBytes = width * 4;
  constexpr std::uint16_t kEntries = 11;
  // Header 8, entry count 2, eleven entries of 12 and the next directory's offset 4 make 146. The
  // bit depths end at 154, and rounding up to 16 puts the pixels at 160.
  constexpr std::uint32_t kBitsAt = 8 + 2 + kEntries * 12 + 4;
  constexpr std::uint32_t kPixelsAt =
      (kBitsAt + 8 + 15) / 16 * 16;  // rows aligned for reading in place

  std::vector<unsigned char> out;
  out.insert(out.end(), {'I', 'I', 42, 0});
  Put32(out, 8);
  Put16(out, kEntries);
  // TIFF wants the entries in ascending tag order, and their number must stay equal to kEntries,
  // on which both offsets above rest.
  PutEntry(out, kImageWidth, kLong, 1, width);
  PutEntry(out, kImageLength, kLong, 1, height);
  PutEntry(out, kBitsPerSample, kShort, 4, kBitsAt);
  PutEntry(out, kCompression, kShort, 1, 1);
  PutEntry(out, kPhotometric, kShort, 1, 2);
  PutEntry(out, kStripOffsets, kLong, 1, kPixelsAt);
  PutEntry(out, kSamplesPerPixel, kShort, 1, 4);
  PutEntry(out, kRowsPerStrip, kLong, 1, height);
  PutEntry(out, kStripByteCounts, kLong, 1, rowBytes * height);
  PutEntry(out, kPlanarConfiguration, kShort, 1, 1);
  PutEntry(out, kExtraSamples, kShort, 1, kAssociatedAlpha);
  Put32(out, 0);
  for (int i = 0; i < 4; ++i) Put16(out, 8);
  out.resize(kPixelsAt, 0);
  // The last snapshot's bytes serve again once every holder has let them go.
  static QByteArray spare;
  const auto size = static_cast<qsizetype>(kPixelsAt + std::uint64_t{rowBytes} * height);
  // Detached means that spare alone holds its bytes, so overwriting them changes no snapshot
  // handed out earlier. The exchange empties spare, which leaves file the sole holder, and data()
  // below copies nothing.
  QByteArray file = spare.size() == size && spare.isDetached()
                        ? std::exchange(spare, QByteArray())
                        : QByteArray(size, Qt::Uninitialized);
  std::memcpy(file.data(), out.data(), kPixelsAt);
  auto* to = reinterpret_cast<unsigned char*>(file.data()) + kPixelsAt;
  // Row by row, since the image's stride may be wider than rowBytes.
  for (std::uint32_t y = 0; y < height; ++y)
    std::memcpy(to + std::size_t{y} * rowBytes, rgba.constScanLine(static_cast<int>(y)), rowBytes);
  // From here spare shares the bytes with the caller. A larger file is not kept, and the earlier
  // spare stays.
  if (size <= kMaxSpareBytes) spare = file;
  return file;
}

QImage ReadTiff(const unsigned char* data, std::size_t size, bool share) {
  // The fixed header: byte order, the number 42 and the directory's offset, all read below without
  // a further check.
  if (size < 8) return QImage();
  const bool little = data[0] == 'I' && data[1] == 'I';
  if (!little && !(data[0] == 'M' && data[1] == 'M')) return QImage();
  const Reader reader(data, size, little);
  if (reader.U16(2) != 42) return QImage();
  const std::uint64_t ifd = reader.U32(4);
  if (!reader.Has(ifd, 2)) return QImage();
  const std::uint32_t entries = reader.U16(ifd);
  if (!reader.Has(ifd + 2, 12ull * entries)) return QImage();

  // One slot for each tag number from 256 to 338; other tags are skipped, and of a repeated tag
  // the last entry counts.
  Field fields[kExtraSamples + 1 - kImageWidth];
  for (std::uint32_t i = 0; i < entries; ++i) {
    const std::uint64_t at = ifd + 2 + 12ull * i;
    const std::uint32_t tag = reader.U16(at);
    if (tag < kImageWidth || tag > kExtraSamples) continue;
    Field& field = fields[tag - kImageWidth];
    field.type = reader.U16(at + 2);
    field.count = reader.U32(at + 4);
    // Up to four bytes of values lie in the entry itself; beyond that it holds their offset. Three
    // SHORT bit depths take 6 bytes, so they lie elsewhere. A type other than LONG is reckoned at
    // 2 bytes, but Value reads only SHORT and LONG.
    const std::uint64_t bytes = field.count * std::uint64_t{field.type == kLong ? 4u : 2u};
    field.at = bytes <= 4 ? at + 8 : reader.U32(at + 8);
  }
  auto value = [&](Tag tag, std::uint32_t i, std::uint32_t fallback) {
    return Value(reader, fields[tag - kImageWidth], i, fallback);
  };

  const std::uint32_t width = value(kImageWidth, 0, 0), height = value(kImageLength, 0, 0);
  const std::uint32_t samples = value(kSamplesPerPixel, 0, 1);
  if (width == 0 || height == 0 || width > kMaxReadSide || height > kMaxReadSide ||
      std::uint64_t{width} * height > kMaxReadPixels)
    return QImage();
  // Compression and planar configuration default to 1 when absent, as in TIFF. An absent sample
  // count also gives 1, which is refused here.
  if (value(kCompression, 0, 1) != 1 || value(kPhotometric, 0, 0) != 2 ||
      value(kPlanarConfiguration, 0, 1) != 1 || (samples != 3 && samples != 4))
    return QImage();
  // A list with fewer depths than samples gives 0 for the rest and is refused too.
  for (std::uint32_t i = 0; i < samples; ++i)
    if (value(kBitsPerSample, i, 0) != 8) return QImage();

  QImage::Format format = QImage::Format_RGB888;
  if (samples == 4) {
    // With the tag absent or of another value, the fourth byte is taken as filler, not as alpha.
    const std::uint32_t extra = value(kExtraSamples, 0, 0);
    format = extra == kAssociatedAlpha     ? QImage::Format_RGBA8888_Premultiplied
             : extra == kUnassociatedAlpha ? QImage::Format_RGBA8888
                                           : QImage::Format_RGBX8888;
  }
  // The strips hold the rows in order, each strip RowsPerStrip rows but the last.
  const std::uint64_t rowBytes = std::uint64_t{width} * samples;
  std::uint64_t rowsPerStrip = value(kRowsPerStrip, 0, height);
  // An absent, zero or oversized value means a single strip. Otherwise the count rounds up: 10
  // rows at 4 a strip make 3 strips, the last of 2 rows.
  if (rowsPerStrip == 0 || rowsPerStrip > height) rowsPerStrip = height;
  const std::uint64_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;

  const std::uint64_t first = value(kStripOffsets, 0, 0);
  // QImage wants both the buffer and each row 4-byte aligned, so the address counts, not the
  // offset alone. RGB rows 100 wide take 300 bytes and qualify; 101 wide take 303 and are copied
  // below.
  if (share && strips == 1 && rowBytes % 4 == 0 &&
      (reinterpret_cast<std::uintptr_t>(data) + first) % 4 == 0 &&
      value(kStripByteCounts, 0, 0) >= rowBytes * height && reader.Has(first, rowBytes * height))
    return QImage(data + first, static_cast<int>(width), static_cast<int>(height),
                  static_cast<qsizetype>(rowBytes), format);

  // This image owns its pixels and pads its rows to 4 bytes, so the packed rows of the file go in
  // one at a time.
  QImage image(static_cast<int>(width), static_cast<int>(height), format);
  if (image.isNull()) return QImage();
  std::uint32_t row = 0;
  for (std::uint64_t strip = 0; strip < strips; ++strip) {
    const std::uint64_t rows = std::min<std::uint64_t>(rowsPerStrip, height - row);
    const std::uint64_t offset = value(kStripOffsets, static_cast<std::uint32_t>(strip), 0);
    const std::uint64_t count = value(kStripByteCounts, static_cast<std::uint32_t>(strip), 0);
    // A strip may claim more bytes than its rows need, but not fewer; one bad strip refuses the
    // whole picture.
    if (count < rows * rowBytes || !reader.Has(offset, rows * rowBytes)) return QImage();
    for (std::uint64_t r = 0; r < rows; ++r, ++row)
      std::memcpy(image.scanLine(static_cast<int>(row)), data + offset + r * rowBytes, rowBytes);
  }
  return image;
}

}  // namespace pw::cocoa::detail
