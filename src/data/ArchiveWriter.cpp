/*
 * Builds the three kinds of image archive in memory and writes them to disk. Each build checks its
 * source, lays out the file with Assemble, and runs the matching decoder over the result before
 * handing the bytes out. The Write functions wrap these builds and touch the disk only after a
 * build succeeds. Sizes are worked out ahead of the writing, so ImageSize, WriteImage and the
 * offset sum in Assemble must change together.
 */
#include "data/ArchiveWriter.h"

#include "data/ArchiveImage.h"
#include "data/ButtonSkinArchive.h"
#include "data/ByteWriter.h"
#include "data/CharacterArchive.h"
#include "data/FileBytes.h"
#include "data/FrameSkinArchive.h"
#include "data/IndexedImageBytes.h"
#include "data/PixelRows.h"

namespace {

// Checks the sides before the pixel count, so the multiplication sees only values from 1 to the
// limit. The index bytes are expected without row padding: a 5 x 3 image needs exactly 15.
bool CheckImage(const IndexedImage& image, std::size_t entry, std::string& error) {
  std::string where = "image " + std::to_string(entry) + ": ";
  if (image.width < 1 || image.width > kMaxImageSide) {
    error = where + "width is 0, negative or above 4096";
  } else if (image.height < 1 || image.height > kMaxImageSide) {
    error = where + "height is 0, negative or above 4096";
  } else if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) {
    error = where + "needs width x height index bytes";
  } else {
    return true;
  }
  return false;
}

// The bytes WriteImage will produce, padding included: a 5 x 3 image takes 1040 + 8 x 3 = 1064. A
// mismatch would shift the offsets of the images after it.
std::size_t ImageSize(const IndexedImage& image) {
  return kArchiveImageHeaderSize + RowStride(image.width, 1) * image.height;
}

// Offsets are 32-bit: everything must lie in the first 4 GiB.
bool CheckImages(const std::vector<IndexedImage>& images, std::string& error) {
  // Summed in 64 bits so that the total itself cannot wrap before the comparison.
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < images.size(); ++i) {
    if (!CheckImage(images[i], i, error)) return false;
    total += ImageSize(images[i]);
  }
  if (total > 0xFFFF0000u) {
    error = "images too large for one archive";
    return false;
  }
  return true;
}

template <std::size_t N>
bool CheckTexts(const std::array<std::string, N>& texts, std::size_t fieldSize, const char* what,
                std::string& error) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string& t = texts[i];
    std::string where = std::string(what) + " " + std::to_string(i) + ": ";
    // A std::string may hold a zero byte, but in a zero-terminated field it would end the text
    // early.
    if (t.find('\0') != std::string::npos) {
      error = where + "contains a zero byte";
      return false;
    }
    // One byte of the field stays free for the closing zero, so a 32-byte field takes 31. The
    // count is in bytes, and a two-byte Shift-JIS character uses two of them.
    if (t.size() > fieldSize - 1) {
      error = where + std::to_string(t.size()) + " bytes, at most " +
              std::to_string(fieldSize - 1) + " fit";
      return false;
    }
  }
  return true;
}

// Mirrors ReadHeader in ArchiveImage.cpp: the first word is skipped there, and dataSize is written
// as exactly the padded rows, the least that the check accepts. Four 4-byte fields and 256 palette
// entries of 4 bytes make up the 1040 bytes before the pixels.
void WriteImage(ByteWriter& out, const IndexedImage& image) {
  out.U32(0);
  out.U32(static_cast<std::uint32_t>(RowStride(image.width, 1) * image.height));
  out.I32(image.width);
  out.I32(image.height);
  WritePaletteQuads(out, image.palette);
  WriteIndexRowsBottomFirst(out, image);
}

// Needs a tag of at least four characters; the length is not checked and anything beyond the
// fourth is dropped.
FourBytes Tag(std::string_view tag) {
  return {std::uint8_t(tag[0]), std::uint8_t(tag[1]), std::uint8_t(tag[2]), std::uint8_t(tag[3])};
}

// Header, table, reserved bytes, `specific`, then the images in entry order.
std::vector<std::uint8_t> Assemble(const FourBytes& kind, const std::vector<IndexedImage>& images,
                                   std::span<const std::uint8_t> specific) {
  ByteWriter out;
  out.Bytes(Tag(kArchiveMagic));
  out.Bytes(kind);
  out.I32(static_cast<std::int32_t>(images.size()));
  // Where the first image starts: 12 bytes of magic, kind and count, 4 per table entry, 8
  // reserved, then the specific block. With 41 images and no specific block that is 12 + 164 + 8 =
  // 184.
  std::size_t offset = 12 + 4 * images.size() + 8 + specific.size();
  for (const IndexedImage& image : images) {
    // The offset is stored before the image's own size is added. In the example above, a first
    // image of 1064 bytes puts the second at 1248.
    out.U32(static_cast<std::uint32_t>(offset));
    offset += ImageSize(image);
  }
  out.Zeros(8);
  out.Bytes(specific);
  // Must run in the same order as the table loop, which has already promised these positions.
  for (const IndexedImage& image : images) WriteImage(out, image);
  return std::move(out.Result());
}

