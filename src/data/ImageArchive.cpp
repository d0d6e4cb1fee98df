/*
 * Decodes the header shared by the archives and answers questions about it. DecodeImageArchive
 * fills an ImageArchive with kind, count, offsets and the start of the specific data; KindOf and
 * CheckArchiveImages then work from that result. The offsets are not checked during decoding, so
 * that is left to CheckArchiveImages.
 */
#include "data/ImageArchive.h"

#include <algorithm>

#include "data/ArchiveImage.h"
#include "data/ByteReader.h"
#include "data/SpanSource.h"

namespace {

// Magic, kind and count.
constexpr std::size_t kHeaderSize = 12;

}  // namespace

bool EqualsTag(const FourBytes& bytes, std::string_view tag) {
  // The size test comes first because the comparison reads four characters of the tag.
  return tag.size() == 4 && std::equal(bytes.begin(), bytes.end(), tag.begin(),
                                       [](std::uint8_t b, char c) { return b == std::uint8_t(c); });
}

DecodeStatus DecodeImageArchive(const ByteSource& file, ImageArchive& archive) {
  archive = ImageArchive{};
  std::array<std::uint8_t, kHeaderSize> headerBytes{};
  // A file shorter than the header is still read as far as it goes, so its magic can be judged:
  // six bytes with a wrong magic give BadMagic, with the right one ShortFile.
  std::span<std::uint8_t> head(headerBytes.data(),
                               std::min<std::uint64_t>(file.Size(), kHeaderSize));
  if (!file.ReadAt(0, head)) return {DataFault::ShortFile};
  ByteReader in(head);
  std::span<const std::uint8_t> magic = in.Bytes(4);
  FourBytes magicBytes{};
  std::copy(magic.begin(), magic.end(), magicBytes.begin());
  // With fewer than four bytes there is no magic to judge, and the check further down reports
  // ShortFile.
  if (!in.Failed() && !EqualsTag(magicBytes, kArchiveMagic)) return {DataFault::BadMagic};
  std::span<const std::uint8_t> kind = in.Bytes(4);
  std::int32_t count = in.I32();
  if (in.Failed()) return {DataFault::ShortFile};
  // A negative count would turn into a huge size in the cast below. Zero passes here, and a
  // minimum is left to the caller.
  if (count < 0) return {DataFault::CountTooSmall};
  std::vector<std::uint8_t> tableBytes;
  if (!file.ReadBlock(kHeaderSize, static_cast<std::size_t>(count) * 4, tableBytes)) {
    return {DataFault::ShortFile};
  }
  std::copy(kind.begin(), kind.end(), archive.kind.begin());
  archive.count = count;
  archive.table.resize(count);
  ByteReader table(tableBytes);
  for (std::uint32_t& offset : archive.table) offset = table.U32();
  // With 38 entries this is 12 + 152 + 8 = 172. Whether the file reaches that far is not checked
  // here.
  archive.specificDataOffset = kHeaderSize + tableBytes.size() + 8;
  return {};
}

DecodeStatus DecodeImageArchive(std::span<const std::uint8_t> file, ImageArchive& archive) {
  return DecodeImageArchive(SpanSource(file), archive);
}

DecodeStatus CheckArchiveImages(const ByteSource& file, const ImageArchive& archive, int used) {
  // Stops at the first faulty image; the second bound keeps the index inside the table.
  for (int i = 0; i < used && i < archive.count; ++i) {
    DecodeStatus status = CheckArchiveImage(file, archive.table[i], i);
    if (!status.Ok()) return status;
  }
  return {};
}

ArchiveKind KindOf(const ImageArchive& archive) {
  if (EqualsTag(archive.kind, kFrameSkinKind)) return ArchiveKind::FrameSkin;
  if (EqualsTag(archive.kind, kButtonSkinKind)) return ArchiveKind::ButtonSkin;
  // Any kind word other than the two skin kinds counts as a character archive.
  return ArchiveKind::Character;
}

const char* ArchiveKindName(ArchiveKind kind) {
  switch (kind) {
    case ArchiveKind::Character:
      return "character";
    case ArchiveKind::FrameSkin:
      return "frame";
    case ArchiveKind::ButtonSkin:
      return "button";
  }
  return "character";
}
