/*
 * Checks that character archives written by the project's writer decode to the same content, and
 * that damaged ones are refused with the right fault and entry. Tests start from SmallCharacter,
 * change the source before building or the bytes afterwards, and then decode. Byte positions are
 * computed here from the number N of image table entries, independently of the decoder, so a
 * change of the layout must be followed in these constants. The writer's own refusals and the
 * decoding of a single image are covered at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TemporaryFile.h"
#include "data/ArchiveImage.h"
#include "data/ArchiveWriter.h"
#include "data/CharacterArchive.h"
#include "data/FileSource.h"
#include "platform/text/ShiftJis.h"
#include "support/ArchiveBuilder.h"

namespace {

// The name fields start at 20 + 4 * N and take 25 times 25 bytes, which gives 645 + 4 * N.
constexpr std::size_t kAnimationTableAt48 = 645 + 4 * 48;  // for N = 48

TEST(CharacterArchive, FortyEightEntriesGiveOneImagePerForm) {
  CharacterSource source = SmallCharacter(48);
  source.formNames[0] = platform::ToShiftJis("リカ");
  // The doubled backslash puts a backslash and an n into the text, not a line feed, and the pair
  // must come back unchanged. 314 is the last speech line.
  source.speechLines[314] = platform::ToShiftJis("またね\\nばいばい");
  std::vector<std::uint8_t> file = BuildOrFail(source);
  CharacterArchive c;
  ASSERT_TRUE(DecodeCharacterArchive(file, c).Ok());
  EXPECT_EQ(c.characterId, (FourBytes{'R', 'I', 'K', 'A'}));
  // The last 24 used entries are the collection and the rest is shared by 24 forms: (48 - 24) / 24
  // = 1. Collection entries therefore start at 24.
  EXPECT_EQ(c.imagesPerForm, 1u);
  EXPECT_EQ(c.FrameEntry(7, 3, 0), 7u);
  EXPECT_EQ(c.CollectionEntry(0), 24u);
  EXPECT_EQ(c.CollectionEntry(23), 47u);
  EXPECT_EQ(platform::FromShiftJis(c.formNames[0].data()), "リカ");
  EXPECT_EQ(platform::FromShiftJis(c.speechLines[314].data()), "またね\\nばいばい");
  EXPECT_EQ(c.animations[0].sequence, (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST(CharacterArchive, EntriesOfAFormFollowFromImagesPerForm) {
  CharacterSource source = SmallCharacter(24 * 20 + 24);
  source.images[66] = SolidImage(5, 6);
  source.images[67] = SolidImage(7, 8);
  // First image 6, two images, then the sequence of frames. With 20 images per form, form 3 starts
  // at 60, so frames 0 and 1 of this animation are entries 66 and 67.
  source.animations[4] = {6, 2, {0, 1, 1, 0}};
  std::vector<std::uint8_t> file = BuildOrFail(source);
  CharacterArchive c;
  ASSERT_TRUE(DecodeCharacterArchive(file, c).Ok());
  EXPECT_EQ(c.imagesPerForm, 20u);
  ASSERT_EQ(c.FrameEntry(3, 4, 0), 66u);
  ASSERT_EQ(c.FrameEntry(3, 4, 1), 67u);
  ArchiveImage frame;
  // The other images are 2 x 2, so the size 7 x 8 proves that entry 67 was the one decoded.
  ASSERT_TRUE(DecodeArchiveImage(file, c.imageOffsets[67], frame).Ok());
  EXPECT_EQ(frame.width, 7);
  EXPECT_EQ(frame.height, 8);
  // The 24 forms take 24 * 20 = 480 entries, and collection entry 5 follows at 485.
  EXPECT_EQ(c.CollectionEntry(5), 485u);
}

// The sequences have no fixed length and lie before the speech lines, so the letter lines move
// with both the table size and the sum of the sequence lengths. Two table sizes show that both
// terms count.
TEST(CharacterArchive, LetterLinesStartBehindTheSpeechLines) {
  for (int count : {48, 72}) {
    CharacterSource source = SmallCharacter(count);
    source.animations[9].sequence = {0, 0, 0, 0, 0, 0, 0};
    source.letterLines[0] = "first";
    std::vector<std::uint8_t> file = BuildOrFail(source);
    CharacterArchive c;
    ASSERT_TRUE(DecodeCharacterArchive(file, c).Ok());
    std::size_t s = 0;
    for (const AnimationEntry& a : c.animations) s += a.sequenceLength;
    // Animation 0 has 3 steps, animations 1 to 8 have one each and animation 9 has 7, together 18.
    EXPECT_EQ(s, 3u + 8 + 7);
    // 10845 is 765 for everything before the sequences plus 315 speech fields of 32 bytes. With 48
    // entries the letter lines start at 10845 + 192 + 18 = 11055.
    EXPECT_EQ(c.letterLinesOffset, 10845 + 4 * count + s);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&file[c.letterLinesOffset])), "first");
  }
}

TEST(CharacterArchive, AnyKindWordIsTheCharacterId) {
  CharacterSource source = SmallCharacter(48);
  source.characterId = {'P', 'F', 'R', 'M'};
  CharacterArchive c;
  EXPECT_TRUE(DecodeCharacterArchive(BuildOrFail(source), c).Ok());
}

// One way to spoil a good file and the verdict expected for it. The entry is an animation or an
// image table index, depending on the fault, and -1 where the fault belongs to no single entry.
struct Damage {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> apply;
  DataFault fault;
  int entry;
};

// Works only on files with 48 table entries. An animation takes three 32-bit words: field 0 is the
// first image, 1 the image count, 2 the sequence length. For animation 2, field 1 is at 837 + 24 +
// 4 = 865.
void SetAnimationField(std::vector<std::uint8_t>& f, int id, int field, std::uint32_t v) {
  PutU32(f, kAnimationTableAt48 + 12 * id + 4 * field, v);
}

// The table starts at byte 12 and holds file offsets. At the returned offset, the data size is at
// +4, the width at +8 and the height at +12.
std::size_t ImageAt(const std::vector<std::uint8_t>& f, int entry) {
  return GetU32(f, 12 + 4 * entry);
}

TEST(CharacterArchive, LayoutFaultsAreReportedWithTheirEntry) {
  // Ten animations of 12 bytes lie between the animation table at 645 + 4 * N and the first
  // sequence.
  const std::size_t firstSequenceByte = 765 + 4 * 48;
  // Several cases sit right at a limit. A 2 x 2 image needs two rows of 4 bytes, so a data size of
  // 7 is one too small. An image offset 100 bytes before the end is still refused, so lying inside
  // the file is not enough. A huge sequence length is reported as a short file without an entry.
  const Damage cases[] = {
      {"magic first byte", [](auto& f) { f[0] = 'X'; }, DataFault::BadMagic, -1},
      {"magic last byte", [](auto& f) { f[3] = 'm'; }, DataFault::BadMagic, -1},
      {"header cut", [](auto& f) { f.resize(11); }, DataFault::ShortFile, -1},
      {"magic alone, wrong",
       [](auto& f) {
         // These four bytes are also too short for the 12-byte header, yet the expected fault is
         // the magic: it has to be judged before the length.
         f = {'P', 'M', 'B', 'X'};
       },
       DataFault::BadMagic, -1},
      {"table cut", [](auto& f) { f.resize(12 + 4 * 47); }, DataFault::ShortFile, -1},
      {"count 47", [](auto& f) { PutU32(f, 8, 47); }, DataFault::CountTooSmall, -1},
      {"count negative", [](auto& f) { PutU32(f, 8, 0xFFFFFFFF); }, DataFault::CountTooSmall, -1},
      {"count past file", [](auto& f) { PutU32(f, 8, 0x7FFFFFFF); }, DataFault::ShortFile, -1},
      {"tables cut", [](auto& f) { f.resize(10845 + 4 * 48); }, DataFault::ShortFile, -1},
      {"imageCount 0", [](auto& f) { SetAnimationField(f, 2, 1, 0); },
       DataFault::ImageCountOutOfRange, 2},
      {"imageCount 5", [](auto& f) { SetAnimationField(f, 3, 1, 5); },
       DataFault::ImageCountOutOfRange, 3},
      {"imageCount 2 with P 1", [](auto& f) { SetAnimationField(f, 1, 1, 2); },
       DataFault::FramesOutsideForm, 1},
      {"firstImage negative", [](auto& f) { SetAnimationField(f, 1, 0, 0xFFFFFFFF); },
       DataFault::FramesOutsideForm, 1},
      {"sequenceLength 0", [](auto& f) { SetAnimationField(f, 5, 2, 0); },
       DataFault::SequenceTooShort, 5},
      {"sequenceLength huge", [](auto& f) { SetAnimationField(f, 5, 2, 0x7FFFFFFF); },
       DataFault::ShortFile, -1},
      {"sequence byte 1 of 1", [=](auto& f) { f[firstSequenceByte + 1] = 1; },
       DataFault::SequenceFrameOutOfRange, 0},
      {"offset past end", [](auto& f) { PutU32(f, 12 + 4 * 30, f.size() - 100); },
       DataFault::ImageOffsetPastEnd, 30},
      {"dataSize past end", [](auto& f) { PutU32(f, ImageAt(f, 47) + 4, 1000); },
       DataFault::ImageDataPastEnd, 47},
      {"dataSize below rows", [](auto& f) { PutU32(f, ImageAt(f, 10) + 4, 7); },
       DataFault::DataSizeTooSmall, 10},
      {"width 0", [](auto& f) { PutU32(f, ImageAt(f, 4) + 8, 0); }, DataFault::WidthOutOfRange, 4},
      {"width negative", [](auto& f) { PutU32(f, ImageAt(f, 4) + 8, 0xFFFFFFFE); },
       DataFault::WidthOutOfRange, 4},
      {"height 4097", [](auto& f) { PutU32(f, ImageAt(f, 5) + 12, 4097); },
       DataFault::HeightOutOfRange, 5},
  };
  const std::vector<std::uint8_t> good = BuildOrFail(SmallCharacter(48));
  for (const Damage& d : cases) {
    // Each case damages a fresh copy, so faults do not add up.
    std::vector<std::uint8_t> file = good;
    d.apply(file);
    CharacterArchive c;
    DecodeStatus status = DecodeCharacterArchive(file, c);
    EXPECT_EQ(status.fault, d.fault) << d.name << ": " << DescribeStatus(status);
    EXPECT_EQ(status.entry, d.entry) << d.name;
    EXPECT_TRUE(c.imageOffsets.empty()) << d.name;
    // The program checks the archive through the open file: the same verdict.
    TemporaryFile onDisk(file);
    // Reads through the handle that onDisk closes, so onDisk has to be declared first and outlive
    // it.
    FileSource source(onDisk.get());
    DecodeStatus fromFile = DecodeCharacterArchive(source, c);
    EXPECT_EQ(fromFile.fault, d.fault) << d.name << " from a file";
    EXPECT_EQ(fromFile.entry, d.entry) << d.name << " from a file";
    // A file that ends too early is a fault of its layout and must not be taken for a failed read.
    EXPECT_FALSE(source.ReadFailed()) << d.name;
  }
}

TEST(CharacterArchive, UnusedTableEntriesAreNotChecked) {
  std::vector<std::uint8_t> file = BuildOrFail(SmallCharacter(50));  // P = 1, 2 spare
  // Entries 0 to 47 are in use, so 49 is a spare one. The same offset in a used entry would be
  // refused.
  PutU32(file, 12 + 4 * 49, 0xFFFFFFFF);
  CharacterArchive c;
  EXPECT_TRUE(DecodeCharacterArchive(file, c).Ok());
}

TEST(CharacterArchive, TextFieldsAlwaysEndInsideTheField) {
  std::vector<std::uint8_t> file = BuildOrFail(SmallCharacter(48));
  std::size_t names = 20 + 4 * 48;
  // Fills the whole first name field, including the place of its zero byte. The decoder has to
  // keep 24 characters and end the text itself, or the comparison below would read on into the
  // next name.
  std::fill_n(file.begin() + names, 25, 'A');
  CharacterArchive c;
  ASSERT_TRUE(DecodeCharacterArchive(file, c).Ok());
  EXPECT_EQ(std::string(c.formNames[0].data()), std::string(24, 'A'));
}

TEST(ArchiveWriter, RefusesWhatTheLayoutCannotHoldNamingTheEntry) {
  struct Refusal {
    const char* name;
    std::function<void(CharacterSource&)> apply;
    std::string message;
  };
  // The text limits are one less than the fields of 25 and 32 bytes, which leaves room for the
  // zero byte. A zero byte within a text is refused too, as reading would stop there.
  const Refusal cases[] = {
      {"long name", [](auto& s) { s.formNames[3] = std::string(25, 'x'); },
       "form name 3: 25 bytes, at most 24 fit"},
      {"long speech", [](auto& s) { s.speechLines[12] = std::string(32, 'x'); },
       "speech line 12: 32 bytes, at most 31 fit"},
      {"long letter", [](auto& s) { s.letterLines[191] = std::string(40, 'x'); },
       "letter line 191: 40 bytes, at most 31 fit"},
      {"zero byte", [](auto& s) { s.speechLines[1] = std::string("a\0b", 3); },
       "speech line 1: contains a zero byte"},
      {"47 images", [](auto& s) { s.images.pop_back(); }, "table has too few entries"},
      {"empty image", [](auto& s) { s.images[9].width = 0; },
       "image 9: width is 0, negative or above 4096"},
      {"pixel count", [](auto& s) { s.images[8].pixels.pop_back(); },
       "image 8: needs width x height index bytes"},
      {"five frames", [](auto& s) { s.animations[6].imageCount = 5; },
       "animation 6: imageCount is not 1 to 4"},
      {"empty sequence", [](auto& s) { s.animations[2].sequence.clear(); },
       "animation 2: sequenceLength is below 1"},
      {"sequence frame",
       [](auto& s) {
         // The animation has a single image, so 0 is the only frame its sequence may name.
         s.animations[7].sequence = {0, 1};
       },
       "animation 7: sequence names a frame of imageCount or more"},
  };
  for (const Refusal& r : cases) {
    CharacterSource source = SmallCharacter(48);
    r.apply(source);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A refusal must also leave the output empty, so that no partial archive can be written by a
    // caller.
    EXPECT_FALSE(BuildCharacterArchive(source, bytes, error)) << r.name;
    EXPECT_EQ(error, r.message) << r.name;
    EXPECT_TRUE(bytes.empty()) << r.name;
  }
}

TEST(ArchiveImage, RowsAreKeptAsStoredBottomFirst) {
  CharacterSource source = SmallCharacter(48);
  IndexedImage picture = SolidImage(3, 2);
  // Given top row first, while the file holds the bottom row first with each row padded to 4
  // bytes: 4 5 6 0, then 0 2 3 0.
  picture.pixels = {0, 2, 3, 4, 5, 6};  // top row 0 2 3
  picture.palette[0] = platform::MakeColour(10, 20, 30);
  source.images[0] = picture;
  std::vector<std::uint8_t> file = BuildOrFail(source);
  ArchiveImage image;
  ASSERT_TRUE(DecodeArchiveImage(file, GetU32(file, 12), image).Ok());
  EXPECT_EQ(image.dataSize, 8u);
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{4, 5, 6, 0, 0, 2, 3, 0}));
  // Palette entries are stored blue first, so red 10, green 20, blue 30 comes back reversed.
  EXPECT_EQ(image.palette[0], (PaletteEntry{30, 20, 10, 0}));
  // The second argument is a storage row, so row 1 is the top row, whose first pixel has index 0.
  EXPECT_TRUE(image.Rows().IsTransparent(0, 1));
  EXPECT_FALSE(image.Rows().IsTransparent(0, 0));
}

}  // namespace
