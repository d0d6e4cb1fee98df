/*
 * Builds an archive from a manifest: the kind read from it picks one of three functions, each of
 * which fills a source structure and hands it to the matching archive writer. All three load
 * pictures the same way, and a character also has three text files converted from UTF-8 to
 * Shift-JIS. The writer is called only after every input has loaded, so a bad picture or text
 * stops the run before the output is touched. Errors gain the entry number on their way up.
 */
#include "ArchivePack.h"

#include <algorithm>
#include <filesystem>

#include "Manifest.h"
#include "Quantiser.h"
#include "TextLines.h"
#include "data/ArchiveWriter.h"
#include "platform/graphics/PngFile.h"
#include "platform/text/ShiftJis.h"

namespace {

// Red, green, blue, alpha bytes a pixel, the alpha from each pixel's top byte.
std::vector<std::uint8_t> RgbaBytes(const platform::Surface& surface) {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() * 4);
  for (int y = 0; y < surface.Height(); ++y) {
    // Data() points to 32-bit pixels, so the stride counts pixels here, not bytes, and may differ
    // from the width.
    const std::uint32_t* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
    for (int x = 0; x < surface.Width(); ++x) {
      const platform::Colour c = platform::PixelToColour(row[x]);
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(platform::RedOf(c)),
                               static_cast<std::uint8_t>(platform::GreenOf(c)),
                               static_cast<std::uint8_t>(platform::BlueOf(c)),
                               static_cast<std::uint8_t>(row[x] >> 24)});
    }
  }
  return rgba;
}

// Palette files keep their indices; any other picture is quantised.
int LoadImage(const std::string& path, IndexedImage& image, std::string& error) {
  // The indexed reader has to be tried first: going through RGBA would quantise the picture and
  // could renumber the indices of an extracted file.
  if (platform::ReadIndexedPng(path, &image)) return 1;
  platform::Surface picture;
  if (platform::ReadPngWithAlpha(path, &picture)) {
    image = QuantiseRgba(picture.Width(), picture.Height(), RgbaBytes(picture));
    return 1;
  }
  error = std::filesystem::is_regular_file(path) ? path + ": not a readable PNG file"
                                                 : "cannot open " + path;
  return 0;
}

int LoadImages(const Manifest& m, std::vector<IndexedImage>& images, std::string& error) {
  // Sized up front and filled in place, so picture i always matches line i of the manifest's image
  // list.
  images.resize(m.imageFiles.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!LoadImage(m.imageFiles[i], images[i], error)) {
      error = "image " + std::to_string(i) + ": " + error;
      return 0;
    }
  }
  return 1;
}

// A character without a Shift-JIS form would silently turn into "?".
bool ConvertsExactly(const std::string& utf8, const std::string& sjis) {
  // Question marks already in the text count on both sides, so only a replaced character upsets
  // the balance: "a?" gives 1 and 1, but with one lost character 1 and 2. Counting bytes works
  // because neither encoding uses the byte of "?" inside a longer character.
  return std::count(utf8.begin(), utf8.end(), '?') == std::count(sjis.begin(), sjis.end(), '?');
}

template <std::size_t N>
int LoadTexts(const std::string& path, const char* what, std::array<std::string, N>& texts,
              std::string& error) {
  if (path.empty()) return 1;  // every text of this kind stays empty
  std::vector<std::string> lines;
  if (!ReadTextLines(path, lines, error)) return 0;
  // N comes from the array passed in, so the limit follows the archive's format. Fewer lines are
  // fine and leave the remaining texts empty.
  if (lines.size() > N) {
    error = path + ": " + std::to_string(lines.size()) + " lines, at most " + std::to_string(N);
    return 0;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    texts[i] = platform::ToShiftJis(lines[i]);
    if (!ConvertsExactly(lines[i], texts[i])) {
      error = std::string(what) + " " + std::to_string(i) + " (" + path + " line " +
              std::to_string(i + 1) + "): a character has no Shift-JIS form";
      return 0;
    }
  }
  return 1;
}

int PackCharacter(const Manifest& m, const std::string& out, std::string& error) {
  CharacterSource source;
  source.characterId = m.characterId;
  source.animations = m.animations;
  // The chain stops at the first failure, so error describes that one input.
  if (!LoadTexts(m.namesFile, "form name", source.formNames, error) ||
      !LoadTexts(m.speechFile, "speech line", source.speechLines, error) ||
      !LoadTexts(m.lettersFile, "letter line", source.letterLines, error) ||
      !LoadImages(m, source.images, error)) {
    return 0;
  }
  return WriteCharacterArchive(source, out, error);
}

int PackFrameSkin(const Manifest& m, const std::string& out, std::string& error) {
  FrameSkinSource source;
  source.colours = m.colours;
  // The && yields a bool, which becomes the 1 or 0 that PackArchive returns.
  return LoadImages(m, source.images, error) && WriteFrameSkinArchive(source, out, error);
}

int PackButtonSkin(const Manifest& m, const std::string& out, std::string& error) {
  ButtonSkinSource source;
  return LoadImages(m, source.images, error) && WriteButtonSkinArchive(source, out, error);
}

}  // namespace

int PackArchive(const std::string& manifestPath, const std::string& outPath, std::string& error) {
  Manifest m;
  if (!ReadManifest(manifestPath, m, error)) return 0;
  switch (m.kind) {
    case ArchiveKind::Character:
      return PackCharacter(m, outPath, error);
    case ArchiveKind::FrameSkin:
      return PackFrameSkin(m, outPath, error);
    case ArchiveKind::ButtonSkin:
      return PackButtonSkin(m, outPath, error);
  }
  // Reached only if kind holds none of the three listed values.
  return 0;
}
