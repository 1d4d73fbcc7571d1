// The manifests built into both programs, read back from the executables as Windows reads
// them: each may use paths longer than 260 characters where the system allows it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramUnderTest.h"

namespace quillmere::platform {
namespace {

constexpr char kLongPathAware[] =
    R"(<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true)"
    R"(</longPathAware>)";

// The manifest that CreateProcess applies to program; empty when it has none.
std::string ManifestOf(const std::wstring& program) {
  const HMODULE module = ::LoadLibraryExW(
      program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return {};
  std::string manifest;
  if (const HRSRC resource =
          ::FindResourceW(module, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST)) {
    const auto* text = static_cast<const char*>(::LockResource(::LoadResource(module, resource)));
    manifest.assign(text, ::SizeofResource(module, resource));
  }
  ::FreeLibrary(module);
  return manifest;
}

TEST(ManifestTest, BothProgramsAreLongPathAware) {
  for (const wchar_t* program : {L"QM_PROGRAM", L"QM_RUNNER"}) {
    SCOPED_TRACE(std::string(program, program + ::lstrlenW(program)));
    const std::string manifest = ManifestOf(FromUnixPath(EnvironmentVariable(program)));
    ASSERT_FALSE(manifest.empty());
    EXPECT_NE(manifest.find(kLongPathAware), std::string::npos);
  }
}

}  // namespace
}  // namespace quillmere::platform
