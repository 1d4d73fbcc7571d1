// The window program: the toolkit of the build shows the main window, frmQuillmere runs it.
#include "app/frmQuillmere.h"
#include "output/NameText.h"
#include "platform/DriveMap.h"
#include "platform/LocaleNotes.h"
#include "platform/Process.h"
#include "platform/WindowProgram.h"

int main(int argc, char** argv) {
  for (const std::u16string& note : quillmere::platform::UserLocaleNotes()) {
    quillmere::platform::PrintErrorLine(u"quillmere: " + quillmere::EscapedName(note));
  }
  quillmere::platform::UseSystemDrives();
  return quillmere::platform::RunWindowProgram(
      argc, argv, [](quillmere::platform::Toolkit& toolkit) {
        return std::make_unique<quillmere::frmQuillmere>(toolkit);
      });
}
