// Folders that Windows lists only by their extended-length paths, on real trees: names that
// end in a dot or a space, and a file 1,000 characters deep, walked, compared and reported.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "compare/PairFixture.h"
#include "platform/MappedDriveTest.h"

namespace quillmere {
namespace {

namespace fs = std::filesystem;

// path, which is absolute, in the form that Windows takes at any length and as it stands.
std::wstring Extended(const fs::path& path) {
  return L"\\\\?\\" + path.wstring();
}

// Folders and files made by their extended-length paths, and removed again in reverse order
// the same way: the plain paths that std::filesystem uses may be too long, or lead elsewhere.
class ExtendedTree {
 public:
  ExtendedTree() = default;
  ~ExtendedTree() {
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
      if (!::RemoveDirectoryW(Extended(*made).c_str())) ::DeleteFileW(Extended(*made).c_str());
    }
  }
  ExtendedTree(const ExtendedTree&) = delete;
  ExtendedTree& operator=(const ExtendedTree&) = delete;

  void MakeFolder(const fs::path& path) {
    ASSERT_TRUE(::CreateDirectoryW(Extended(path).c_str(), nullptr)) << ::GetLastError();
    made_.push_back(path);
  }

  void WriteFile(const fs::path& path, std::string_view contents) {
    const HANDLE file = ::CreateFileW(Extended(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << ::GetLastError();
    made_.push_back(path);
    DWORD written = 0;
    ::WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    ::CloseHandle(file);
  }

 private:
  std::vector<fs::path> made_;
};

using NameEndingInADotOrASpaceTest = platform::MappedDriveTest;

// Windows drops a dot or a space at the end of a name in a plain path, and so would list
// another folder, or none.
TEST_F(NameEndingInADotOrASpaceTest, FolderIsListedByItsOwnName) {
  for (const std::u16string folder : {u"dotted.", u"spaced "}) {
    SCOPED_TRACE(fs::path(folder).string());
    ExtendedTree tree;
    tree.MakeFolder(temp_.Path() / folder);
    tree.WriteFile(temp_.Path() / folder / "inside.txt", "x");
    EXPECT_EQ(platform::SortedNames(platform::ListAll(PatternFor(folder))),
              std::vector<std::u16string>{u"inside.txt"});
  }
}

constexpr std::size_t kFullPathLength = 1000;  // "A:" and the path below the root
constexpr int kLevels = 9;
constexpr std::size_t kFolderNameLength = 99;

// A chain of kLevels folders below the roots of drives A and B, and two files at its end whose
// full paths are kFullPathLength characters long.
class ThousandCharacterPathTest : public test::PairFixture {
 protected:
  void SetUp() override {
    PairFixture::SetUp();
    for (int level = 0; level < kLevels; ++level) {
      const std::u16string name = u"level" + std::u16string(1, u'1' + level);
      deep_ += u'\\' + name + std::u16string(kFolderNameLength - name.size(), u'x');
      for (const test::TempFolder* drive : {&a, &b}) {
        ASSERT_NO_FATAL_FAILURE(tree_.MakeFolder(drive->Path() / deep_.substr(1)));
      }
    }
  }

  // The RelativePath of a file at the end of the chain, named first + ".txt", padded with
  // "x" to kFullPathLength characters.
  std::u16string FileAtTheEnd(std::u16string first) const {
    const std::size_t length = kFullPathLength - 2 - deep_.size() - 1;
    first.resize(length - 4, u'x');
    return deep_ + u'\\' + first + u".txt";
  }

  static fs::path On(const test::TempFolder& drive, const std::u16string& relative) {
    return drive.Path() / relative.substr(1);
  }

  ExtendedTree tree_;
  std::u16string deep_;
};

TEST_F(ThousandCharacterPathTest, FilesAreListedComparedAndReportedExactly) {
  const std::u16string differs = FileAtTheEnd(u"differs");
  const std::u16string onlyOnA = FileAtTheEnd(u"only");
  ASSERT_EQ((u"A:" + differs).size(), kFullPathLength);
  tree_.WriteFile(On(a, differs), "abc");
  tree_.WriteFile(On(b, differs), "abcd");
  tree_.WriteFile(On(a, onlyOnA), "a");

  const PairResult result = Compare();

  EXPECT_EQ(result.Counts.DifferentCount, 1);
  EXPECT_EQ(result.Counts.OnlyOnACount, 1);
  const std::string report = test::ReadBytes(work.Path() / "Attributes-A-B.txt");
  const std::string lineBreak = test::Utf16LeLine(u"");
  for (const std::u16string& line : {u"(Different) " + differs, u"(Not on B) A:" + onlyOnA}) {
    EXPECT_NE(report.find(lineBreak + test::Utf16LeLine(line)), std::string::npos);
  }
  for (const std::u16string& status : bench.StatusLines()) {
    EXPECT_EQ(status.find(u"Error Message"), std::u16string::npos);
  }
}

}  // namespace
}  // namespace quillmere
