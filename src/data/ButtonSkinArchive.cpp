/*
 * Reads a button skin archive's table through the general image archive decoder, then accepts it
 * only with the right kind and at least 41 entries.
 */
#include "data/ButtonSkinArchive.h"

#include "data/ImageArchive.h"
#include "data/SpanSource.h"

DecodeStatus DecodeButtonSkinArchive(const ByteSource& file, ButtonSkinArchive& archive) {
  archive = ButtonSkinArchive{};
  ImageArchive header;
  DecodeStatus status = DecodeImageArchive(file, header);
  if (!status.Ok()) return status;
  if (!EqualsTag(header.kind, kButtonSkinKind)) return {DataFault::BadKind};
  if (header.count < kButtonSkinEntryCount) return {DataFault::CountTooSmall};
  // Filled in after the last check, so a fault leaves the caller's record empty.
  archive.imageOffsets = header.table;
  return status;
}

DecodeStatus DecodeButtonSkinArchive(std::span<const std::uint8_t> file,
                                     ButtonSkinArchive& archive) {
  return DecodeButtonSkinArchive(SpanSource(file), archive);
}
