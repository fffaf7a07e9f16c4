// The captions of the window and of the panels' views fit the frames they are given, no
// control lies over another, and the open panels show their columns whole.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <map>

#include "cocoa/qt/panels.h"
#include "cocoa/qt/qt_access.h"
#include "controller_fixture.h"
#include "window_png.h"

using pw::cocoa::QWidgetOf;
using pw::cocoa::QWindowOf;

namespace pw::test {
namespace {

using Faults = std::vector<std::string>;

// The frames the window gives its labels, by caption.
const std::map<QString, int> kLabelFrames = {
    {"Page size:", 56}, {"x", 8}, {"Text encoding:", 82}, {"File name prefix:", 94}};

// The labels of the view with the widths of their frames, checked to be the frames given.
std::map<const QWidget*, int> LabelWidths(QWidget* view) {
  std::map<const QWidget*, int> widths;
  for (QLabel* label : view->findChildren<QLabel*>()) {
    const auto frame = kLabelFrames.find(label->text());
    if (frame == kLabelFrames.end()) continue;
    EXPECT_EQ(label->width(), frame->second) << label->text().toStdString();
    widths[label] = frame->second;
  }
  return widths;
}

// Every pair of shown controls side by side in one view whose frames meet.
Faults Overlaps(QWidget* view) {
  Faults faults;
  const QList<QWidget*> controls = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (qsizetype i = 0; i < controls.size(); ++i)
    for (qsizetype j = i + 1; j < controls.size(); ++j)
      if (controls[i]->isVisibleTo(view) && controls[j]->isVisibleTo(view) &&
          controls[i]->geometry().intersects(controls[j]->geometry()))
        faults.push_back(controls[i]->metaObject()->className() + std::string(" / ") +
                         controls[j]->metaObject()->className());
  return faults;
}

// Every pop-up list of the view too narrow for its longest title.
Faults ListsThatCutTheirTitles(QWidget* view) {
  Faults faults;
  for (QComboBox* list : view->findChildren<QComboBox*>())
    if (list->sizeHint().width() > list->width())
      faults.push_back(list->currentText().toStdString() + ": " +
                       std::to_string(list->sizeHint().width()) + " > " +
                       std::to_string(list->width()));
  return faults;
}

TEST_F(ControllerTest, CaptionsFitTheirFramesAndNoControlLiesOverAnother) {
  panels.Cancel();
  c.openText(nullptr);  // fills the encoding list
  QWidget* window = QWindowOf(*main.window());
  QWidget* content = QWidgetOf(*main.window()->contentView());
  RunEventsFor(100);  // a pop-up list takes the width of its titles a moment after they change
  EXPECT_EQ(CaptionsThatDoNotFit(window, LabelWidths(window)), Faults{});
  EXPECT_EQ(Overlaps(content), Faults{});
  // The page-size list stays inside its frame, from x 377 to 547, its longest title whole.
  QWidget* sizes = QWidgetOf(*c.sizeSelect);
  EXPECT_EQ(sizes->x(), 377);
  EXPECT_LE(sizes->geometry().right(), 547);
  EXPECT_EQ(ListsThatCutTheirTitles(content), Faults{});
  for (NSView* view : {c.encodingView, c.prefixView}) {
    QWidget* widget = QWidgetOf(*view);
    EXPECT_EQ(CaptionsThatDoNotFit(widget, LabelWidths(widget)), Faults{});
    EXPECT_EQ(Overlaps(widget), Faults{});
    EXPECT_EQ(ListsThatCutTheirTitles(widget), Faults{});
  }
  EXPECT_EQ(LabelWidths(window).size() + LabelWidths(QWidgetOf(*c.encodingView)).size() +
                LabelWidths(QWidgetOf(*c.prefixView)).size(),
            kLabelFrames.size());
}

// The folder panel at its first width, and wider: every size, type and date it lists shown
// whole, the names taking the room left.
TEST_F(ControllerTest, OpenPanelsShowTheirColumnsWhole) {
  // The panel starts in the folder chosen last.
  for (const char* folder : {"pages", "more pages"}) QDir(Path("")).mkdir(folder);
  panels.Choose(NSStringFrom(WritePicture("a picture.png", Qt::red, QSize(300, 300))));
  c.openBackground(nullptr);
  cocoa::QtPanels real;
  const cocoa::ScopedPanels scope(real);
  Faults cut;
  int rows = 0, firstWidth = 0;
  QTimer::singleShot(100, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    firstWidth = dialog->width();
    auto* list = dialog->findChild<QTreeView*>();
    const QAbstractItemModel& files = *list->model();
    RunUntil([&] { return files.rowCount(list->rootIndex()) > 1; });
    const QModelIndex root = list->rootIndex();
    rows = files.rowCount(root);
    for (const int width : {firstWidth, 800}) {
      dialog->resize(width, dialog->height());
      QApplication::processEvents();
      for (int row = 0; row < rows; ++row)
        for (int column = 1; column < list->header()->count(); ++column) {
          const QModelIndex cell = files.index(row, column, root);
          const QString text = cell.data().toString();
          const int room = list->visualRect(cell).width() - 6;  // less the cell's margins
          const int needed = list->fontMetrics().horizontalAdvance(text);
          if (needed > room)
            cut.push_back(text.toStdString() + ": " + std::to_string(needed) + " in " +
                          std::to_string(room) + " at " + std::to_string(width));
        }
    }
    EXPECT_FALSE(SaveWindowPng(dialog, "folimo_mac_open_panel").empty());
    static_cast<QDialog*>(dialog)->reject();
  });
  c.renderStart(nullptr);
  EXPECT_EQ(firstWidth, 624);
  EXPECT_GT(rows, 1);
  EXPECT_EQ(cut, Faults{});
}

}  // namespace
}  // namespace pw::test
