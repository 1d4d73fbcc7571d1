// What ordering whole paths by their tree of folders needs of a collation: how two names of
// one folder compare at the primary level, their case folded, a subfolder's name as if the
// separator followed it. Where the separator is a collation element of its own that no other
// character of a name weighs alike, whole paths compare at that level as their names do, one
// folder after another.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillmere::platform {

class NameOrder {
 public:
  // The name of a folder's entry: a file's, or a subfolder's.
  struct Name {
    std::u16string_view text;
    bool folder;
  };

  // Where a name stands: out of the tree where one of its characters might weigh as the
  // separator does (on Linux, ASCII but the printable that weighs otherwise, and any other
  // character but a letter, mark or number that joins others or has the separator's weight
  // among its own); in it as plain where it is printable ASCII and no contraction joins two
  // characters side by side, so that each unit weighs what PlainWeights gives it.
  enum class Standing { Out, Plain, Other };

  virtual ~NameOrder() = default;
  virtual Standing StandingOf(std::u16string_view name) const = 0;
  // The primary weight of each printable ASCII unit (that of its folding) and of the
  // separator, by the unit; 0 elsewhere.
  virtual const std::array<char16_t, 0x80>& PlainWeights() const = 0;
  // Whether two printable ASCII units side by side may join (Danish "aa"). Where none may, a
  // name is plain exactly when each of its units has a plain weight other than the separator's.
  virtual bool JoinsPlainUnits() const = 0;
  // Appends to weights the primary weights of name in sixteen bits each (a subfolder's then
  // the separator's) and true, where two names then compare as their weights do, the shorter
  // first where one begins the other. False where it cannot tell, weights then holding any
  // part of them.
  virtual bool AppendSimpleWeights(Name name, std::u16string& weights) const = 0;
  // key = the primary sort key of name: two names' keys compare as the names do.
  virtual void PrimaryKey(Name name, std::string& key) const = 0;
  // -1, 0 or 1 as x and y compare.
  virtual int ComparePrimary(Name x, Name y) const = 0;
};

}  // namespace quillmere::platform
