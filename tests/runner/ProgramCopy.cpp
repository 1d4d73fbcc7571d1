// The private copy of quillmere-compare and its log.
#include "ProgramCopy.h"

#include "support/Utf16File.h"

namespace quillmere::test {

namespace fs = std::filesystem;

ProgramCopy::ProgramCopy() : path_(folder_.Path() / "quillmere-compare") {
  fs::copy_file(QM_COMPARE_PROGRAM, path_);
}

std::u16string ProgramCopy::LogText() const {
  return Utf16Text(ReadBytes(folder_.Path() / "QuillmereLog.txt"));
}

}  // namespace quillmere::test
