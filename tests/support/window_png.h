// Renders a window as it is drawn on the screen to a PNG file, so that a person can look at
// it: into the folder PAGEWRIGHT_SCREENS names when it is set, else into the tests' temporary
// folder. Checks the pictures' captions fit their controls and groups start below their frames.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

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

// The text a control shows as its caption, or empty for a control without one.
inline QString CaptionOf(const QWidget* control) {
  if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
  if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QRadioButton*>(control) ||
      qobject_cast<const QCheckBox*>(control))
    return static_cast<const QAbstractButton*>(control)->text();
  return {};
}

// The width a control leaves its caption's text: a button's contents, a radio button's or a
// check box's beside its mark, a group box's between the frame's corners. A label sizes
// itself to its text, so its room is the width its window gives it: the one in labelWidths.
inline int CaptionRoom(QWidget* control, const std::map<const QWidget*, int>& labelWidths) {
  if (qobject_cast<QLabel*>(control)) {
    const auto found = labelWidths.find(control);
    return found == labelWidths.end() ? -1 : found->second;
  }
  if (qobject_cast<QGroupBox*>(control)) return control->width() - 16;
  QStyleOptionButton option;
  option.initFrom(control);
  option.text = CaptionOf(control);
  const QStyle::SubElement contents =
      qobject_cast<QRadioButton*>(control) ? QStyle::SE_RadioButtonContents
      : qobject_cast<QCheckBox*>(control)  ? QStyle::SE_CheckBoxContents
                                           : QStyle::SE_PushButtonContents;
  return control->style()->subElementRect(contents, &option, control).width();
}

// Every captioned control of the window whose text, measured in the control's own font, is
// wider than its room, or a label whose room is not given, as "caption: text width > room".
inline std::vector<std::string> CaptionsThatDoNotFit(
    QWidget* window, const std::map<const QWidget*, int>& labelWidths) {
  std::vector<std::string> faults;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const QString caption = CaptionOf(control);
    if (caption.isEmpty() || control->window() != window) continue;  // not another window's
    const int width = control->fontMetrics().horizontalAdvance(caption);
    const int room = CaptionRoom(control, labelWidths);
    if (room < 0)
      faults.push_back(caption.toStdString() + ": a label with no width given");
    else if (width > room)
      faults.push_back(caption.toStdString() + ": " + std::to_string(width) + " > " +
                       std::to_string(room));
  }
  return faults;
}

// The row of a group box's frame top edge, in the box's own picture without its contents:
// the first row dark or light across the right half of the box, clear of the caption.
inline int FrameTopRow(QGroupBox* box) {
  QImage image(box->size(), QImage::Format_RGB32);
  image.fill(box->palette().window().color());
  box->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  const QRgb background = box->palette().window().color().rgb();
  for (int y = 0; y < image.height(); ++y) {
    int edge = 0, columns = 0;
    for (int x = image.width() / 2; x < image.width() - 4; ++x, ++columns)
      edge += image.pixel(x, y) != background;
    if (columns > 0 && edge * 10 >= columns * 9) return y;
  }
  return -1;
}

// Every control that lies in a group box of the window (a child of it, or a sibling within
// its bounds) and does not start below both the box's caption and its frame's top edge.
inline std::vector<std::string> ControlsOnGroupFrames(QWidget* window) {
  std::vector<std::string> faults;
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (box->window() != window) continue;
    const int frameTop = FrameTopRow(box);
    if (frameTop < 0) {
      faults.push_back(box->title().toStdString() + ": no frame drawn");
      continue;
    }
    const int contentTop = std::max(frameTop + 2, box->fontMetrics().height());
    std::vector<std::pair<QWidget*, int>> inside;  // with its top within the box
    for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      inside.push_back({child, child->y()});
    for (QWidget* sibling : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (sibling != box && box->geometry().contains(sibling->geometry()))
        inside.push_back({sibling, sibling->y() - box->y()});
    for (const auto& [control, top] : inside)
      if (control->isVisible() && top < contentTop)
        faults.push_back(box->title().toStdString() + " / " + CaptionOf(control).toStdString() +
                         ": top " + std::to_string(top) + " < " + std::to_string(contentTop));
  }
  return faults;
}

}  // namespace pw::test
