// Writes one well-formed input of each kind into the folder given, as seeds for
// the fuzz targets: archive/ (character, frame, button), bmp/ (8 and 24 bit), save/.
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/ArchiveWriter.h"
#include "data/BmpWriter.h"
#include "data/FileBytes.h"
#include "data/SaveRecord.h"

namespace {

// The pixels cycle through palette indexes 0, 1 and 2. A 5 by 3 picture gets 15 of them, the sixth
// with index 5 % 3 = 2.
IndexedImage Picture(int width, int height) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = platform::MakeColour(255, 255, 255);
  for (int i = 0; i < width * height; ++i) image.pixels.push_back(static_cast<std::uint8_t>(i % 3));
  return image;
}

bool WriteArchives(const std::filesystem::path& dir, std::string& error) {
  CharacterSource character;
  character.characterId = {'R', 'I', 'K', 'A'};
  character.images.assign(48, Picture(1, 1));
  // One picture differs in size from the other 47, so the images in this seed do not all share the
  // same dimensions.
  character.images[0] = Picture(5, 3);
  for (AnimationSource& a : character.animations) a = {0, 1, {0, 0}};
  character.formNames[0] = "rika";
  FrameSkinSource frame;
  frame.images.assign(38, Picture(3, 2));
  frame.colours[0] = platform::MakeColour(16, 32, 48);
  ButtonSkinSource button;
  button.images.assign(41, Picture(2, 2));
  // The chain stops at the first writer that fails, so a later one cannot overwrite its message in
  // error.
  return WriteCharacterArchive(character, (dir / "character.pm").string(), error) &&
         WriteFrameSkinArchive(frame, (dir / "frame.pm").string(), error) &&
         WriteButtonSkinArchive(button, (dir / "button.pm").string(), error);
}

bool WriteBmps(const std::filesystem::path& dir, std::string& error) {
  RgbImage rgb{3, 2, {}};
  rgb.pixels = {platform::MakeColour(255, 0, 255), 1, 2, 3, 4, 5};
  // Both pictures need row padding, since a BMP row is a multiple of four bytes: 5 one-byte pixels
  // are padded to 8 bytes, and 3 three-byte pixels, 9 bytes, to 12.
  return WriteBmp8(Picture(5, 3), (dir / "eight.bmp").string(), error) &&
         WriteBmp24(rgb, (dir / "rgb.bmp").string(), error);
}

bool WriteSave(const std::filesystem::path& dir, std::string& error) {
  SaveRecord record;
  record.characterId = {'R', 'I', 'K', 'A'};
  record.windowX = 100;
  record.stayOnTop = 1;
  return WriteBytesToFile((dir / "save.dat").string(), record.Encode(), error);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
    return 2;
  }
  std::filesystem::path root(argv[1]);
  // The writers below put their files into these folders. create_directories also makes a missing
  // root and accepts folders that are already there, so the program can run again on the same
  // folder.
  for (const char* sub : {"archive", "bmp", "save"})
    std::filesystem::create_directories(root / sub);
  std::string error;
  if (!WriteArchives(root / "archive", error) || !WriteBmps(root / "bmp", error) ||
      !WriteSave(root / "save", error)) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
