// The window program's life on Qt: the scenarios every toolkit runs, through a harness that
// closes the window as the window system does, ends the session as the session manager does,
// and quits the application for a close from elsewhere.
#include <QTest>

#include "QtTestSupport.h"
#include "platform/WindowProgram.h"
#include "platform/qt/QtToolkit.h"
#include "support/LifecycleScenarios.h"

namespace quillmere::test {
namespace {

class QtLifecycleHarness : public LifecycleHarness {
 public:
  QtLifecycleHarness() { UseOffscreenScreen(); }

  int Run(const platform::FormFactory& createForm) override {
    return platform::RunWindowProgram(1, arguments_, [&](platform::Toolkit& toolkit) {
      toolkit_ = &static_cast<platform::QtToolkit&>(toolkit);
      return createForm(toolkit);
    });
  }

  bool WindowShown() override { return toolkit_->Window().isVisible(); }

  void PressLater(platform::Button& button) override {
    QTimer::singleShot(0, &toolkit_->Window(), [&button] { Click(button); });
  }

  void DeliverWithinAYield(Outside what) override {
    bool handled = false;
    QTimer::singleShot(0, &toolkit_->Window(), [this, what, &handled] {
      Deliver(what);
      handled = true;
    });
    while (!handled) toolkit_->DoEvents();
  }

  // What the session manager's last word does.
  platform::UnloadReason CloseFromElsewhereReason() const override {
    return platform::UnloadReason::Program;
  }

 private:
  static void Click(platform::Button& button) {
    QTest::mouseClick(&static_cast<platform::QtButton&>(button).Widget(), Qt::LeftButton);
  }

  void Deliver(Outside what) {
    switch (what) {
      case Outside::kCloseBox:
        CloseFromWindowSystem(toolkit_->Window());
        break;
      case Outside::kCloseFromElsewhere:
        QCoreApplication::quit();
        break;
      case Outside::kEndOfSession:  // commitDataRequest
        toolkit_->EndSession();
        break;
      case Outside::kExit:
        Click(*toolkit_->Controls().btnByeBye);
        break;
    }
  }

  platform::QtToolkit* toolkit_ = nullptr;
  char name_[16] = "quillmere";
  char* arguments_[2] = {name_, nullptr};
};

}  // namespace

std::unique_ptr<LifecycleHarness> MakeLifecycleHarness() {
  return std::make_unique<QtLifecycleHarness>();
}

}  // namespace quillmere::test
