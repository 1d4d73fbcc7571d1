// The display check before the application starts: a platform the user chose, or an X or
// Wayland display; an empty variable is no display.
#include "platform/qt/DisplayCheck.h"

#include "QtTestSupport.h"

namespace quillmere::platform {
namespace {

TEST(DisplayCheckTest, APlatformChosenOrADisplayIsSomewhereToShowTheWindow) {
  using Value = std::optional<std::string>;
  const struct {
    Value display, wayland, platform;
    bool available;
  } rows[] = {
      {std::nullopt, std::nullopt, std::nullopt, false},
      {"", "", "", false},
      {":0", std::nullopt, std::nullopt, true},
      {std::nullopt, "wayland-0", std::nullopt, true},
      {std::nullopt, std::nullopt, "vnc:port=5900", true},
      {"", std::nullopt, "offscreen", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.display.value_or("(unset)") + " " + row.wayland.value_or("(unset)") + " " +
                 row.platform.value_or("(unset)"));
    const test::ScopedVariable display("DISPLAY", row.display);
    const test::ScopedVariable wayland("WAYLAND_DISPLAY", row.wayland);
    const test::ScopedVariable platform("QT_QPA_PLATFORM", row.platform);
    EXPECT_EQ(DisplayAvailable(), row.available);
  }
}

}  // namespace
}  // namespace quillmere::platform
