// Facts about the running program: its folder, its arguments, whether the OS is one it
// supports, and its standard output and error streams.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillmere::platform {

// The folder that holds the running executable, without a trailing separator.
std::u16string ExecutableFolder();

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

}  // namespace quillmere::platform