std::vector<std::uint8_t> CharacterTables(const CharacterSource& source) {
  ByteWriter out;
  for (const std::string& name : source.formNames) out.TextField(name, kFormNameSize);
  for (const AnimationSource& a : source.animations) {
    out.I32(a.firstImage);
    out.I32(a.imageCount);
    // The sequences differ in length and are not separated in the file, so their lengths have to
    // stand here, ahead of the frame bytes.
    out.I32(static_cast<std::int32_t>(a.sequence.size()));
  }
  // Laid end to end in animation order: sequences of 3 and 2 frames give 5 bytes, told apart only
  // by the lengths written above.
  for (const AnimationSource& a : source.animations) out.Bytes(a.sequence);
  for (const std::string& line : source.speechLines) out.TextField(line, kLineSize);
  for (const std::string& line : source.letterLines) out.TextField(line, kLineSize);
  return std::move(out.Result());
}

// The decoders are the one statement of the layout limits: a built file they
// refuse is refused here too, with their reason.
template <typename Archive>
bool Verify(const std::vector<std::uint8_t>& bytes,
            DecodeStatus (*decode)(std::span<const std::uint8_t>, Archive&), std::string& error) {
  // Decoded only for its status; the result is dropped on return.
  Archive decoded;
  DecodeStatus status = decode(bytes, decoded);
  if (status.Ok()) return true;
  error = DescribeStatus(status);
  return false;
}

template <typename Source, typename Build>
bool BuildAndWrite(const Source& source, const std::string& path, Build build, std::string& error) {
  std::vector<std::uint8_t> bytes;
  // A refused source returns before the path is used, so a file already there stays as it was.
  if (!build(source, bytes, error)) return false;
  return WriteBytesToFile(path, bytes, error);
}

}  // namespace

bool BuildCharacterArchive(const CharacterSource& source, std::vector<std::uint8_t>& bytes,
                           std::string& error) {
  // Cleared up front and assigned only after Verify passes, so a failed build leaves the caller
  // with no bytes rather than a refused archive.
  bytes.clear();
  // Comes before Assemble because writing the rows relies on each image having its full width x
  // height index bytes.
  if (!CheckImages(source.images, error)) return false;
  if (!CheckTexts(source.formNames, kFormNameSize, "form name", error)) return false;
  if (!CheckTexts(source.speechLines, kLineSize, "speech line", error)) return false;
  if (!CheckTexts(source.letterLines, kLineSize, "letter line", error)) return false;
  std::vector<std::uint8_t> built =
      Assemble(source.characterId, source.images, CharacterTables(source));
  if (!Verify<CharacterArchive>(built, DecodeCharacterArchive, error)) return false;
  bytes = std::move(built);
  return true;
}

bool BuildFrameSkinArchive(const FrameSkinSource& source, std::vector<std::uint8_t>& bytes,
                           std::string& error) {
  bytes.clear();
  if (!CheckImages(source.images, error)) return false;
  ByteWriter colours;
  // Three bytes a colour, red first and with no reserved byte, unlike the palette entries of the
  // images, which are four bytes with blue first.
  for (platform::Colour c : source.colours) {
    colours.U8(platform::RedOf(c));
    colours.U8(platform::GreenOf(c));
    colours.U8(platform::BlueOf(c));
  }
  std::vector<std::uint8_t> built = Assemble(Tag(kFrameSkinKind), source.images, colours.Result());
  if (!Verify<FrameSkinArchive>(built, DecodeFrameSkinArchive, error)) return false;
  bytes = std::move(built);
  return true;
}

bool BuildButtonSkinArchive(const ButtonSkinSource& source, std::vector<std::uint8_t>& bytes,
                            std::string& error) {
  bytes.clear();
  if (!CheckImages(source.images, error)) return false;
  // This kind has no specific block, so the first image follows the reserved bytes directly.
  std::vector<std::uint8_t> built = Assemble(Tag(kButtonSkinKind), source.images, {});
  // The number of images is not checked in this function; whether there are enough is left to the
  // decoder.
  if (!Verify<ButtonSkinArchive>(built, DecodeButtonSkinArchive, error)) return false;
  bytes = std::move(built);
  return true;
}

bool WriteCharacterArchive(const CharacterSource& source, const std::string& path,
                           std::string& error) {
  return BuildAndWrite(source, path, BuildCharacterArchive, error);
}

bool WriteFrameSkinArchive(const FrameSkinSource& source, const std::string& path,
                           std::string& error) {
  return BuildAndWrite(source, path, BuildFrameSkinArchive, error);
}

bool WriteButtonSkinArchive(const ButtonSkinSource& source, const std::string& path,
                            std::string& error) {
  return BuildAndWrite(source, path, BuildButtonSkinArchive, error);
}
