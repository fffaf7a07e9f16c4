#include "vcl/application.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <cerrno>

#include "core/file_write.h"
#include "qt/cp932.h"
#include "vcl/dialog_seam.h"
#include "vcl/qt/pixels.h"

using pw::vcl::QtImage;

namespace {

TApplication& Instance() {
  // Never destroyed: the forms it might still own must not outlive the toolkit.
  static auto* application = new TApplication;
  return *application;
}

}  // namespace

TApplication* const Application = &Instance();

void TApplication::Initialize() {
  pw::IgnoreFileSizeSignal();
  if (!QCoreApplication::instance()) {
    // The program takes nothing from its command line; Qt gets only the program's name.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    new QApplication(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  if (const QImage& icon = QtImage(Icon); !icon.isNull())
    QApplication::setWindowIcon(QPixmap::fromImage(icon));
}

void TApplication::Run() {
  if (!MainForm) return;
  terminated_ = false;
  MainForm->Show();
  if (!terminated_) QApplication::exec();
  MainForm = nullptr;
  DestroyComponents();
  terminated_ = false;  // the forms are gone; a later Run starts afresh
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

AnsiString TApplication::Title() const {
  return pw::cp932::FromUnicode(QCoreApplication::applicationName());
}

void TApplication::ShowException(const std::exception& error) {
  pw::vcl::Dialogs().ShowError(error.what());
}

void TApplication::HandleException(TObject*) {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(Exception(""));
  }
}

void pw::vcl::detail::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Application->HandleException(nullptr);
  }
}
