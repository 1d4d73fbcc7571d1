// Facts about the running program: its folder, where its log is kept, its arguments, whether
// the OS is one it supports, and its standard output and error streams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::platform {

// The folder that holds the running executable, without a trailing separator.
std::u16string ExecutableFolder();

// The folder of the log of a program in programFolder. On Linux an installed program, one in
// the bin folder of the prefix it was built for, keeps it in $XDG_STATE_HOME/quillmere
// (~/.local/state/quillmere by default), made when missing, as the folders it is installed in
// are not its users' to write; any other program keeps it beside itself, as on Windows.
std::u16string LogFolder(const std::u16string& programFolder);

// The command-line arguments after the program name.
std::vector<std::u16string> CommandLineArguments(int argc, char** argv);

// The version check of start-up: Windows 2000 or later; always true elsewhere.
bool OperatingSystemSupported();

// Readies the standard streams of a command-line program: a write to a pipe whose reader has
// gone fails (rather than ending the program), and a stream that was closed keeps its number,
// so that no file opened later takes its place.
void PrepareStandardStreams();

// One line (text + the OS's line break) to standard output or standard error, as UTF-8, in
// one write as it happens. False (error saved) when it could not be written whole.
bool PrintLine(std::u16string_view text);
bool PrintErrorLine(std::u16string_view text);
// A line already in UTF-8 (text + the OS's line break) to standard output, in one write.
bool PrintUtf8Line(std::string_view utf8);
// text to standard error as UTF-8, with no line break: a line that rewrites itself.
bool PrintErrorText(std::u16string_view text);

// Whether standard output or standard error is a terminal (a console on Windows), not a pipe
// or a file.
bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();

// Gives the memory freed so far back to the system. A thread's allocator keeps what another
// thread freed of it for the thread's own later use; a drive's walk, taken by one thread from
// the others, leaves them holding much that none of them will ask for again.
void ReturnFreedMemory();

}  // namespace quillmere::platform
