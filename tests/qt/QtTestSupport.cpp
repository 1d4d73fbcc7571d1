// The shared pieces of the Qt window tests.
#include "QtTestSupport.h"

#include <QtTest/qtestspontaneevent.h>
#include <QAbstractButton>
#include <QCloseEvent>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace quillmere::test {

namespace {

constexpr int kCatchIntervalMs = 10;

// QApplication takes the count by reference and keeps using both it and the argument array, so
// they need static storage to outlive every application a test creates.
int argumentCount = 1;
char programName[] = "qt_window_tests";
char* arguments[] = {programName, nullptr};

}  // namespace

void UsePlatform(const char* platform) {
  // Qt reads these variables while the QApplication is constructed; setting them later has no
  // effect on it.
  qputenv("QT_QPA_PLATFORM", platform);
  qputenv("QT_FONT_DPI", "96");
}

void ClickPart(QScrollBar& bar, QStyle::SubControl part) {
  // The style works out where each part lies from these values, so they are copied from the bar as
  // it stands now.
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = bar.orientation();
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  option.subControls = QStyle::SC_All;
  const QRect rect = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
  // An empty rectangle means the style draws no such part, and the click would land somewhere
  // meaningless.
  EXPECT_FALSE(rect.isEmpty()) << part;
  QTest::mouseClick(&bar, Qt::LeftButton, {}, rect.center());
}

bool CloseFromWindowSystem(QWidget& window) {
  QCloseEvent event;
  // This flag is what distinguishes a close by the window system from one by code, and it must be
  // set before delivery.
  QSpontaneKeyEvent::setSpontaneous(&event);
  // Straight to the window, as the platform delivers it: sendEvent would mark it as sent by
  // code.
  QApplication::instance()->notify(window.windowHandle(), &event);
  return event.isAccepted();
}

// Only the pointer to the name is kept, so the name must outlive this object; a string literal
// does.
ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value)
    : name_(name) {
  // The old value is copied, because changing the variable can invalidate getenv's pointer. If it
  // was unset, old_ stays empty and the destructor removes the variable again.
  if (const char* old = std::getenv(name)) old_ = old;
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

ScopedVariable::~ScopedVariable() {
  if (old_) {
    ::setenv(name_, old_->c_str(), 1);
  } else {
    ::unsetenv(name_);
  }
}

TestApplication::TestApplication(const char* platform) {
  UsePlatform(platform);
  application_ = std::make_unique<QApplication>(argumentCount, arguments);
}

TestApplication::~TestApplication() = default;

MessageCatcher::MessageCatcher() {
  // A modal box runs its own event loop, which still fires this timer, so the box is caught while
  // the call that shows it is waiting.
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { CatchBox(); });
  timer_.start(kCatchIntervalMs);
}

void MessageCatcher::CatchBox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr) return;
  // Everything is read before the dismissal below, after which the box may be gone.
  boxes.push_back(
      {box->text(), box->windowTitle(), box->icon(), box->standardButtons(), box->frameGeometry()});
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    box->reject();
  }
}

}  // namespace quillmere::test
