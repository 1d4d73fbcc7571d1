// Drive letters as volumes: a letter mapped to a real temporary folder is a usable, accessible
// drive with a file system, recorded when mapped; a letter of no drive is none of that.
#include "platform/Volumes.h"

#include <gtest/gtest.h>

#include "MappedDriveTest.h"

namespace quillmere::platform {
namespace {

std::uint32_t BitOf(char16_t letter) {
  return std::uint32_t{1} << (letter - u'A');
}

std::u16string NameOf(char16_t letter) {
  return {letter, u':'};
}

std::u16string RootOf(char16_t letter) {
  return {letter, u':', kPathSeparator};
}

using VolumesTest = MappedDriveTest;

// A letter that stands for no drive at all (Z when every letter is one).
char16_t AbsentLetter() {
  const std::uint32_t mask = LogicalDriveMask();
  char16_t letter = u'A';
  while (letter < u'Z' && (mask & BitOf(letter)) != 0) ++letter;
  return letter;
}

TEST_F(VolumesTest, MappedLetterIsInTheDriveMask) {
  EXPECT_NE(LogicalDriveMask() & BitOf(kLetter), 0u);
  EXPECT_EQ(SavedError(), 0);
  MapDrive(kLetter, u"");
  EXPECT_EQ(LogicalDriveMask() & BitOf(kLetter), 0u);
}

TEST_F(VolumesTest, MappedFolderIsAUsableAccessibleDriveWithAFileSystem) {
  const std::uint32_t type = DriveTypeOf(NameOf(kLetter));
  EXPECT_GE(type, kDriveRemovable);
  EXPECT_LE(type, kDriveRamDisk);
  EXPECT_EQ(SavedError(), 0);

  EXPECT_TRUE(DiskAccessible(RootOf(kLetter)));
  EXPECT_EQ(SavedError(), 0);

  EXPECT_FALSE(QueryVolumeInformation(RootOf(kLetter)).FileSystemName.empty());
  EXPECT_EQ(SavedError(), 0);
}

TEST_F(VolumesTest, MappingRecordsTheVolumeTheLetterLeadsToAndKeepsTheSavedError) {
  const auto volume = IdentifyVolume(RootOf(kLetter));
  ASSERT_TRUE(volume.has_value());
  EXPECT_EQ(SavedError(), 0);
  EXPECT_EQ(MappedVolume(kLetter), volume);

  SaveError(kInvalidNameError);
  MapDrive(kLetter, temp_.Text());
  EXPECT_EQ(SavedError(), kInvalidNameError);
  EXPECT_EQ(MappedVolume(kLetter), volume);

  MapDrive(kLetter, u"");
  EXPECT_EQ(MappedVolume(kLetter), std::nullopt);
}

TEST_F(VolumesTest, LetterOfNoDriveHasNoRootAndCannotBeAccessedOrQueried) {
  const char16_t absent = AbsentLetter();
  ASSERT_EQ(LogicalDriveMask() & BitOf(absent), 0u) << "every letter is a drive";

  EXPECT_EQ(DriveTypeOf(NameOf(absent)), kDriveNoRootDir);

  SaveError(0);
  EXPECT_FALSE(DiskAccessible(RootOf(absent)));
  EXPECT_NE(SavedError(), 0);

  SaveError(0);
  const VolumeInformation volume = QueryVolumeInformation(RootOf(absent));
  EXPECT_TRUE(volume.Label.empty());
  EXPECT_EQ(volume.Serial, 0u);
  EXPECT_TRUE(volume.FileSystemName.empty());
  EXPECT_NE(SavedError(), 0);
}

}  // namespace
}  // namespace quillmere::platform
