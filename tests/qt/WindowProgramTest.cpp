// The window program's sequence of events: Load, Activate, the ways to unload, Terminate.
#include <QTest>

#include <ostream>

#include "QtTestSupport.h"
#include "platform/WindowProgram.h"
#include "platform/qt/QtToolkit.h"

namespace quillmere::platform {
namespace {

using Events = std::vector<std::string>;

class WindowProgramTest : public ::testing::Test {
 protected:
  WindowProgramTest() { test::UseOffscreenScreen(); }

  // Runs the program with a recording window object, set up by prepare.
  int Run(const std::function<void(test::RecordingForm&, QtToolkit&)>& prepare) {
    return RunWindowProgram(1, arguments_, [&](Toolkit& toolkit) {
      auto form = std::make_unique<test::RecordingForm>(events);
      prepare(*form, static_cast<QtToolkit&>(toolkit));
      return form;
    });
  }

  Events events;

 private:
  char name_[16] = "quillmere";
  char* arguments_[2] = {name_, nullptr};
};

TEST_F(WindowProgramTest, ProgramUnloadEndsWithTerminateOnce) {
  const int exitCode = Run([](test::RecordingForm& form, QtToolkit& toolkit) {
    form.onActivate = [&toolkit] { toolkit.Unload(); };
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(events, (Events{"Load", "Activate", "QueryUnload(1)", "Terminate"}));
}

TEST_F(WindowProgramTest, RefusedLoadEndsWithoutShowingTheWindow) {
  Run([](test::RecordingForm& form, QtToolkit&) { form.loadAnswer = false; });
  EXPECT_EQ(events, (Events{"Load", "Terminate"}));
}

TEST_F(WindowProgramTest, ActivateComesOnceTheWindowIsShown) {
  bool shownAtActivate = false;
  Run([&shownAtActivate](test::RecordingForm& form, QtToolkit& toolkit) {
    form.onActivate = [&shownAtActivate, &toolkit] {
      shownAtActivate = toolkit.Window().isVisible();
      toolkit.Unload();
    };
  });
  EXPECT_TRUE(shownAtActivate);
}

TEST_F(WindowProgramTest, RefusedCloseBoxKeepsTheWindowOpen) {
  bool openAfterClose = false;
  Run([&openAfterClose](test::RecordingForm& form, QtToolkit& toolkit) {
    form.onActivate = [&openAfterClose, &toolkit] {
      test::CloseFromWindowSystem(toolkit.Window());
      openAfterClose = toolkit.Window().isVisible() && !toolkit.Unloaded();
      toolkit.Unload();
    };
  });
  EXPECT_TRUE(openAfterClose);
  EXPECT_EQ(events, (Events{"Load", "Activate", "QueryUnload(0)", "QueryUnload(1)", "Terminate"}));
}

TEST_F(WindowProgramTest, AllowedCloseEndsTheProgram) {
  Run([](test::RecordingForm& form, QtToolkit& toolkit) {
    form.refuseCloseBox = false;
    form.onActivate = [&toolkit] { test::CloseFromWindowSystem(toolkit.Window()); };
  });
  EXPECT_EQ(events, (Events{"Load", "Activate", "QueryUnload(0)", "Terminate"}));
}

// A click handler that yields until it is told to stop, as a comparison run does; the
// program is unloaded from within one of its yields. The form hears of it at once, the
// program ends once the handler returns.
TEST_F(WindowProgramTest, UnloadWithinAYieldTerminatesAtOnceAndEndsOnceTheHandlerReturns) {
  Run([this](test::RecordingForm& form, QtToolkit& toolkit) {
    toolkit.Controls().btnRunMe->OnClick = [this, &toolkit] {
      events.push_back("Click");
      QTimer::singleShot(0, &toolkit.Window(), [&toolkit] { toolkit.Unload(); });
      while (!toolkit.Unloaded()) toolkit.DoEvents();
      toolkit.DoEvents();
      events.push_back("Click returns");
    };
    form.onActivate = [&toolkit] {
      QTimer::singleShot(0, &toolkit.Window(), [&toolkit] {
        QTest::mouseClick(&static_cast<QtButton*>(toolkit.Controls().btnRunMe)->Widget(),
                          Qt::LeftButton);
      });
    };
  });
  EXPECT_EQ(events,
            (Events{"Load", "Activate", "Click", "QueryUnload(1)", "Terminate", "Click returns"}));
}

// The session ends, or the application is told to quit (what the session manager's last
// word does), within a yield of a run.
struct CloseFromOutside {
  const char* name;
  void (*close)(QtToolkit& toolkit);
  const char* asked;
  friend void PrintTo(const CloseFromOutside& close, std::ostream* out) { *out << close.name; }
};

class CloseWithinAYieldTest : public WindowProgramTest,
                              public ::testing::WithParamInterface<CloseFromOutside> {};

TEST_P(CloseWithinAYieldTest, TerminatesBeforeTheHandlerReturns) {
  Run([this](test::RecordingForm& form, QtToolkit& toolkit) {
    toolkit.Controls().btnRunMe->OnClick = [this, &toolkit] {
      events.push_back("Click");
      bool asked = false;
      QTimer::singleShot(0, &toolkit.Window(), [close = GetParam().close, &asked, &toolkit] {
        close(toolkit);
        asked = true;
      });
      while (!asked) toolkit.DoEvents();
      events.push_back("Click returns");
      toolkit.Unload();  // the end, should the close have been refused
    };
    form.onActivate = [&toolkit] {
      QTimer::singleShot(0, &toolkit.Window(), [&toolkit] {
        QTest::mouseClick(&static_cast<QtButton*>(toolkit.Controls().btnRunMe)->Widget(),
                          Qt::LeftButton);
      });
    };
  });
  EXPECT_EQ(events,
            (Events{"Load", "Activate", "Click", GetParam().asked, "Terminate", "Click returns"}));
}

INSTANTIATE_TEST_SUITE_P(
    Closes, CloseWithinAYieldTest,
    ::testing::Values(
        // commitDataRequest
        CloseFromOutside{"SessionManager", [](QtToolkit& toolkit) { toolkit.EndSession(); },
                         "QueryUnload(2)"},
        CloseFromOutside{"ApplicationQuits", [](QtToolkit&) { QCoreApplication::quit(); },
                         "QueryUnload(1)"}),
    [](const ::testing::TestParamInfo<CloseFromOutside>& info) { return info.param.name; });

}  // namespace
}  // namespace quillmere::platform
