// The window program: the toolkit of the build shows the main window, frmQuillmere runs it.
#include "app/frmQuillmere.h"
#include "platform/DriveMap.h"
#include "platform/WindowProgram.h"

int main(int argc, char** argv) {
  quillmere::platform::UseSystemDrives();
  return quillmere::platform::RunWindowProgram(
      argc, argv, [](quillmere::platform::Toolkit& toolkit) {
        return std::make_unique<quillmere::frmQuillmere>(toolkit);
      });
}
