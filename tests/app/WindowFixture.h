// frmQuillmere on the headless toolkit, with fixture folders mapped to drive letters P, Q and
// R, the log in a temporary program folder and the reports in a temporary current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/frmQuillmere.h"
#include "platform/headless/HeadlessToolkit.h"
#include "support/CurrentFolderScope.h"
#include "support/DriveScope.h"
#include "support/TempFolder.h"
#include "support/TestBench.h"

namespace quillmere::test {

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    toolkit.SetProgramFolder(program.Text());
    toolkit.OnMessage = [this](std::u16string_view prompt, platform::MessageIcon icon,
                               std::u16string_view title) {
      messages.push_back({std::u16string(prompt), icon, std::u16string(title)});
    };
  }
  void TearDown() override { form.Terminate(); }

  void Start() {
    ASSERT_TRUE(form.Load());
    form.Activate();
  }

  platform::PairRowControls& Row(int i) { return toolkit.Controls().rows[i]; }

  // Steps a scroll bar until its text box shows letter, as a user would.
  static void Choose(platform::ScrollBar& bar, platform::TextBox& text, char16_t letter) {
    for (int v = bar.Min(); v <= bar.Max(); ++v) {
      bar.SetValue(v);
      if (text.Text() == std::u16string(1, letter)) return;
    }
    ADD_FAILURE() << "no drive " << static_cast<char>(letter);
  }
  void ChoosePair(int i, char16_t first, char16_t second, bool check = true) {
    Choose(*Row(i).VFirst, *Row(i).txtFirst, first);
    Choose(*Row(i).vSecond, *Row(i).txtSecond, second);
    Row(i).chkCompare->SetChecked(check);
  }
  void Click(platform::Button* button) { platform::HeadlessToolkit::Click(button); }

  std::string Report(const char* name) { return ReadBytes(work.Path() / name); }
  std::string Log() { return ReadBytes(program.Path() / "QuillmereLog.txt"); }
  const std::vector<std::u16string>& StatusLines() { return toolkit.StatusList().Items(); }

  TempFolder work, program, p, q, r;
  CurrentFolderScope inWork{work.Path()};
  DriveScope drives{{u'P', p.Text()}, {u'Q', q.Text()}, {u'R', r.Text()}};
  platform::HeadlessToolkit toolkit;
  frmQuillmere form{toolkit};
  std::vector<ShownMessage> messages;
};

}  // namespace quillmere::test
