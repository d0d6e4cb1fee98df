// Pictures turned into platform bitmaps: colour, mask, extents and ownership.
#include "LoaderFixture.h"
#include "data/ArchiveWriter.h"
#include "data/BmpWriter.h"
#include "data/LoadedData.h"
#include "platform/graphics/Bitmaps.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Colour kWhite = platform::MakeColour(255, 255, 255);
constexpr platform::Colour kBlack = 0;

// The fallback is larger than any 24-bit colour used in these tests, so a missing bitmap fails the
// comparison instead of looking black or white.
platform::Colour PixelOf(platform::BitmapHandle bitmap, int x, int y) {
  platform::Surface* surface = platform::BitmapSurface(bitmap);
  return surface != nullptr ? surface->PixelAt(x, y) : 0x12345678u;
}

// A frame skin whose entry 0 is `picture`; returns the picture's offset.
std::vector<std::uint8_t> ArchiveHolding(const IndexedImage& picture, std::uint32_t& offset) {
  // Wraps the picture in a complete frame skin, because the loader takes a picture by its offset
  // in an archive. The offset is the first table entry, at byte 12, and is handed back through the
  // parameter.
  FrameSkinSource source = SmallFrameSkin();
  source.images[0] = picture;
  std::vector<std::uint8_t> bytes = BuildOrFail(source);
  offset = GetU32(bytes, 12);
  return bytes;
}

// Frees the sprite after each test, also when an ASSERT ends the test early. This relies on
// FreeSprite accepting a sprite that was never loaded or is already empty.
class BitmapLoaderTest : public LoaderTest {
 protected:
  ~BitmapLoaderTest() override { BitmapLoader::FreeSprite(&sprite); }
  BitmapLoader loader;
  Sprite sprite;
};

// Indices 0 and 2 are both white, so the colours cannot tell them apart: only index 0 may be
// transparent. In the mask white marks a transparent pixel and black an opaque one, and the top
// row 0, 2, 3 gives white, black, black. The colour bitmap keeps the palette's white even under a
// transparent pixel.
TEST_F(BitmapLoaderTest, IndexZeroIsTransparentWhateverItsColour) {
  IndexedImage picture;
  picture.width = 3;
  picture.height = 2;
  picture.palette[0] = kWhite;
  picture.palette[2] = kWhite;
  picture.palette[3] = platform::MakeColour(1, 2, 3);
  picture.pixels = {0, 2, 3,  // top row
                    3, 0, 2};
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> bytes = ArchiveHolding(picture, offset);
  loader.LoadArchiveImage(0, sprite, bytes, offset, ImageParts::WithMask);
  EXPECT_EQ(sprite.width, 3);
  EXPECT_EQ(sprite.height, 2);
  EXPECT_EQ(PixelOf(sprite.colour, 0, 0), kWhite);
  EXPECT_EQ(PixelOf(sprite.colour, 1, 0), kWhite);
  EXPECT_EQ(PixelOf(sprite.colour, 0, 1), platform::MakeColour(1, 2, 3));
  const platform::Colour expectedMask[2][3] = {{kWhite, kBlack, kBlack}, {kBlack, kWhite, kBlack}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelOf(sprite.mask, x, y), expectedMask[y][x]);
  }
  EXPECT_EQ(sprite.extents, nullptr);
}

// A 24-bit file has no palette index to mark transparency, so the colour itself decides. Green 1
// instead of 0 is enough to make the second pixel opaque, and it keeps its exact colour.
TEST_F(BitmapLoaderTest, OnlyExactMagentaIsTransparentIn24BitFiles) {
  RgbImage picture;
  picture.width = 3;
  picture.height = 1;
  picture.pixels = {platform::MakeColour(255, 0, 255), platform::MakeColour(255, 1, 255),
                    platform::MakeColour(0, 0, 0)};
  std::string error;
  ASSERT_TRUE(WriteBmp24(picture, "Back.bmp", error)) << error;
  ASSERT_TRUE(loader.LoadBmpFile(0, sprite, "Back.bmp", ImageParts::WithMask));
  EXPECT_EQ(PixelOf(sprite.mask, 0, 0), kWhite);
  EXPECT_EQ(PixelOf(sprite.mask, 1, 0), kBlack);
  EXPECT_EQ(PixelOf(sprite.mask, 2, 0), kBlack);
  EXPECT_EQ(PixelOf(sprite.colour, 1, 0), platform::MakeColour(255, 1, 255));
}

