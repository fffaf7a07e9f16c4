// Texts in code page 932 for the benchmarks: Japanese lines and ASCII lines in turn.
#pragma once

#include <QString>
#include <string>

#include "qt/cp932.h"

inline std::string MixedSjisText(std::size_t bytes) {
  const std::string lines =
      pw::cp932::FromUnicode(QString::fromUtf8(
          "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。①～ｶﾀｶﾅ\r\n")) +
      "The quick brown fox jumps over the lazy dog; 0123456789.\r\n";
  std::string text;
  text.reserve(bytes + lines.size());
  while (text.size() < bytes) text += lines;
  text.resize(bytes - bytes % lines.size());  // whole lines only
  return text;
}
