/*
 * Checks pmtool end to end by writing archives from made-up sources, extracting them, packing the
 * result and comparing bytes, pictures and texts. The fixture gives each test an empty folder of
 * its own, and Path places file names inside it. Picture and Character build predictable sources,
 * so expected pixels can be computed again instead of stored. Two tests start the built binary
 * through the shell to check exit statuses and printed text, while the others call the library
 * functions directly. The PNG helpers write true-colour and small-palette files for packing from
 * hand-written manifests.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ArchiveExtract.h"
#include "ArchiveInfo.h"
#include "ArchivePack.h"
#include "Quantiser.h"
#include "data/ArchiveWriter.h"
#include "data/FileBytes.h"
#include "platform/graphics/PngFile.h"
#include "platform/text/ShiftJis.h"

namespace fs = std::filesystem;

namespace {

class Pmtool : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run at the same time out of each other's folders.
  // Removing the folder first clears what a crashed run with the same id may have left.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("pmtool_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // A failed read is recorded without stopping the test, because ASSERT macros cannot be used in a
  // function that returns a value.
  std::vector<std::uint8_t> Bytes(const std::string& name) const {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(ReadFileBytes(Path(name), bytes, error)) << error;
    return bytes;
  }
  void WriteText(const std::string& name, const std::string& text) const {
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before a later read.
    std::ofstream(Path(name)) << text;
  }

  fs::path folder_;
};

// A picture whose every pixel and palette entry differs, width not a multiple of 4.
IndexedImage Picture(int seed, int width = 3, int height = 2) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  // The seed is the green part of all 256 entries, so pictures with different seeds also have
  // different palettes.
  for (int i = 0; i < 256; ++i) image.palette[i] = platform::MakeColour(i, seed, 255 - i);
  for (int i = 0; i < width * height; ++i)
    image.pixels.push_back(static_cast<std::uint8_t>(seed + i));
  return image;
}

// A character with two images a form and texts at both ends of the speech lines, so a shifted or
// shortened field shows up in the round trip.
CharacterSource Character() {
  CharacterSource c;
  c.characterId = {'R', 'I', 'K', 0x81};
  // 24 forms of 2 images plus 24 collection pictures make 72. Sizes cycle through widths 1 to 5
  // and heights 1 to 3, which exercises rows of odd length. Image 7, for example, is 1 + 7 % 5 = 3
  // wide and 1 + 7 % 3 = 2 high.
  for (int i = 0; i < 24 * 2 + 24; ++i) c.images.push_back(Picture(i, 1 + i % 5, 1 + i % 3));
  for (int i = 0; i < kFormNameCount; ++i)
    c.formNames[i] = platform::ToShiftJis("リカ" + std::to_string(i));
  for (AnimationSource& a : c.animations) a = {0, 2, {0, 1, 1}};
  // Differs from the other animations, so the info test can recognise it by its values.
  c.animations[9] = {1, 1, {0}};
  // The doubled backslash yields a backslash and an n, two ordinary characters, so the entry still
  // takes one line in the text file.
  c.speechLines[0] = platform::ToShiftJis("こんにちは\\nよろしくね");
  c.speechLines[314] = platform::ToShiftJis("おわり");
  c.letterLines[191] = platform::ToShiftJis("さようなら");
  return c;
}

// Equal bytes after the round trip show that nothing the archive holds is lost or reordered. The
// checks after that look at the extracted files themselves, since an error made in extract and
// undone in pack would leave the archives equal.
TEST_F(Pmtool, CharacterRoundTripsThroughExtractAndPack) {
  std::string error;
  ASSERT_TRUE(WriteCharacterArchive(Character(), Path("Rika.pm"), error)) << error;
  ASSERT_EQ(ExtractArchive(Path("Rika.pm"), Path("out"), error), 1) << error;
  ASSERT_EQ(PackArchive(Path("out/manifest.txt"), Path("Again.pm"), error), 1) << error;
  EXPECT_EQ(Bytes("Again.pm"), Bytes("Rika.pm"));

  std::ifstream speech(Path("out/speech.txt"));
  std::string first;
  std::getline(speech, first);
  EXPECT_EQ(first, "こんにちは\\nよろしくね");

  IndexedImage png;  // read only from a palette file
  ASSERT_EQ(platform::ReadIndexedPng(Path("out/image_007.png"), &png), 1);
  // The size must match what Character gave image 7. The palette does not depend on the size, so
  // the next check can use the default one.
  EXPECT_EQ(png.pixels, Picture(7, 3, 2).pixels);
  EXPECT_EQ(png.palette, Picture(7).palette);
}

TEST_F(Pmtool, SkinsRoundTrip) {
  FrameSkinSource frame;
  // 38 and 41 are the smallest image counts the two skin kinds accept.
  for (int i = 0; i < 38; ++i) frame.images.push_back(Picture(i));
  frame.colours[3] = platform::MakeColour(16, 32, 48);
  ButtonSkinSource button;
  // 16 x 16 pixels use each of the 256 indices once. The values wrap in the byte: seed 100 gives
  // 100 to 255, then 0 to 99.
  for (int i = 0; i < 41; ++i) button.images.push_back(Picture(100 + i, 16, 16));
  std::string error;
  ASSERT_TRUE(WriteFrameSkinArchive(frame, Path("Frame.pm"), error)) << error;
  ASSERT_TRUE(WriteButtonSkinArchive(button, Path("Button.pm"), error)) << error;
  for (const char* name : {"Frame.pm", "Button.pm"}) {
    // The name is appended to the path as a string, giving folders such as xFrame.pm beside the
    // archive, not inside it.
    ASSERT_EQ(ExtractArchive(Path(name), Path("x") + name, error), 1) << error;
    ASSERT_EQ(PackArchive(Path("x") + name + "/manifest.txt", Path("y") + name, error), 1) << error;
    EXPECT_EQ(Bytes(std::string("y") + name), Bytes(name)) << name;
  }
}

// A character may carry any id, the skins' kind words included: the table's
// shape still tells it from a skin, so extract and pack keep it a character.
TEST_F(Pmtool, CharacterWithASkinsIdStaysACharacter) {
  for (const char* id : {"PFRM", "PBTN"}) {
    SCOPED_TRACE(id);
    CharacterSource source = Character();
    // Copies four characters and leaves out the terminating zero, which would not fit in the id.
    std::copy_n(id, 4, source.characterId.begin());
    std::string error;
    ASSERT_TRUE(WriteCharacterArchive(source, Path("Odd.pm"), error)) << error;
    std::ostringstream info;
    ASSERT_EQ(PrintArchiveInfo(Path("Odd.pm"), info, error), 1) << error;
    EXPECT_NE(info.str().find("kind: character\n"), std::string::npos);
    // The last letter line can be printed correctly only if the text fields were located as a
    // character's, which the kind line alone would not prove.
    EXPECT_NE(info.str().find("  191: さようなら\n"), std::string::npos);
    ASSERT_EQ(ExtractArchive(Path("Odd.pm"), Path("out"), error), 1) << error;
    std::stringstream manifest;
    manifest << std::ifstream(Path("out/manifest.txt")).rdbuf();
    EXPECT_NE(manifest.str().find("kind character\n"), std::string::npos);
    ASSERT_EQ(PackArchive(Path("out/manifest.txt"), Path("Again.pm"), error), 1) << error;
    EXPECT_EQ(Bytes("Again.pm"), Bytes("Odd.pm"));
    // The next id extracts into the same folder and must not find files from this pass.
    fs::remove_all(Path("out"));
  }
}

TEST_F(Pmtool, KindCanBeForcedOnTheCommandLine) {
  CharacterSource source = Character();
  std::copy_n("PFRM", 4, source.characterId.begin());
  std::string error;
  ASSERT_TRUE(WriteCharacterArchive(source, Path("Odd.pm"), error)) << error;
  // Runs the real binary and returns its exit status with stdout and stderr merged, so error
  // messages can be searched too. The status from system is in wait format, and WEXITSTATUS takes
  // the exit code out of it.
  auto run = [&](const std::string& arguments) {
    const std::string command =
        std::string(PMTOOL_BINARY) + " " + arguments + " > " + Path("out.txt") + " 2>&1";
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(Path("out.txt")).rdbuf();
    return std::make_pair(WEXITSTATUS(status), text.str());
  };
  auto [status, text] = run("info --kind character " + Path("Odd.pm"));
  EXPECT_EQ(status, 0);
  EXPECT_NE(text.find("kind: character\n"), std::string::npos) << text;
  // Read as a frame skin its texts become colours and pictures.
  std::tie(status, text) = run("info --kind frame " + Path("Odd.pm"));
  EXPECT_EQ(status, 0) << text;
  EXPECT_NE(text.find("kind: frame\n"), std::string::npos) << text;
  // A button skin needs the kind word PBTN.
  std::tie(status, text) = run("extract --kind button " + Path("Odd.pm") + " " + Path("x"));
  EXPECT_EQ(status, 1);
  EXPECT_NE(text.find("is damaged"), std::string::npos) << text;
  // An unknown word is refused while the command line is read, before the archive is opened.
  std::tie(status, text) = run("info --kind sprite " + Path("Odd.pm"));
  EXPECT_EQ(status, 1);
  EXPECT_NE(text.find("unknown kind sprite"), std::string::npos) << text;
}

TEST_F(Pmtool, TheToolPrintsInfoInUtf8) {
  std::string error;
  ASSERT_TRUE(WriteCharacterArchive(Character(), Path("Rika.pm"), error)) << error;
  std::string command =
      std::string(PMTOOL_BINARY) + " info " + Path("Rika.pm") + " > " + Path("info.txt");
  // Zero means that the shell ran and the tool reported success. Only stdout goes to the file, so
  // the texts below must have been printed there.
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::stringstream info;
  info << std::ifstream(Path("info.txt")).rdbuf();
  EXPECT_NE(info.str().find("kind: character"), std::string::npos);
  // Index 24 is the last of the 25 form names, counted from 0.
  EXPECT_NE(info.str().find("  24: リカ24\n"), std::string::npos);
  EXPECT_NE(info.str().find("  9: firstImage 1, imageCount 1, sequenceLength 1, sequence 0\n"),
            std::string::npos);
  EXPECT_NE(info.str().find("  191: さようなら\n"), std::string::npos);
  EXPECT_NE(info.str().find("  7: offset "), std::string::npos);
}

TEST_F(Pmtool, DamagedArchivesAreNamedByTheirFault) {
  std::string error;
  ASSERT_TRUE(WriteCharacterArchive(Character(), Path("Rika.pm"), error)) << error;
  std::vector<std::uint8_t> bytes = Bytes("Rika.pm");
  // The image table starts at byte 12 with four bytes an entry, so entry 5 begins at 12 + 4 * 5 =
  // 32. Setting its first and last byte to 0xFF makes the offset huge in either byte order, far
  // past the end of this small file.
  bytes[12 + 4 * 5] = 0xFF;
  bytes[12 + 4 * 5 + 3] = 0xFF;
  ASSERT_TRUE(WriteBytesToFile(Path("Bad.pm"), bytes, error));
  std::ostringstream out;
  EXPECT_EQ(PrintArchiveInfo(Path("Bad.pm"), out, error), 0);
  // The whole message is compared, so the file name and the entry number are part of what callers
  // may rely on.
  EXPECT_EQ(error,
            Path("Bad.pm") + " is damaged: table entry 5: image offset past the end of the file");
}

// Each case spoils one extracted file and expects pack to fail with an exact message and to leave
// no archive behind.
TEST_F(Pmtool, PackRefusesWhatDoesNotFitNamingTheEntry) {
  std::string error;
  ASSERT_TRUE(WriteCharacterArchive(Character(), Path("Rika.pm"), error)) << error;
  ASSERT_EQ(ExtractArchive(Path("Rika.pm"), Path("out"), error), 1) << error;
  struct Case {
    const char* file;
    bool append;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"out/speech.txt", false, "a\nb\nこの行は長すぎてフィールドに入りません\n",
       "speech line 2: 38 bytes, at most 31 fit"},
      {"out/names.txt", false, "ok\n\xF0\x9F\x98\x80\n",
       "form name 1 (" + Path("out/names.txt") + " line 2): a character has no Shift-JIS form"},
      {"out/letters.txt", false, std::string(193, '\n'),
       Path("out/letters.txt") + ": 193 lines, at most 192"},
      {"out/manifest.txt", true, "animation 3 0 9 0,1\n", "animation 3: imageCount is not 1 to 4"},
      {"out/manifest.txt", false, "kind frame\ncolour 8 1 2 3\n",
       Path("out/manifest.txt") + ":2: cannot read \"colour 8 1 2 3\""},
  };
  for (const Case& c : cases) {
    fs::remove_all(folder_ / "out");
    // A fresh extraction before each case undoes the previous damage, so the message can come only
    // from the file changed now.
    ASSERT_EQ(ExtractArchive(Path("Rika.pm"), Path("out"), error), 1) << error;
    // Appending keeps the valid manifest and adds one bad statement; truncating replaces the
    // file's whole content.
    std::ofstream(Path(c.file), c.append ? std::ios::app : std::ios::trunc) << c.text;
    EXPECT_EQ(PackArchive(Path("out/manifest.txt"), Path("New.pm"), error), 0) << c.file;
    EXPECT_EQ(error, c.message);
    // A refused pack must not leave a partial output file.
    EXPECT_FALSE(fs::exists(Path("New.pm")));
  }
}

void WriteRgbaPng(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& rgba) {
  // The simplified libpng interface needs the structure zeroed and its version set before use.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  // The first 0 keeps the 8-bit samples unconverted, and the second lets libpng work out the row
  // length from the width. A failed ASSERT here leaves only this helper, and the calling test runs
  // on.
  ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr), 0);
}

TEST_F(Pmtool, TrueColourPicturesAreQuantisedWithIndexZeroForTransparency) {
  std::vector<std::uint8_t> rgba;
  // Red follows the column and green the row, so all 4096 pixels differ in colour. Pixel 0 alone
  // is transparent, which leaves 4095 opaque colours, far more than 255, and forces the median
  // cut.
  for (int i = 0; i < 64 * 64; ++i) {
    std::uint8_t alpha = i == 0 ? 0 : 255;
    rgba.insert(rgba.end(), {std::uint8_t(i % 64 * 4), std::uint8_t(i / 64 * 4), 7, alpha});
  }
  WriteRgbaPng(Path("many.png"), 64, 64, rgba);
  // Two equal opaque pixels, one with alpha 100 and one of another colour: few enough colours to
  // be kept exactly.
  std::vector<std::uint8_t> few = {10, 20, 30, 255, 10,  20, 30,  255,
                                   1,  2,  3,  100, 255, 0,  255, 255};
  WriteRgbaPng(Path("few.png"), 2, 2, few);
  std::string manifest = "kind button\n";
  // Even entries use the small picture and odd ones the large, so image_000 and image_001 below
  // cover both ways of reducing colours.
  for (int i = 0; i < 41; ++i) manifest += i % 2 ? "image many.png\n" : "image few.png\n";
  WriteText("manifest.txt", manifest);
  std::string error;
  ASSERT_EQ(PackArchive(Path("manifest.txt"), Path("Button.pm"), error), 1) << error;
  ASSERT_EQ(ExtractArchive(Path("Button.pm"), Path("out"), error), 1) << error;

  IndexedImage small;
  ASSERT_EQ(platform::ReadIndexedPng(Path("out/image_000.png"), &small), 1);
  EXPECT_EQ(small.pixels[0], small.pixels[1]);
  // An opaque pixel must not land on index 0, or it would turn transparent.
  EXPECT_NE(small.pixels[0], 0);
  EXPECT_EQ(small.pixels[2], 0);  // alpha 100 is transparent
  EXPECT_EQ(small.palette[small.pixels[0]], platform::MakeColour(10, 20, 30));
  EXPECT_EQ(small.palette[small.pixels[3]], platform::MakeColour(255, 0, 255));

  IndexedImage large;
  ASSERT_EQ(platform::ReadIndexedPng(Path("out/image_001.png"), &large), 1);
  EXPECT_EQ(large.pixels[0], 0);
  // Pixel 0 is the only transparent one, so no opaque pixel may have been given index 0.
  EXPECT_EQ(std::count(large.pixels.begin(), large.pixels.end(), 0), 1);
  std::vector<bool> used(256);
  for (std::uint8_t index : large.pixels) used[index] = true;
  EXPECT_EQ(std::count(used.begin(), used.end(), true), 256);  // 255 colours and index 0
}

}  // namespace

namespace {

// A 3-colour palette PNG, which libpng stores with fewer than 8 bits a pixel.
void WriteSmallPalettePng(const std::string& path, const std::vector<std::uint8_t>& indices) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 5;
  image.height = 2;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  // Three entries need only two bits an index, so a reader must unpack the pixels to get one byte
  // each.
  image.colormap_entries = 3;
  const std::uint8_t colours[9] = {9, 9, 9, 200, 10, 20, 30, 40, 50};
  ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, colours), 0);
}

// Starts from hand-written text and packed-palette PNGs, not from a written archive, and leaves
// out the letters file and most text lines to show that missing ones are filled with empty lines.
TEST_F(Pmtool, PackThenExtractGivesBackPicturesAndTexts) {
  const std::vector<std::uint8_t> indices = {0, 1, 2, 1, 0, 2, 2, 1, 1, 0};
  WriteSmallPalettePng(Path("p.png"), indices);
  WriteText("names.txt", "リカ\nミニリカ\n");
  WriteText("speech.txt", "おはよう\\nございます\n\n３行目\n");
  std::string manifest = "kind character\nid RIKA\nnames names.txt\nspeech speech.txt\n";
  // Each of the animations is declared, with first image 0, one image and the one-step sequence 0.
  for (int a = 0; a < kAnimationCount; ++a)
    manifest += "animation " + std::to_string(a) + " 0 1 0\n";
  // 48 is the smallest count for a character: 24 forms of one image each and 24 collection
  // pictures.
  for (int i = 0; i < 48; ++i) manifest += "image p.png\n";
  WriteText("manifest.txt", manifest);
  std::string error;
  ASSERT_EQ(PackArchive(Path("manifest.txt"), Path("Rika.pm"), error), 1) << error;
  ASSERT_EQ(ExtractArchive(Path("Rika.pm"), Path("out"), error), 1) << error;

  IndexedImage png;
  ASSERT_EQ(platform::ReadIndexedPng(Path("out/image_047.png"), &png), 1);
  // The indices must come back unchanged, which shows that an indexed picture is neither
  // renumbered nor quantised again.
  EXPECT_EQ(png.pixels, indices);
  EXPECT_EQ(png.palette[1], platform::MakeColour(200, 10, 20));
  EXPECT_EQ(png.palette[2], platform::MakeColour(30, 40, 50));
  std::stringstream speech, names;
  speech << std::ifstream(Path("out/speech.txt")).rdbuf();
  names << std::ifstream(Path("out/names.txt")).rdbuf();
  // Extract writes all 315 speech lines: the three given, the second of them empty, and 312 empty
  // ones. The names likewise come to 2 + 23 = 25.
  EXPECT_EQ(speech.str(), "おはよう\\nございます\n\n３行目\n" + std::string(312, '\n'));
  EXPECT_EQ(names.str(), "リカ\nミニリカ\n" + std::string(23, '\n'));
}

}  // namespace
