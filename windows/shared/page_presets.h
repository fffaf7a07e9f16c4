// The page sizes the windows offer by name: the PSP screen, and QVGA lying and upright.
#pragma once

#include "vcl/sysutils.h"

struct PagePreset {
  const char* name;
  int width;
  int height;
};

// In the order the configuration dialogs list them; every window starts with the first.
inline constexpr PagePreset kPagePresets[] = {
    {"PSP", 480, 272}, {"QVGA", 320, 240}, {"QVGA", 240, 320}};
inline constexpr const PagePreset& kPspPage = kPagePresets[0];
inline constexpr const PagePreset& kQvgaPage = kPagePresets[1];
inline constexpr const PagePreset& kQvgaUprightPage = kPagePresets[2];

// The index in kPagePresets of the preset of that size; -1 when the size is none of them.
int PresetIndex(int width, int height);

// How the configuration dialogs list a preset: "PSP (480x272)".
AnsiString PresetCaption(const PagePreset& preset);
