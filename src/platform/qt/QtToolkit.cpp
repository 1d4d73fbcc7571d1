// The Qt toolkit: message boxes, the throttled yield, unloading and the session's end.
#include "platform/qt/QtToolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QShowEvent>

#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/qt/Centring.h"
#include "platform/qt/QtText.h"

namespace quillmere::platform {

namespace {

// A message box with an OK button in the middle of its owner, or of its screen when it has
// none. Qt would place it by the size it has before its text is laid out, off the middle.
class CentredMessageBox : public QMessageBox {
 public:
  CentredMessageBox(Icon icon, const QString& title, const QString& text, QWidget* owner)
      : QMessageBox(icon, title, text, QMessageBox::Ok, owner) {}

 protected:
  // After the box has taken its size, before it appears; not again when the desktop shows it
  // once more.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (event->spontaneous()) return;
    CentreIn(*this, parentWidget() != nullptr ? parentWidget()->geometry()
                                              : screen()->availableGeometry());
  }
};

}  // namespace

QtToolkit::QtToolkit() : throttle_(SystemClock()) {
  window_.OnQueryClose = [this](bool fromWindowSystem) {
    return KeepOpenOnClose(fromWindowSystem);
  };
}

void QtToolkit::Attach(FormEvents& form) {
  lifecycle_.Attach(form);
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                   [this](QSessionManager& session) {
                     if (!EndSession()) session.cancel();
                   });
  // Where the platform quits the application without asking the window first.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window_, [this] { EndSession(); });
}

void QtToolkit::ShowWindow() {
  window_.ShowCentred();
  window_.activateWindow();
  QMetaObject::invokeMethod(
      &window_, [this] { lifecycle_.Activated(); }, Qt::QueuedConnection);
}

void QtToolkit::HideWindow() {
  window_.close();
}

void QtToolkit::EndEventLoop() {
  QCoreApplication::exit(0);
}

void QtToolkit::SetTitle(std::u16string_view title) {
  window_.setWindowTitle(ToQString(title));
}

void QtToolkit::ShowMessage(std::u16string_view prompt, MessageIcon icon,
                            std::u16string_view title) {
  const QMessageBox::Icon shown =
      icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon;
  // Before the window is shown (at Load) the box has no owner, and stands in the middle of
  // the screen, as Windows shows it.
  QWidget* owner = window_.isVisible() ? &window_ : nullptr;
  CentredMessageBox box(shown, ToQString(title), ToQString(prompt), owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtToolkit::DoEvents() {
  if (throttle_.Due()) QCoreApplication::processEvents();
}

void QtToolkit::Unload() {
  lifecycle_.Unload(UnloadReason::Program);
}

bool QtToolkit::EndSession() {
  return lifecycle_.Unload(UnloadReason::SessionEnding);
}

bool QtToolkit::KeepOpenOnClose(bool fromWindowSystem) {
  return !lifecycle_.Unload(fromWindowSystem ? UnloadReason::CloseBox : UnloadReason::Program);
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
