#include "data/FrameSkinArchive.h"

#include "data/ByteReader.h"
#include "data/ImageArchive.h"

DecodeStatus DecodeFrameSkinArchive(std::span<const std::uint8_t> file, FrameSkinArchive& archive) {
  archive = FrameSkinArchive{};
  ImageArchive header;
  DecodeStatus status = DecodeImageArchive(file, header);
  if (!status.Ok()) return status;
  if (!EqualsTag(header.kind, kFrameSkinKind)) return {DataFault::BadKind};
  if (header.count < kFrameSkinEntryCount) return {DataFault::CountTooSmall};
  FrameSkinArchive decoded;
  ByteReader in(file, header.specificDataOffset);
  for (platform::Colour& colour : decoded.skinColours) {
    int red = in.U8();
    int green = in.U8();
    int blue = in.U8();
    colour = platform::MakeColour(red, green, blue);
  }
  if (in.Failed()) return {DataFault::ShortFile};
  status = CheckArchiveImages(file, header, kFrameSkinEntryCount);
  if (!status.Ok()) return status;
  decoded.imageOffsets = header.table;
  archive = std::move(decoded);
  return status;
}
