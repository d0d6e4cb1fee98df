/*
 * Decodes the frame skin in steps: the common header first, then the kind and entry count, then
 * the colours behind the table. The result is built in a local and moved out at the end, so a
 * failed decode leaves the caller's archive empty.
 */
#include "data/FrameSkinArchive.h"

#include "data/ByteReader.h"
#include "data/ImageArchive.h"
#include "data/SpanSource.h"

DecodeStatus DecodeFrameSkinArchive(const ByteSource& file, FrameSkinArchive& archive) {
  archive = FrameSkinArchive{};
  ImageArchive header;
  DecodeStatus status = DecodeImageArchive(file, header);
  if (!status.Ok()) return status;
  if (!EqualsTag(header.kind, kFrameSkinKind)) return {DataFault::BadKind};
  if (header.count < kFrameSkinEntryCount) return {DataFault::CountTooSmall};
  FrameSkinArchive decoded;
  std::vector<std::uint8_t> colourBytes;
  // Eight colours of three bytes make a block of 24 bytes.
  if (!file.ReadBlock(header.specificDataOffset, kSkinColourCount * 3, colourBytes)) {
    return {DataFault::ShortFile};
  }
  ByteReader in(colourBytes);
  for (platform::Colour& colour : decoded.skinColours) {
    // Separate statements fix the reading order; as arguments of one call, the three reads could
    // run in any order.
    int red = in.U8();
    int green = in.U8();
    int blue = in.U8();
    colour = platform::MakeColour(red, green, blue);
  }
  decoded.imageOffsets = header.table;
  archive = std::move(decoded);
  return status;
}

DecodeStatus DecodeFrameSkinArchive(std::span<const std::uint8_t> file, FrameSkinArchive& archive) {
  return DecodeFrameSkinArchive(SpanSource(file), archive);
}
