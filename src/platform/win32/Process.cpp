// The running program on Windows: its module's folder, its command line, the version check of
// start-up, and its standard output and error.
#include "platform/Process.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <io.h>
#include <malloc.h>

#include <cstdio>

#include "common/StandardStream.h"
#include "win32/SaveOutcome.h"
#include "win32/WideText.h"

namespace quillmere::platform {

namespace {

// A console answers for its mode; a pipe, a file or the NUL device does not.
bool IsConsole(std::FILE* stream) {
  DWORD mode = 0;
  return ::GetConsoleMode(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(stream))), &mode);
}

constexpr DWORD kFirstPathSize = MAX_PATH;
constexpr DWORD kVersionInfoSize = 148;
constexpr DWORD kWindows2000Major = 5;
static_assert(sizeof(OSVERSIONINFOA) == kVersionInfoSize);

// The full name of the running executable; empty when it cannot be read.
std::wstring ModuleFileName() {
  std::wstring path(kFirstPathSize, L'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), size);
    // A result of the whole buffer means the name was cut short.
    if (length < size) {
      SaveOutcome(length != 0);
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::u16string ExecutableFolder() {
  const std::wstring path = ModuleFileName();
  return FromWide(std::wstring_view(path).substr(0, path.rfind(L'\\')));
}

std::u16string LogFolder(const std::u16string& programFolder) {
  return programFolder;
}

std::vector<std::u16string> CommandLineArguments(int, char**) {
  // The wide command line, not argv: argv holds the ANSI code page's lossy copy.
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::u16string> arguments;
  if (SaveOutcome(words != nullptr)) {
    for (int i = 1; i < count; ++i) arguments.push_back(FromWide(words[i]));
    ::LocalFree(words);
  }
  return arguments;
}

const std::string_view kStandardLineBreak = "\r\n";

// A write to a pipe whose reader has gone fails without a signal, and files are opened as
// handles, which never take a standard stream's place: nothing to do.
void PrepareStandardStreams() {
  SaveError(0);
}

bool WriteStandardStream(StandardStream stream, std::string_view bytes) {
  // The handle behind the C runtime's descriptor, so that redirecting the descriptor (as a
  // test does) redirects these lines too. A closed stream has none, and WriteFile refuses it.
  const HANDLE handle = reinterpret_cast<HANDLE>(
      ::_get_osfhandle(::_fileno(stream == StandardStream::Output ? stdout : stderr)));
  while (!bytes.empty()) {
    DWORD written = 0;
    const BOOL wrote =
        ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    if (!SaveOutcome(wrote && written > 0)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool StandardOutputIsTerminal() {
  return IsConsole(stdout);
}

bool StandardErrorIsTerminal() {
  return IsConsole(stderr);
}

void ReturnFreedMemory() {
  ::_heapmin();
}

bool OperatingSystemSupported() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = kVersionInfoSize;
  const bool answered = ::GetVersionExA(&version);
  return SaveOutcome(answered) && version.dwMajorVersion >= kWindows2000Major;
}

}  // namespace quillmere::platform
