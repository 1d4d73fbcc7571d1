// What the Qt window tests share: an application on the offscreen platform (or a real X
// display) at 96 dots per inch (15 twips to the pixel), and a catcher that reads and dismisses
// message boxes as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillmere::test {

// Before any QApplication: the Qt platform to run on, and a screen of 96 dots per inch.
void UsePlatform(const char* platform);
// No real display.
inline void UseOffscreenScreen() {
  UsePlatform("offscreen");
}

// Clicks one part of a scroll bar (an arrow, the track) as the user does.
void ClickPart(QScrollBar& bar, QStyle::SubControl part);

// Asks the shown window to close as the window system does when the user presses its close
// box or Alt+F4 (QWidget::close is a close from code); true when the window closed.
bool CloseFromWindowSystem(QWidget& window);

// The window's child widget of that name; a test whose widget is missing fails.
template <class W = QWidget>
W& Child(QWidget& window, const QString& name) {
  W* widget = window.findChild<W*>(name);
  if (widget == nullptr) throw std::runtime_error("no widget " + name.toStdString());
  return *widget;
}

// Sets an environment variable (or removes it: nullopt) for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// An application on that platform ("xcb": the X display of DISPLAY), for as long as it lives.
class TestApplication {
 public:
  explicit TestApplication(const char* platform = "offscreen");
  ~TestApplication();
  TestApplication(const TestApplication&) = delete;
  TestApplication& operator=(const TestApplication&) = delete;

 private:
  std::unique_ptr<QApplication> application_;
};

// A fresh application for each test.
class QtApplicationTest : public ::testing::Test {
 private:
  TestApplication application_;
};

struct ShownBox {
  QString text;
  QString title;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QRect frame;  // where it stood on the screen
};

// Watches for modal message boxes while it lives; each one is read, then dismissed with its
// OK button. A test that shows no box therefore never hangs on one either.
class MessageCatcher {
 public:
  MessageCatcher();
  std::vector<ShownBox> boxes;

 private:
  void CatchBox();
  QTimer timer_;
};

}  // namespace quillmere::test
