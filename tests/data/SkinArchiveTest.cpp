/*
 * Builds small frame and button skin archives in memory, changes chosen bytes and checks what the
 * decoders make of them. Faults in the magic, kind, table or colours must fail the decode with a
 * given DataFault, while faults inside a picture must not. The offsets written out here restate
 * the file layout: picture count at byte 8, offset table from byte 12, four bytes for each entry.
 * The last test turns to the writers, which must refuse sources they cannot store and say why.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/ArchiveWriter.h"
#include "data/ButtonSkinArchive.h"
#include "data/FrameSkinArchive.h"
#include "data/ImageArchive.h"
#include "support/ArchiveBuilder.h"

namespace {

// With 38 pictures the table ends at 12 + 4 * 38 = 164 and the colours begin 8 bytes later, at
// 172. The decoded value keeps red in the lowest byte: 16 + 256 * 32 + 65536 * 48 = 3153936.
TEST(FrameSkinArchive, ColoursAreRedGreenBlueRecords) {
  FrameSkinSource source = SmallFrameSkin();
  source.colours[0] = platform::MakeColour(16, 32, 48);
  source.colours[7] = platform::MakeColour(1, 2, 3);
  std::vector<std::uint8_t> file = BuildOrFail(source);
  EXPECT_EQ(file[20 + 4 * 38], 16);  // red first
  FrameSkinArchive skin;
  ASSERT_TRUE(DecodeFrameSkinArchive(file, skin).Ok());
  EXPECT_EQ(skin.skinColours[0], 16u + 256u * 32 + 65536u * 48);
  EXPECT_EQ(skin.skinColours[7], platform::MakeColour(1, 2, 3));
  EXPECT_EQ(skin.imageOffsets.size(), 38u);
}

// The first picture follows the table of 41 entries and 8 more bytes: 12 + 164 + 8 = 184.
TEST(ButtonSkinArchive, DecodesItsTable) {
  std::vector<std::uint8_t> file = BuildOrFail(SmallButtonSkin());
  ButtonSkinArchive skin;
  ASSERT_TRUE(DecodeButtonSkinArchive(file, skin).Ok());
  ASSERT_EQ(skin.imageOffsets.size(), 41u);
  EXPECT_EQ(skin.imageOffsets[0], 12u + 4 * 41 + 8);
}

// A sound archive of the other kind gives BadKind, while DecodeImageArchive takes it and lets
// KindOf tell the two apart. Changing one magic byte then turns the frame skin's result into
// BadMagic.
TEST(SkinArchives, EachReaderChecksItsKind) {
  std::vector<std::uint8_t> frame = BuildOrFail(SmallFrameSkin());
  std::vector<std::uint8_t> button = BuildOrFail(SmallButtonSkin());
  FrameSkinArchive f;
  ButtonSkinArchive b;
  EXPECT_EQ(DecodeFrameSkinArchive(button, f).fault, DataFault::BadKind);
  EXPECT_EQ(DecodeButtonSkinArchive(frame, b).fault, DataFault::BadKind);
  ImageArchive header;
  ASSERT_TRUE(DecodeImageArchive(button, header).Ok());
  EXPECT_EQ(KindOf(header), ArchiveKind::ButtonSkin);
  frame[1] = 'N';
  EXPECT_EQ(DecodeFrameSkinArchive(frame, f).fault, DataFault::BadMagic);
}

TEST(SkinArchives, LayoutFaults) {
  struct Case {
    const char* name;
    bool frame;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    DataFault fault;
    int entry;
  };
  // Each cut is the smallest that matters. The eight colours take 24 bytes, so 23 leaves the last
  // one short; 12 + 4 * 40 leaves room for 40 of the 41 button entries. Entry -1 means that the
  // fault belongs to no single picture.
  const Case cases[] = {
      {"frame count 37", true, [](auto& f) { PutU32(f, 8, 37); }, DataFault::CountTooSmall, -1},
      {"button count 40", false, [](auto& f) { PutU32(f, 8, 40); }, DataFault::CountTooSmall, -1},
      {"frame colours cut", true, [](auto& f) { f.resize(20 + 4 * 38 + 23); }, DataFault::ShortFile,
       -1},
      {"button table cut", false, [](auto& f) { f.resize(12 + 4 * 40); }, DataFault::ShortFile, -1},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file =
        c.frame ? BuildOrFail(SmallFrameSkin()) : BuildOrFail(SmallButtonSkin());
    c.apply(file);
    DecodeStatus status;
    if (c.frame) {
      // The skin is new for each case, so an empty table shows that a failed decode hands out no
      // offsets.
      FrameSkinArchive skin;
      status = DecodeFrameSkinArchive(file, skin);
      EXPECT_TRUE(skin.imageOffsets.empty()) << c.name;
    } else {
      ButtonSkinArchive skin;
      status = DecodeButtonSkinArchive(file, skin);
      EXPECT_TRUE(skin.imageOffsets.empty()) << c.name;
    }
    EXPECT_EQ(status.fault, c.fault) << c.name;
    EXPECT_EQ(status.entry, c.entry) << c.name;
  }
}

// A picture that cannot be read is the loader's to leave empty: the skin's
// header, table and colours are sound, so the archive is.
TEST(SkinArchives, DamagedPicturesDoNotDamageTheArchive) {
  struct Case {
    const char* name;
    bool frame;
    std::function<void(std::vector<std::uint8_t>&)> apply;
  };
  // The damage goes through the table: GetU32(f, 12) is where picture 0 starts, with its width 8
  // and its height 12 bytes further on. Entry 37 is the last of 38, at byte 12 + 4 * 37 = 160.
  const Case cases[] = {
      {"frame entry 0 width 0", true, [](auto& f) { PutU32(f, GetU32(f, 12) + 8, 0); }},
      {"frame entry 37 offset past the end", true,
       [](auto& f) { PutU32(f, 12 + 4 * 37, 0xFFFFFFF0); }},
      {"frame last picture cut short", true, [](auto& f) { f.resize(f.size() - 3); }},
      {"button entry 40 height 0", false,
       [](auto& f) { PutU32(f, GetU32(f, 12 + 4 * 40) + 12, 0); }},
      {"button last picture cut short", false, [](auto& f) { f.resize(f.size() - 3); }},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file =
        c.frame ? BuildOrFail(SmallFrameSkin()) : BuildOrFail(SmallButtonSkin());
    c.apply(file);
    if (c.frame) {
      FrameSkinArchive skin;
      EXPECT_TRUE(DecodeFrameSkinArchive(file, skin).Ok()) << c.name;
      EXPECT_EQ(skin.imageOffsets.size(), 38u) << c.name;
    } else {
      ButtonSkinArchive skin;
      EXPECT_TRUE(DecodeButtonSkinArchive(file, skin).Ok()) << c.name;
      EXPECT_EQ(skin.imageOffsets.size(), 41u) << c.name;
    }
  }
}

// 37 pictures are one short of the 38 a frame skin needs. The button skin has its full 41, so its
// error comes from the last picture, whose height of 4097 is one above the limit.
TEST(ArchiveWriter, RefusesSkinsWithTooFewPictures) {
  FrameSkinSource frame = SmallFrameSkin();
  frame.images.resize(37);
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(BuildFrameSkinArchive(frame, bytes, error));
  EXPECT_EQ(error, "table has too few entries");
  ButtonSkinSource button = SmallButtonSkin();
  button.images[40].height = 4097;
  EXPECT_FALSE(BuildButtonSkinArchive(button, bytes, error));
  EXPECT_EQ(error, "image 40: height is 0, negative or above 4096");
}

}  // namespace
