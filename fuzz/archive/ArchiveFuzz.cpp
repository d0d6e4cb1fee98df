// Any bytes through the three archive decoders, then every image a decoder
// accepted through the image decoder and the mask and extents walkers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/ArchiveImage.h"
#include "data/ButtonSkinArchive.h"
#include "data/CharacterArchive.h"
#include "data/EdgeExtents.h"
#include "data/FrameSkinArchive.h"
#include "data/MaskBits.h"

namespace {

// Checked: the decoder vouched for every used entry, so each must decode. The
// skin decoders leave the pictures unchecked: one that cannot be read is skipped.
enum class Entries { Checked, Unchecked };

void WalkImages(std::span<const std::uint8_t> file, const std::vector<std::uint32_t>& offsets,
                std::size_t used, Entries entries) {
  for (std::size_t i = 0; i < used && i < offsets.size(); ++i) {
    ArchiveImage image;
    if (!DecodeArchiveImage(file, offsets[i], image).Ok()) {
      if (entries == Entries::Checked) __builtin_trap();
      continue;
    }
    if (BuildMaskBits(image.Rows()).bytes.size() != MaskRowLength(image.width) * image.height) {
      __builtin_trap();
    }
    if (BuildEdgeExtents(image.Rows()).size() != std::size_t(image.width) + image.height) {
      __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> file(data, size);
  CharacterArchive character;
  if (DecodeCharacterArchive(file, character).Ok()) {
    if (character.letterLinesOffset + kLetterLineCount * kLineSize > size) __builtin_trap();
    // Every frame of every form's animations names an entry inside the table.
    for (int id = 0; id < kAnimationCount; ++id) {
      const AnimationEntry& a = character.animations[id];
      if (character.FrameEntry(kFormCount - 1, id, a.imageCount - 1) >=
          character.imageOffsets.size()) {
        __builtin_trap();
      }
      for (std::uint8_t frame : a.sequence) {
        if (frame >= a.imageCount) __builtin_trap();
      }
    }
    WalkImages(file, character.imageOffsets, character.CollectionEntry(kFormCount - 1) + 1,
               Entries::Checked);
  }
  FrameSkinArchive frame;
  if (DecodeFrameSkinArchive(file, frame).Ok()) {
    WalkImages(file, frame.imageOffsets, kFrameSkinEntryCount, Entries::Unchecked);
  }
  ButtonSkinArchive button;
  if (DecodeButtonSkinArchive(file, button).Ok()) {
    WalkImages(file, button.imageOffsets, kButtonSkinEntryCount, Entries::Unchecked);
  }
  return 0;
}
