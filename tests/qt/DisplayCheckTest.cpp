// The display check before the application starts: a platform the user chose, in the
// environment or on the command line, or an X or Wayland display; an empty variable is none.
#include "platform/qt/DisplayCheck.h"

#include <vector>

#include "QtTestSupport.h"

namespace quillmere::platform {
namespace {

TEST(DisplayCheckTest, APlatformChosenOrADisplayIsSomewhereToShowTheWindow) {
  using Value = std::optional<std::string>;
  const Value unset;
  const struct {
    Value display, wayland, platform;
    std::vector<std::string> arguments;
    bool available;
  } rows[] = {
      {unset, unset, unset, {}, false},
      {"", "", "", {}, false},
      {unset, unset, unset, {"platform", "vnc"}, false},
      {":0", unset, unset, {}, true},
      {unset, "wayland-0", unset, {}, true},
      {unset, unset, "vnc:port=5900", {}, true},
      {"", unset, "offscreen", {}, true},
      {unset, unset, unset, {"-platform", "vnc"}, true},
      {unset, unset, unset, {"--platform", "offscreen"}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.display.value_or("(unset)") + " " + row.wayland.value_or("(unset)") + " " +
                 row.platform.value_or("(unset)") + " " +
                 (row.arguments.empty() ? "" : row.arguments[0]));
    const test::ScopedVariable display("DISPLAY", row.display);
    const test::ScopedVariable wayland("WAYLAND_DISPLAY", row.wayland);
    const test::ScopedVariable platform("QT_QPA_PLATFORM", row.platform);
    std::vector<std::string> arguments = {"quillmere"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    EXPECT_EQ(DisplayAvailable(static_cast<int>(arguments.size()), argv.data()), row.available);
  }
}

}  // namespace
}  // namespace quillmere::platform
