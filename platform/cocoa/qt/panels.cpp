#include "cocoa/qt/panels.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>

#include "cocoa/qt/font_panel.h"
#include "cocoa/qt/qt_access.h"
#include "qt/dialog_parent.h"

namespace pw::cocoa {
namespace {

// Holds the accessory view inside the dialog while it lives, and gives it back as it was.
class BorrowedView {
 public:
  BorrowedView(QWidget* view, QFileDialog& dialog) : view_(view) {
    if (!view_) return;
    parent_ = view_->parentWidget();
    hidden_ = view_->isHidden();
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    view_->setParent(&dialog);
    if (grid) grid->addWidget(view_, grid->rowCount(), 0, 1, grid->columnCount());
    view_->show();
  }
  ~BorrowedView() {
    if (!view_) return;
    view_->setParent(parent_);
    view_->setHidden(hidden_);
  }
  BorrowedView(const BorrowedView&) = delete;
  BorrowedView& operator=(const BorrowedView&) = delete;

 private:
  QWidget* view_;
  QWidget* parent_ = nullptr;
  bool hidden_ = true;
};

// The detail list's size, type and date as wide as what they show, the name taking the rest,
// so that none is cut while the panel is wide enough for them.
void ShowColumnsWhole(QFileDialog& dialog) {
  auto* details = dialog.findChild<QTreeView*>();
  if (!details) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

PanelSeam& Panels() {
  static QtPanels real;
  return ScopedPanels::InForce(real);
}

bool QtPanels::RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) {
  QFileDialog dialog(pw::DialogParent());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  const bool folders = request.canChooseDirectories && !request.canChooseFiles;
  dialog.setFileMode(folders ? QFileDialog::Directory : QFileDialog::ExistingFile);
  if (folders) dialog.setOption(QFileDialog::ShowDirsOnly);
  if (request.directory.length() > 0) dialog.setDirectory(QStringOf(request.directory));
  dialog.setOption(QFileDialog::ReadOnly, !request.canCreateDirectories);
  if (!request.anyType) {
    QStringList patterns;
    for (const NSString& type : request.types) patterns += QStringLiteral("*.") + QStringOf(type);
    dialog.setNameFilter(patterns.join(u' '));
  }
  dialog.setFont(SystemControlFont());
  ShowColumnsWhole(dialog);
  // Declared after the dialog, so that the view is given back before the dialog goes.
  BorrowedView accessory(request.accessoryView ? QWidgetOf(*request.accessoryView) : nullptr,
                         dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  chosen = NSStringFrom(dialog.selectedFiles().first());
  return true;
}

void QtPanels::RunAlert(const NSString& title, const NSString& message) {
  QMessageBox box(QMessageBox::Warning, QStringOf(title), QStringOf(message), QMessageBox::Ok,
                  pw::DialogParent());
  box.setFont(SystemControlFont());
  box.exec();
}

bool QtPanels::ChooseFont(NSFontPanelChoice& font) {
  FontPanel panel(pw::DialogParent(), font);
  panel.setFont(SystemControlFont());
  if (panel.exec() != QDialog::Accepted) return false;
  font = panel.Choice();
  return true;
}

}  // namespace pw::cocoa
