// Reads the markers of a JPEG stream that the tests check: the frame, JFIF and the tables.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

// Walks the header segments of a JPEG stream and keeps the values that tests compare.
// ReadFileBytes supplies the bytes and ParseJpegMarkers fills a JpegMarkers, whose defaults stand
// for what was not found. The walk stops at the start of scan; what follows is only searched for
// restart markers.
struct JpegComponent {
  int id = 0, h = 0, v = 0, table = 0;
};

// The density unit starts at -1 because 0 is a valid unit.
struct JpegMarkers {
  std::vector<int> markers;  // every marker code in order, up to the start of scan
  int sofType = -1;          // 0xC0 for baseline
  int width = 0, height = 0;
  std::vector<JpegComponent> components;
  bool jfif = false;
  int jfifMajor = 0, jfifMinor = 0, densityUnit = -1, xDensity = 0, yDensity = 0;
  std::map<int, std::array<int, 64>> quantTables;  // in zigzag order
  bool hasRestart = false, hasComment = false;
};

// A file that cannot be opened gives an empty vector.
inline std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline JpegMarkers ParseJpegMarkers(const std::vector<unsigned char>& b) {
  JpegMarkers m;
  std::size_t i = 2;  // after SOI
  while (i + 4 <= b.size() && b[i] == 0xFF) {
    const int marker = b[i + 1];
    // The length counts its own two bytes but not the marker's, so a segment of 16 moves i on by
    // 18.
    const std::size_t length = static_cast<std::size_t>(b[i + 2] << 8 | b[i + 3]);
    const unsigned char* p = &b[i + 4];
    m.markers.push_back(marker);
    if (marker == 0xE0 && length >= 16 && std::string(p, p + 5) == std::string("JFIF\0", 5)) {
      m.jfif = true;
      m.jfifMajor = p[5];
      m.jfifMinor = p[6];
      m.densityUnit = p[7];
      m.xDensity = p[8] << 8 | p[9];
      m.yDensity = p[10] << 8 | p[11];
    } else if (marker == 0xDB) {
      // Each table takes 65 bytes, so a length of 67 holds one and 132 holds two.
      for (std::size_t k = 0; k + 65 <= length - 2; k += 65) {
        std::array<int, 64> table{};
        for (int j = 0; j < 64; ++j) table[j] = p[k + 1 + j];
        // The low four bits are the table's number.
        m.quantTables[p[k] & 15] = table;
      }
    } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC) {
      m.sofType = marker;
      m.height = p[1] << 8 | p[2];
      m.width = p[3] << 8 | p[4];
      for (int c = 0; c < p[5]; ++c)
        m.components.push_back({p[6 + 3 * c], p[7 + 3 * c] >> 4, p[7 + 3 * c] & 15, p[8 + 3 * c]});
    } else if (marker == 0xDD) {
      m.hasRestart = true;
    } else if (marker == 0xFE) {
      m.hasComment = true;
    }
    if (marker == 0xDA) break;
    i += 2 + length;
  }
  // Starts at the scan header, where the walk stopped. In coded data a plain 0xFF is followed by
  // 0, so it is not taken for a marker.
  for (std::size_t k = i; k + 1 < b.size(); ++k)
    if (b[k] == 0xFF && b[k + 1] >= 0xD0 && b[k + 1] <= 0xD7) m.hasRestart = true;
  return m;
}
