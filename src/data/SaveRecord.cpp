/*
 * Converts the save between its fields and 48 bytes. The bytes carry no field names, so Encode and
 * Decode must go through the fields in the same order, and a change to one needs the same change
 * in the other.
 */
#include "data/SaveRecord.h"

#include <algorithm>

#include "data/ByteReader.h"
#include "data/ByteWriter.h"

std::array<std::uint8_t, kSaveRecordSize> SaveRecord::Encode() const {
  ByteWriter out;
  out.Bytes(characterId);
  out.I32(windowX);
  out.I32(windowY);
  out.U8(stayOnTop);
  out.Bytes(collection);
  out.Bytes(packedPet);
  std::array<std::uint8_t, kSaveRecordSize> bytes{};
  // Exactly 48 bytes are taken: the 37 before the pet leave 11 for it.
  std::copy_n(out.Result().begin(), kSaveRecordSize, bytes.begin());
  return bytes;
}

SaveRecord SaveRecord::Decode(std::span<const std::uint8_t> bytes) {
  std::array<std::uint8_t, kSaveRecordSize> whole{};
  // Padding first lets the reader run over 48 bytes even for an empty file.
  std::copy_n(bytes.begin(), std::min(bytes.size(), kSaveRecordSize), whole.begin());
  ByteReader in(whole);
  SaveRecord record;
  std::span<const std::uint8_t> id = in.Bytes(4);
  std::copy(id.begin(), id.end(), record.characterId.begin());
  record.windowX = in.I32();
  record.windowY = in.I32();
  record.stayOnTop = in.U8();
  std::span<const std::uint8_t> collection = in.Bytes(kCollectionSize);
  std::copy(collection.begin(), collection.end(), record.collection.begin());
  std::span<const std::uint8_t> pet = in.Bytes(kPackedPetSize);
  std::copy(pet.begin(), pet.end(), record.packedPet.begin());
  return record;
}
