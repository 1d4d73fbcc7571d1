// Linux tests: commands run as another user, the unprivileged "nobody", as a neighbour in a
// shared folder would run them (the tests run as root, who may become anyone).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace quillmere::test {

inline bool CanActAsAnotherUser() {
  return ::geteuid() == 0;
}

// word in single quotes for the shell, any quote inside it kept.
inline std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs the program with its arguments as nobody; true when it succeeded.
inline bool RunAsNobody(std::initializer_list<std::string> command) {
  std::string line = "setpriv --reuid=65534 --regid=65534 --clear-groups --";
  // Appended piece by piece: "literal" + temporary trips a false -Wrestrict in GCC 12.
  for (const std::string& word : command) {
    line += ' ';
    line += ShellQuoted(word);
  }
  return std::system(line.c_str()) == 0;
}

}  // namespace quillmere::test
