/*
 * Finds a preset by its exact size and builds its caption; 320 x 240 gives index 1, 240 x 320
 * gives 2.
 */
#include "windows/shared/page_presets.h"

#include <iterator>

int PresetIndex(int width, int height) {
  for (int i = 0; i < static_cast<int>(std::size(kPagePresets)); ++i)
    if (kPagePresets[i].width == width && kPagePresets[i].height == height) return i;
  return -1;
}

AnsiString PresetCaption(const PagePreset& preset) {
  return Format("%s (%dx%d)", preset.name, preset.width, preset.height);
}
