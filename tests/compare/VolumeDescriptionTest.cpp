// Serial texts and the pair header.
#include "compare/VolumeDescription.h"

#include <gtest/gtest.h>

#include "support/DriveScope.h"
#include "support/TempFolder.h"

namespace quillmere {
namespace {

// Rows run from zero to the largest 32-bit value. 0xABCD fills only the low half, so it shows that
// the upper four digits are padded with zeros: 0000-ABCD.
TEST(VolumeDescriptionTest, SerialIsEightUpperCaseHexDigitsWithAHyphen) {
  struct Row {
    std::uint32_t serial;
    std::u16string text;
  };
  const Row rows[] = {{0, u"0000-0000"},
                      {0xABCD, u"0000-ABCD"},
                      {0x1234ABCD, u"1234-ABCD"},
                      {0x80000000, u"8000-0000"},
                      {0xFFFFFFFF, u"FFFF-FFFF"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.serial);
    EXPECT_EQ(SerialText(row.serial), row.text);
  }
}

TEST(VolumeDescriptionTest, PairHeaderJoinsBothDescriptions) {
  const VolumeDescription a{u"BACKUP", u"1234-ABCD", u"NTFS"};
  const VolumeDescription b{u"", u"0000-0000", u""};
  // Only the first drive's file system name shows here. The second one is empty, which leaves two
  // spaces after "and", and its empty label leaves nothing before the comma.
  EXPECT_EQ(PairHeader(u"C", a, u"D", b),
            u"NTFS drive C(BACKUP,1234-ABCD) and  drive D(,0000-0000).");
}

// A label is the volume's owner's text (a FAT label may hold a line break): it is shown escaped
// as names are, so that it cannot break the header's line or forge another.
TEST(VolumeDescriptionTest, PairHeaderEscapesWhatWouldBreakItsLine) {
  const VolumeDescription a{u"USB\n12:00:00: Finished", u"1234-ABCD", u"vfat"};
  const VolumeDescription b{u"x\u2028y\u0085", u"0000-0000", u"ext4"};
  EXPECT_EQ(PairHeader(u"C", a, u"D", b),
            u"vfat drive C(USB<U+000A>12:00:00: Finished,1234-ABCD) and ext4 drive "
            u"D(x<U+2028>y<U+0085>,0000-0000).");
}

TEST(VolumeDescriptionTest, UnqueryableVolumeIsEmptyWithZeroSerial) {
  // The serial of a volume that cannot be queried is the text for zero, not an empty text, so it
  // reads the same as a real serial of 0.
  const VolumeDescription none = GetVolumeDescription(u"Y:");
  EXPECT_EQ(none.Label, u"");
  EXPECT_EQ(none.FileSystemName, u"");
  EXPECT_EQ(none.Serial, u"0000-0000");
}

TEST(VolumeDescriptionTest, MappedFolderHasAFileSystemName) {
  test::TempFolder folder;
  // The mapping must exist before the query and outlive it. Which file system holds the temporary
  // folder depends on the machine, so only a non-empty name is required.
  const test::DriveScope drive(u'P', folder.Text());
  EXPECT_FALSE(GetVolumeDescription(u"P:").FileSystemName.empty());
}

}  // namespace
}  // namespace quillmere
