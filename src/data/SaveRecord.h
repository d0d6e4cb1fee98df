#pragma once
// The 48 bytes of the save file. The pet is kept packed: packing belongs to the
// pet model.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/ImageArchive.h"
#include "pet/PetState.h"  // kPackedPetSize

constexpr std::size_t kSaveRecordSize = 48;
constexpr std::size_t kCollectionSize = 24;

struct SaveRecord {
  FourBytes characterId{};
  std::int32_t windowX = 0;
  std::int32_t windowY = 0;
  std::uint8_t stayOnTop = 0;
  std::array<std::uint8_t, kCollectionSize> collection{};
  std::array<std::uint8_t, kPackedPetSize> packedPet{};

  std::array<std::uint8_t, kSaveRecordSize> Encode() const;
  // Reads up to 48 bytes: a shorter file leaves the missing bytes zero, a longer
  // one is read no further.
  static SaveRecord Decode(std::span<const std::uint8_t> bytes);
  // The pet and the collection are restored only into the character they belong to.
  bool BelongsTo(const FourBytes& character) const { return characterId == character; }
};
