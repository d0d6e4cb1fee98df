/*
 * Adds limits on picture size and total pixels to the decoding of archives. Each DecodeShowable
 * function runs the archive's own decoder and gives the outcome to WithinBudget, which returns a
 * failure unchanged or has CheckPictureBudget measure the entries in use.
 */
#include "data/PictureBudget.h"

#include <algorithm>

#include "data/ArchiveImage.h"
#include "data/SpanSource.h"

DecodeStatus CheckPictureBudget(const ByteSource& file, std::span<const std::uint32_t> offsets,
                                const PictureBudget& budget) {
  std::uint64_t totalPixels = 0;
  for (std::size_t entry = 0; entry < offsets.size(); ++entry) {
    std::int32_t width = 0;
    std::int32_t height = 0;
    const int label = static_cast<int>(entry);
    if (!ReadArchiveImageSize(file, offsets[entry], width, height, label).Ok()) continue;
    if (width > budget.maxWidth || height > budget.maxHeight) {
      return {DataFault::PictureTooLarge, label};
    }
    // Both sides are widened before multiplying. Under the skin budget of 4194304 pixels,
    // seventeen 512 x 480 pictures (4177920) pass and an eighteenth (4423680) does not; an exact
    // match passes.
    totalPixels += static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (totalPixels > budget.maxTotalPixels) return {DataFault::PicturesOverBudget, label};
  }
  return {};
}

namespace {

// The decoder call is an argument, so it has filled the archive before this body reads the
// offsets.
template <typename Archive>
DecodeStatus WithinBudget(DecodeStatus decoded, const ByteSource& file, const Archive& archive,
                          std::size_t used, const PictureBudget& budget) {
  if (!decoded.Ok()) return decoded;
  const std::span<const std::uint32_t> offsets(archive.imageOffsets);
  // first() must not be asked for more offsets than there are, hence the smaller count.
  return CheckPictureBudget(file, offsets.first(std::min(used, offsets.size())), budget);
}

}  // namespace

DecodeStatus DecodeShowableFrameSkin(std::span<const std::uint8_t> file, FrameSkinArchive& archive) {
  return WithinBudget(DecodeFrameSkinArchive(file, archive), SpanSource(file), archive,
                      kFrameSkinEntryCount, kSkinPictureBudget);
}

DecodeStatus DecodeShowableButtonSkin(std::span<const std::uint8_t> file,
                                      ButtonSkinArchive& archive) {
  return WithinBudget(DecodeButtonSkinArchive(file, archive), SpanSource(file), archive,
                      kButtonSkinEntryCount, kSkinPictureBudget);
}

DecodeStatus DecodeShowableCharacter(const ByteSource& file, CharacterArchive& archive) {
  const DecodeStatus decoded = DecodeCharacterArchive(file, archive);
  // Adding 1 turns the last form's entry index into a count. After a failed decode the archive is
  // not consulted.
  const std::size_t used = decoded.Ok() ? archive.CollectionEntry(kFormCount - 1) + 1 : 0;
  return WithinBudget(decoded, file, archive, used, kCharacterPictureBudget);
}
