// The controls' contract on the headless toolkit, which the core's tests and the command-line
// runner use in place of a window.
#include "platform/headless/HeadlessToolkit.h"
#include "support/ControlContract.h"

namespace quillmere::test {
namespace {

class HeadlessUnderTest {
 public:
  platform::Toolkit& Toolkit() { return toolkit_; }
  void ShowWindow() {}
  void Press(platform::Button& button) { platform::HeadlessToolkit::Click(&button); }
  bool HasFocus(const platform::Control& control) { return toolkit_.Focused() == &control; }
  std::vector<std::u16string> Lines(platform::ListBox& list) {
    return static_cast<platform::HeadlessListBox&>(list).Items();
  }
  double DotsPerInchX() { return platform::HeadlessToolkit::kDotsPerInch; }

 private:
  platform::HeadlessToolkit toolkit_;
};

QUILLMERE_CONTROL_CONTRACTS(Headless, HeadlessUnderTest);

// What the contract leaves to each toolkit, as the headless one does it.
TEST(HeadlessListBoxTest, TopIndexOutsideTheListIsIgnored) {
  platform::HeadlessToolkit toolkit;
  platform::HeadlessListBox& list = toolkit.StatusList();
  EXPECT_EQ(-1, list.TopIndex());
  for (int i = 0; i < 3; ++i) list.AddItem(u"line");
  list.SetTopIndex(2);
  list.SetTopIndex(3);
  list.SetTopIndex(-1);
  EXPECT_EQ(2, list.TopIndex());
}

}  // namespace
}  // namespace quillmere::test
