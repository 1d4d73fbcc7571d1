// The resources built into both programs, read back from the executables as Windows reads
// them: each may use paths longer than 260 characters where the system allows it, names the
// same systems as supported, carries its version information, and has the program's icon, which
// holds the sizes Explorer asks for.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ProgramUnderTest.h"

namespace quillmere::platform {
namespace {

constexpr char kLongPathAware[] =
    R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true)"
    R"(</longPathAware>)";

// A program loaded for its resources alone, for a scope.
class ResourceModule {
 public:
  explicit ResourceModule(const std::wstring& program)
      : module_(::LoadLibraryExW(program.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~ResourceModule() {
    if (module_ != nullptr) ::FreeLibrary(module_);
  }
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // The bytes of the resource; empty when there is none.
  std::string Bytes(const wchar_t* name, const wchar_t* type) const {
    const HRSRC resource = module_ != nullptr ? ::FindResourceW(module_, name, type) : nullptr;
    if (resource == nullptr) return {};
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module_, resource)));
    return std::string(bytes, ::SizeofResource(module_, resource));
  }

 private:
  HMODULE module_;
};

std::wstring ProgramFile(const wchar_t* variable) {
  return FromUnixPath(EnvironmentVariable(variable));
}

TEST(ResourcesTest, BothProgramsAreLongPathAware) {
  for (const wchar_t* program : {L"QM_PROGRAM", L"QM_RUNNER"}) {
    SCOPED_TRACE(std::string(program, program + ::lstrlenW(program)));
    const std::string manifest =
        ResourceModule(ProgramFile(program)).Bytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find(kLongPathAware), std::string::npos);
  }
}

// The GUIDs of the systems a manifest names as supported, in its order.
std::vector<std::string> SupportedSystems(const std::string& manifest) {
  std::vector<std::string> systems;
  constexpr std::string_view kSupported = "<supportedOS Id=\"";
  for (std::size_t at = manifest.find(kSupported); at != std::string::npos;
       at = manifest.find(kSupported, at + 1)) {
    const std::size_t start = at + kSupported.size();
    systems.push_back(manifest.substr(start, manifest.find('"', start) - start));
  }
  return systems;
}

TEST(ResourcesTest, BothProgramsNameTheSameSupportedSystems) {
  const auto manifestOf = [](const wchar_t* program) {
    return ResourceModule(ProgramFile(program))
        .Bytes(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  };
  const std::vector<std::string> window = SupportedSystems(manifestOf(L"QM_PROGRAM"));
  EXPECT_EQ(window.size(), 5u);
  EXPECT_EQ(SupportedSystems(manifestOf(L"QM_RUNNER")), window);
}

// Each program's version information names it and the version, in UTF-16 as Explorer reads it.
TEST(ResourcesTest, BothProgramsCarryTheirVersionAndTheIcon) {
  struct Row {
    const wchar_t* program;
    const char16_t* fileName;
  };
  for (const Row& row :
       {Row{L"QM_PROGRAM", u"quillmere.exe"}, Row{L"QM_RUNNER", u"quillmere-compare.exe"}}) {
    SCOPED_TRACE(std::string(row.program, row.program + ::lstrlenW(row.program)));
    const ResourceModule program(ProgramFile(row.program));
    const std::string version = program.Bytes(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
    const auto holds = [&version](std::u16string_view text) {
      const std::string bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
      return version.find(bytes) != std::string::npos;
    };
    EXPECT_TRUE(holds(row.fileName));
    EXPECT_TRUE(holds(u"" QUILLMERE_VERSION_TEXT));
    EXPECT_FALSE(program.Bytes(L"QUILLMERE", RT_GROUP_ICON).empty());
  }
}

// For each size Explorer shows, the image Windows picks from the icon's directory is one drawn
// at that size, in 32-bit colour with alpha.
TEST(ResourcesTest, WindowIconHoldsAnImageForEachSizeExplorerShows) {
  const ResourceModule program(ProgramFile(L"QM_PROGRAM"));
  std::string directory = program.Bytes(L"QUILLMERE", RT_GROUP_ICON);
  ASSERT_FALSE(directory.empty());
  for (const int size : {16, 24, 32, 48, 256}) {
    SCOPED_TRACE(size);
    const int id = ::LookupIconIdFromDirectoryEx(reinterpret_cast<BYTE*>(directory.data()), TRUE,
                                                 size, size, LR_DEFAULTCOLOR);
    const std::string image = program.Bytes(MAKEINTRESOURCEW(id), RT_ICON);
    ASSERT_GE(image.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header;
    image.copy(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_EQ(header.biWidth, size);
    EXPECT_EQ(header.biHeight, 2 * size);  // the colour image, then the mask
    EXPECT_EQ(header.biBitCount, 32);
  }
}

}  // namespace
}  // namespace quillmere::platform
