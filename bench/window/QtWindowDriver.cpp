// Works the Qt window in this process, as bench/window-leg.sh times it: folders FIRST and
// SECOND become drives P and Q, as the window tests map them; the first row's scroll bars
// choose them, its box is checked and Compare Drives is clicked, which returns once the run
// has ended; then Exit. The log is QuillmereLog.txt beside this program, the report goes to
// the current folder.
//
//   quillmere-bench-qt-window FIRST SECOND
//
// Exits 0 when the status list ends with the run's "Finished(" line, 1 (with the step that
// failed on standard error) otherwise.
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/frmQuillmere.h"
#include "platform/DriveMap.h"
#include "platform/Utf.h"
#include "platform/qt/QtToolkit.h"

namespace {

namespace platform = quillmere::platform;

// How long the user looks at the window before pressing Compare Drives.
constexpr int kLookMs = 200;
// How often the run is looked at for a message box.
constexpr int kWatchMs = 100;

int Failed(const char* step) {
  std::fprintf(stderr, "quillmere-bench-qt-window: %s\n", step);
  return 1;
}

// The window's child widget of that name; a window without it is not the one this drives.
template <class W>
W& Child(QWidget& window, const QString& name) {
  W* widget = window.findChild<W*>(name);
  if (widget == nullptr) throw std::runtime_error("no widget " + name.toStdString());
  return *widget;
}

// Steps the scroll bar down, as its arrow does, until the box shows letter.
bool Choose(QWidget& window, const QString& bar, const QString& box, const QString& letter) {
  auto& scrollBar = Child<QScrollBar>(window, bar);
  auto& text = Child<QLineEdit>(window, box);
  for (int step = scrollBar.minimum(); step <= scrollBar.maximum(); ++step) {
    QCoreApplication::processEvents();  // the box shows its text at the next pass
    if (text.text() == letter) return true;
    scrollBar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  return false;
}

int Drive(platform::QtToolkit& toolkit) {
  QWidget& window = toolkit.Window();
  if (!QTest::qWaitForWindowExposed(&window)) return Failed("the window was not shown");
  QCoreApplication::processEvents();  // Activate: the drive list and the rows
  if (!Choose(window, "VFirst(0)", "txtFirst(0)", "P") ||
      !Choose(window, "vSecond(0)", "txtSecond(0)", "Q")) {
    return Failed("the drives are not in the drive list");
  }
  Child<QCheckBox>(window, "chkCompare(0)").click();
  // The window as the user sees it before the click: drawn, with its row chosen.
  QTest::qWait(kLookMs);
  // A message box the run shows is read and closed: the run fails rather than waits on it.
  QString boxes;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes += box->text() + " ";
      box->done(QMessageBox::Ok);
    }
  });
  watch.start(kWatchMs);
  Child<QPushButton>(window, "btnRunMe").click();
  watch.stop();
  auto& status = Child<QListWidget>(window, "lstStatus");
  const bool finished =
      status.count() > 0 && status.item(status.count() - 1)->text().contains(": Finished(");
  Child<QPushButton>(window, "btnByeBye").click();
  if (!boxes.isEmpty()) return Failed(("the run showed a message: " + boxes).toUtf8().constData());
  if (!finished) return Failed("the run did not finish");
  return toolkit.Lifecycle().Unloaded() ? 0 : Failed("the window did not unload with Exit");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Failed("usage: quillmere-bench-qt-window FIRST SECOND");
  platform::MapDrive(u'P', platform::FromUtf8(argv[1]));
  platform::MapDrive(u'Q', platform::FromUtf8(argv[2]));
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::QtToolkit toolkit;
  quillmere::frmQuillmere form(toolkit);
  toolkit.Attach(form);
  int status = 1;
  try {
    status = toolkit.Lifecycle().Start() ? Drive(toolkit) : Failed("the window did not load");
  } catch (const std::runtime_error& error) {
    status = Failed(error.what());
  }
  toolkit.Lifecycle().Ended();
  return status;
}
