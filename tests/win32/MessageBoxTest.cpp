// Message boxes as another program sees them: found by their title, read, and dismissed with
// their OK button, while the toolkit's ShowMessage waits for them.
#include <thread>

#include "MessageBoxReader.h"
#include "WindowTest.h"

namespace quillmere::platform {
namespace {

// Runs the toolkit's ShowMessage on the test's own thread while a second thread finds the box by
// its title, records what it shows and dismisses it. The reader has to start first, because
// ShowMessage does not return until the box is gone. Both threads share the SeenMessageBox, so the
// test looks at it only after join.
class MessageBoxTest : public WindowTest {};

TEST_F(MessageBoxTest, BoxShowsPromptTitleAndIconUntilOkIsPressed) {
  const struct {
    const char* name;
    MessageIcon icon;
    bool showsIcon;
  } cases[] = {{"information", MessageIcon::Information, true}, {"none", MessageIcon::None, false}};
  Start();
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    SeenMessageBox seen;
    std::thread reader(
        [&] { seen = DismissMessageBox(L"Close button cannot be used to close the Form"); });
    Toolkit().ShowMessage(u"Please use the Exit button to close the Form", row.icon,
                          u"Close button cannot be used to close the Form");
    reader.join();
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(u"Please use the Exit button to close the Form", seen.prompt);
    EXPECT_EQ(row.showsIcon, seen.showsIcon);
    EXPECT_EQ(Window(), seen.owner) << "owned by the window, which it keeps waiting";
  }
}

// Start is not called here, so the window is still hidden when the box opens and the owner must be
// null.
TEST_F(MessageBoxTest, BoxBeforeTheWindowIsShownHasNoOwner) {
  SeenMessageBox seen;
  std::thread reader([&] { seen = DismissMessageBox(L"Quillmere is already running."); });
  Toolkit().ShowMessage(u"Bye bye!", MessageIcon::Information, u"Quillmere is already running.");
  reader.join();
  ASSERT_TRUE(seen.found);
  EXPECT_EQ(u"Bye bye!", seen.prompt);
  EXPECT_EQ(nullptr, seen.owner);
}

}  // namespace
}  // namespace quillmere::platform