// The extents hold one entry for each row, counted from the bottom, and then one for each column.
// With two rows, column x is at 2 + x. Column 5 is opaque in storage row 1 alone, giving {1, 1}.
// Column 6 has no opaque pixel and gives {0, 0}, the same value as a column with one opaque pixel
// in row 0.
TEST_F(BitmapLoaderTest, ExtentsFollowTheOpaquePixelsOfWidth30) {
  // Top row (storage row 1): x = 5 alone; bottom row (storage row 0): x = 29 alone.
  IndexedImage picture = PatternImage(
      {std::string(5, '.') + '#' + std::string(24, '.'), std::string(29, '.') + '#'}, kWhite);
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> bytes = ArchiveHolding(picture, offset);
  loader.LoadArchiveImage(0, sprite, bytes, offset, ImageParts::WithMaskAndExtents);
  ASSERT_NE(sprite.extents, nullptr);
  EXPECT_EQ(sprite.extents[0], (EdgeExtent{29, 29}));
  EXPECT_EQ(sprite.extents[1], (EdgeExtent{5, 5}));
  EXPECT_EQ(sprite.extents[2 + 5], (EdgeExtent{1, 1}));
  EXPECT_EQ(sprite.extents[2 + 6], (EdgeExtent{0, 0}));
  // PixelOf counts rows from the top, so y = 1 is the bottom row, which the extents call row 0.
  EXPECT_EQ(PixelOf(sprite.mask, 29, 1), kBlack);
  EXPECT_EQ(PixelOf(sprite.mask, 28, 1), kWhite);
}

// Loading into a sprite in use must free what it held. Two bitmaps remain, the colour and the mask
// of the second picture, and the extents of the first are gone because the second load did not ask
// for them.
TEST_F(BitmapLoaderTest, SecondLoadLeavesOnlyItsOwnBitmaps) {
  std::uint32_t first = 0;
  std::uint32_t second = 0;
  std::vector<std::uint8_t> a = ArchiveHolding(SolidImage(4, 4), first);
  std::vector<std::uint8_t> b = ArchiveHolding(SolidImage(6, 5), second);
  std::size_t before = platform::LiveBitmapCount();
  loader.LoadArchiveImage(0, sprite, a, first, ImageParts::WithMaskAndExtents);
  loader.LoadArchiveImage(0, sprite, b, second, ImageParts::WithMask);
  EXPECT_EQ(platform::LiveBitmapCount(), before + 2);
  EXPECT_EQ(sprite.width, 6);
  EXPECT_EQ(sprite.height, 5);
  EXPECT_EQ(sprite.extents, nullptr);
  BitmapLoader::FreeSprite(&sprite);
  EXPECT_EQ(platform::LiveBitmapCount(), before);
}

// Both an empty sprite and a null pointer are accepted, which lets callers and the fixture free
// without checking first.
TEST_F(BitmapLoaderTest, FreeingAnEmptyRecordDeletesNothing) {
  std::size_t before = platform::LiveBitmapCount();
  BitmapLoader::FreeSprite(&sprite);
  BitmapLoader::FreeSprite(nullptr);
  EXPECT_EQ(platform::LiveBitmapCount(), before);
  EXPECT_EQ(sprite.colour, 0u);
  EXPECT_EQ(sprite.width, 0);
}

