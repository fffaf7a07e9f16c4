// Renders a window as it is drawn on the screen to a PNG file, so that a person can look at
// it: into the folder PAGEWRIGHT_SCREENS names when it is set, else into the tests' temporary
// folder.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace pw::test {

// The path written, or empty when it could not be written.
inline std::string SaveImagePng(const QImage& image, const std::string& name) {
  const char* dir = std::getenv("PAGEWRIGHT_SCREENS");
  const std::filesystem::path folder = dir && *dir ? dir : testing::TempDir();
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  return image.save(QString::fromStdString(path), "PNG") ? path : std::string();
}

inline std::string SaveWindowPng(QWidget* window, const std::string& name) {
  return SaveImagePng(window->grab().toImage(), name);
}

// Saves the shown window under the name and checks the picture: the size given, and
// controls drawn on it rather than a blank window.
inline void SaveAndCheckWindowPng(QWidget* window, const std::string& name, QSize size) {
  const QImage image = window->grab().toImage();
  const std::string path = SaveImagePng(image, name);
  ASSERT_FALSE(path.empty()) << name;
  std::cout << "rendered " << path << "\n";
  EXPECT_EQ(image.size(), size) << name;
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  EXPECT_GT(colours.size(), 4u) << name;
}

}  // namespace pw::test
