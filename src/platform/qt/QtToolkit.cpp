// The Qt toolkit: message boxes, the throttled yield, unloading and the session's end.
#include "platform/qt/QtToolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include "platform/Process.h"
#include "platform/qt/QtText.h"

namespace quillmere::platform {

namespace {

// Often enough for the window to feel live, seldom enough to cost nothing per file.
constexpr qint64 kYieldIntervalMs = 15;

}  // namespace

QtToolkit::QtToolkit() {
  window_.OnQueryClose = [this](bool fromWindowSystem) {
    return KeepOpenOnClose(fromWindowSystem);
  };
}

void QtToolkit::Attach(FormEvents& form) {
  form_ = &form;
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                   [this](QSessionManager& session) {
                     if (!EndSession()) session.cancel();
                   });
  // Where the platform quits the application without asking the window first.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window_, [this] { EndSession(); });
}

void QtToolkit::Show() {
  window_.ShowCentred();
  window_.activateWindow();
  QMetaObject::invokeMethod(
      &window_,
      [this] {
        if (form_ != nullptr && !unloaded_) form_->Activate();
      },
      Qt::QueuedConnection);
}

void QtToolkit::SetTitle(std::u16string_view title) {
  window_.setWindowTitle(ToQString(title));
}

void QtToolkit::ShowMessage(std::u16string_view prompt, MessageIcon icon,
                            std::u16string_view title) {
  const QMessageBox::Icon shown =
      icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon;
  QMessageBox box(shown, ToQString(title), ToQString(prompt), QMessageBox::Ok, &window_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtToolkit::DoEvents() {
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kYieldIntervalMs) return;
  QCoreApplication::processEvents();
  sinceEvents_.start();
}

void QtToolkit::Unload() {
  if (unloaded_ || Refused(UnloadReason::Program)) return;
  CloseWindow();
}

bool QtToolkit::EndSession() {
  if (unloaded_) return true;
  if (Refused(UnloadReason::SessionEnding)) return false;
  CloseWindow();
  return true;
}

// Only the window system's close is the user's own close box; a close from code, Qt's own
// when the application quits included, goes ahead unless the form refuses it too.
bool QtToolkit::KeepOpenOnClose(bool fromWindowSystem) {
  if (unloaded_) return false;
  if (Refused(fromWindowSystem ? UnloadReason::CloseBox : UnloadReason::Program)) return true;
  Unloading();
  return false;
}

bool QtToolkit::Refused(UnloadReason reason) {
  return form_ != nullptr && form_->QueryUnload(reason);
}

void QtToolkit::Unloading() {
  unloaded_ = true;
  QCoreApplication::exit(0);
  Terminate();
}

void QtToolkit::Terminate() {
  if (terminated_ || form_ == nullptr) return;
  terminated_ = true;
  form_->Terminate();
}

void QtToolkit::CloseWindow() {
  Unloading();
  window_.close();  // accepted at once: the window has unloaded
}

std::u16string QtToolkit::ProgramFolder() const {
  return ExecutableFolder();
}

bool QtToolkit::PreviousInstanceRunning() {
  if (!instanceLock_) instanceLock_.emplace();
  return instanceLock_->HeldElsewhere();
}

double QtToolkit::TwipsToPixelsX(double twips) const {
  return TwipsScale::OfPrimaryScreen().X(twips);
}

}  // namespace quillmere::platform
