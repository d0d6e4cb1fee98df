/*
 * Unpacks one archive into a folder that can be packed again. The archive is decoded first; then a
 * character's texts, the pictures of any kind and finally the manifest are written. The Manifest
 * object collects file names and values along the way, so it can only be turned into text at the
 * end. Any failure stops the run with error set and leaves the files written so far.
 */
#include "ArchiveExtract.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DecodedArchive.h"
#include "Manifest.h"
#include "TextLines.h"
#include "data/ArchiveImage.h"
#include "platform/graphics/PngFile.h"

namespace {

// Back to the writer's form: top row first, one index a pixel, no padding.
IndexedImage ToIndexedImage(const ArchiveImage& image) {
  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  // Copies all 256 entries in place, so the pixel indices keep their meaning.
  for (int i = 0; i < 256; ++i) {
    const PaletteEntry& p = image.palette[i];
    out.palette[i] = platform::MakeColour(p.red, p.green, p.blue);
  }
  out.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  // The archive holds the bottom row first and each row takes Stride() bytes, so the walk goes
  // from the last stored row to the first and copies only width bytes of each.
  for (int row = image.height - 1; row >= 0; --row) {
    const std::uint8_t* at = image.pixels.data() + row * image.Stride();
    out.pixels.insert(out.pixels.end(), at, at + image.width);
  }
  return out;
}

int ExtractImages(const DecodedArchive& a, const std::filesystem::path& folder, Manifest& m,
                  std::string& error) {
  for (int i = 0; i < a.header.count; ++i) {
    ArchiveImage image;
    DecodeStatus status = DecodeArchiveImage(a.bytes, a.header.table[i], image, i);
    if (!status.Ok()) {
      error = "cannot extract: " + DescribeStatus(status);
      return 0;
    }
    char name[32];
    std::snprintf(name, sizeof name, "image_%03d.png", i);
    const std::string path = (folder / name).string();
    if (!platform::WriteIndexedPng(path, ToIndexedImage(image))) {
      error = "cannot write " + path;
      return 0;
    }
    // Stored without the folder and in table order, for example image_007.png for entry 7, so the
    // position in the list is the entry number.
    m.imageFiles.push_back(name);
  }
  return 1;
}

// Serves arrays of different field lengths. FieldText is instantiated only for kFormNameSize and
// kLineSize, so a field of another size would not link.
template <typename Lines>
int ExtractLines(const Lines& lines, const std::filesystem::path& file, std::string& error) {
  std::vector<std::string> utf8;
  for (const auto& line : lines) utf8.push_back(FieldText(line));
  return WriteTextLines(file.string(), utf8, error);
}

int ExtractCharacter(const DecodedArchive& a, const std::filesystem::path& folder, Manifest& m,
                     std::string& error) {
  const CharacterArchive& c = a.character;
  m.characterId = c.characterId;
  m.namesFile = "names.txt";
  m.speechFile = "speech.txt";
  m.lettersFile = "letters.txt";
  for (int id = 0; id < kAnimationCount; ++id) {
    const AnimationEntry& e = c.animations[id];
    m.animations[id] = {e.firstImage, e.imageCount, e.sequence};
  }
  return ExtractLines(c.formNames, folder / m.namesFile, error) &&
         ExtractLines(c.speechLines, folder / m.speechFile, error) &&
         ExtractLines(a.letterLines, folder / m.lettersFile, error);
}

}  // namespace

int ExtractArchive(const std::string& path, const std::string& folderName, std::string& error,
                   std::optional<ArchiveKind> kind) {
  DecodedArchive a;
  if (!ReadDecodedArchive(path, a, error, kind)) return 0;
  std::filesystem::path folder(folderName);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create " + folderName;
    return 0;
  }
  Manifest m;
  m.kind = a.kind;
  // Decoding fills these only for a frame skin; the other kinds pass on the defaults.
  m.colours = a.frame.skinColours;
  if (a.kind == ArchiveKind::Character && !ExtractCharacter(a, folder, m, error)) return 0;
  if (!ExtractImages(a, folder, m, error)) return 0;
  std::ofstream manifest(folder / "manifest.txt");
  manifest << ManifestText(m);
  // Closing flushes the buffer, so a write that fails late still shows in the test below.
  manifest.close();
  if (!manifest) {
    error = "cannot write " + (folder / "manifest.txt").string();
    return 0;
  }
  return 1;
}
