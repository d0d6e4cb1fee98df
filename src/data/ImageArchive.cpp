#include "data/ImageArchive.h"

#include <algorithm>

#include "data/ArchiveImage.h"
#include "data/ByteReader.h"

bool EqualsTag(const FourBytes& bytes, std::string_view tag) {
  return tag.size() == 4 && std::equal(bytes.begin(), bytes.end(), tag.begin(),
                                       [](std::uint8_t b, char c) { return b == std::uint8_t(c); });
}

DecodeStatus DecodeImageArchive(std::span<const std::uint8_t> file, ImageArchive& archive) {
  archive = ImageArchive{};
  ByteReader in(file);
  std::span<const std::uint8_t> magic = in.Bytes(4);
  FourBytes magicBytes{};
  std::copy(magic.begin(), magic.end(), magicBytes.begin());
  if (!in.Failed() && !EqualsTag(magicBytes, kArchiveMagic)) return {DataFault::BadMagic};
  std::span<const std::uint8_t> kind = in.Bytes(4);
  std::int32_t count = in.I32();
  if (in.Failed()) return {DataFault::ShortFile};
  if (count < 0) return {DataFault::CountTooSmall};
  if (!in.Has(static_cast<std::size_t>(count) * 4)) return {DataFault::ShortFile};
  std::copy(kind.begin(), kind.end(), archive.kind.begin());
  archive.count = count;
  archive.table.resize(count);
  for (std::uint32_t& offset : archive.table) offset = in.U32();
  archive.specificDataOffset = in.Position() + 8;
  return {};
}

DecodeStatus CheckArchiveImages(std::span<const std::uint8_t> file, const ImageArchive& archive,
                                int used) {
  for (int i = 0; i < used && i < archive.count; ++i) {
    DecodeStatus status = CheckArchiveImage(file, archive.table[i], i);
    if (!status.Ok()) return status;
  }
  return {};
}

ArchiveKind KindOf(const ImageArchive& archive) {
  if (EqualsTag(archive.kind, kFrameSkinKind)) return ArchiveKind::FrameSkin;
  if (EqualsTag(archive.kind, kButtonSkinKind)) return ArchiveKind::ButtonSkin;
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