// The sprite holds a good picture first, so the test shows that a failed load also removes the old
// one: the count falls by two, for its colour and mask, and nothing new appears.
TEST_F(BitmapLoaderTest, BrokenArchiveImageLeavesTheSpriteEmpty) {
  std::uint32_t offset = 0;
  std::vector<std::uint8_t> bytes = ArchiveHolding(SolidImage(4, 4), offset);
  loader.LoadArchiveImage(0, sprite, bytes, offset, ImageParts::WithMask);
  std::size_t before = platform::LiveBitmapCount();
  // The picture's data size is stored 4 bytes into its header. One GiB is far beyond this small
  // file, so the size has to be checked against the bytes that are there.
  PutU32(bytes, offset + 4, 1u << 30);  // dataSize past the end of the file
  loader.LoadArchiveImage(0, sprite, bytes, offset, ImageParts::WithMaskAndExtents);
  EXPECT_EQ(sprite.colour, 0u);
  EXPECT_EQ(sprite.width, 0);
  EXPECT_EQ(platform::LiveBitmapCount(), before - 2);
  // Here the offset itself lies outside the file, so not even the picture's header can be read.
  loader.LoadArchiveImage(0, sprite, bytes, 1u << 31, ImageParts::WithMaskAndExtents);
  EXPECT_EQ(sprite.colour, 0u);
}

// The same picture format read through an open stream instead of from memory. The caller opens and
// closes the stream, and it stays usable for a second load.
TEST_F(BitmapLoaderTest, ImageReadFromAnOpenArchiveStream) {
  std::uint32_t offset = 0;
  WriteBytesOrFail("Frame.pm", ArchiveHolding(SolidImage(7, 3), offset));
  std::FILE* file = std::fopen("Frame.pm", "rbe");
  ASSERT_NE(file, nullptr);
  loader.LoadArchiveImage(0, sprite, file, offset, ImageParts::ColourOnly);
  // Pixel (6, 2) is the last one of a 7 by 3 picture, so reading it shows that the whole picture
  // arrived.
  EXPECT_EQ(sprite.width, 7);
  EXPECT_EQ(PixelOf(sprite.colour, 6, 2), kWhite);
  // 1u << 31 does not fit a signed 32-bit number. Seeking there must end in an empty sprite and
  // not in a picture from some other place.
  loader.LoadArchiveImage(0, sprite, file, 1u << 31, ImageParts::ColourOnly);
  EXPECT_EQ(sprite.colour, 0u);
  std::fclose(file);
}

// First there is no file, then one of five bytes that begins like a BMP but ends inside its
// header. Both return false and show no box.
TEST_F(BitmapLoaderTest, MissingOrUnusableBmpLoadsNothing) {
  EXPECT_FALSE(loader.LoadBmpFile(0, sprite, "Back.bmp", ImageParts::ColourOnly));
  WriteBytesOrFail("Back.bmp", {'B', 'M', 1, 2, 3});
  EXPECT_FALSE(loader.LoadBmpFile(0, sprite, "Back.bmp", ImageParts::ColourOnly));
  EXPECT_EQ(sprite.colour, 0u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BitmapLoaderTest, PetAreaBackgroundIsCutTo112) {
  struct Case {
    int width, height, shownWidth, shownHeight;
  };
  // Each side is cut to 112 on its own and never enlarged: 150 by 150 becomes 112 by 112, while
  // 100 by 80 stays as it is.
  for (Case c : {Case{150, 150, 112, 112}, Case{100, 80, 100, 80}}) {
    std::string error;
    ASSERT_TRUE(WriteBmp8(SolidImage(c.width, c.height), "Back.bmp", error)) << error;
    ASSERT_TRUE(LoadPetAreaBackground(*loaded, game->mainWindow));
    EXPECT_EQ(loaded->petAreaBackground.width, c.shownWidth);
    EXPECT_EQ(loaded->petAreaBackground.height, c.shownHeight);
    EXPECT_EQ(loaded->petAreaBackground.mask, 0u);
    ReleaseFrameSkin(*loaded);
  }
  // A background is optional: without the file the load returns false, and the player sees no
  // warning.
  std::filesystem::remove("Back.bmp");
  EXPECT_FALSE(LoadPetAreaBackground(*loaded, game->mainWindow));
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
