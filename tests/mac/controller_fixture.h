// The Mac edition's window and controller in the offscreen platform, with its panels
// answered from a script and a temporary folder for its files.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include "TextRenderImage.h"
#include "cocoa/qt/qt_access.h"
#include "doubles/cocoa/scripted_panels.h"
#include "main_window.h"
#include "test_folder.h"
#include "user_input.h"

using pw::cocoa::NSStringFrom;
using pw::cocoa::QImageOf;

namespace pw::test {

// Lines "line 1" to "line n", each ended by LF.
inline NSString MacLines(int n) {
  QString text;
  for (int i = 1; i <= n; ++i) text += QStringLiteral("line %1\n").arg(i);
  return NSStringFrom(text);
}

inline void RunEventsFor(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  RunUntil([&] { return clock.elapsed() >= milliseconds; }, milliseconds + 1000);
}

// Whether any pixel in the rectangle differs from the colour.
inline bool HasInk(const QImage& image, const QRect& area, QRgb background = 0xffffffffu) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) != background) return true;
  return false;
}

class ControllerTest : public testing::Test, protected TestFolder<QString> {
 protected:
  ControllerTest() { main.show(); }
  ~ControllerTest() override = default;

  QString WritePicture(const QString& name, QColor colour, QSize size) const {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(Path(name));
    return Path(name);
  }

  // The page files in a folder, by name.
  static QStringList PageFiles(const QString& folder) {
    return QDir(folder).entryList({"*.jpg"}, QDir::Files, QDir::Name);
  }

  bool Running() const { return c.buildTimer != nullptr; }
  bool RunToEnd(int milliseconds = 20000) {
    return RunUntil([this] { return !Running(); }, milliseconds);
  }

  // Starts a run into the folder with the prefix typed in the panel.
  void Start(const QString& folder, const QString& prefix = "book") {
    panels.Choose(NSStringFrom(folder), [this, prefix](NSView*) {
      c.outputPrefix->setStringValue(NSStringFrom(prefix));
    });
    c.renderStart(nullptr);
  }

  // The page shown last, and whether an action showed a new one.
  const QImage& Shown() const { return QImageOf(*c.imageScreen->image()); }
  bool Previews(const std::function<void()>& action) {
    const NSImage* before = c.imageScreen->image().get();
    action();
    return c.imageScreen->image().get() != before;
  }

  // The pages the layout makes of the text at the window's settings: the number of pages.
  int PagesOf(const NSString& text) {
    int pages = 0;
    std::int32_t position = 0;
    do {
      TextRenderImage image;
      image.setSize(NSMakeSize(c.sizeWidth->intValue(), c.sizeHeight->intValue()));
      const auto font = c.editArea->font();
      image.setFont(font.get());
      image.setFgColor(nullptr);
      image.setBgColor(nullptr);
      image.setText(&text);
      image.setSpacing(c.spacerLevel);
      image.setNomble(c.nombleSwitch);
      image.clear();
      position = image.renderingPosition_andPage(position, ++pages);
    } while (position != -1);
    return pages;
  }

  cocoa::ScriptedPanels panels;  // before the window, which shows its panels through it
  MainWindow main;
  MainDialog& c = main.controller();
};

}  // namespace pw::test
