/*
 * Mends a decoded record field by field instead of refusing it, so one bad value does not cost the
 * player the rest; characterId passes through as it is.
 */
#include "data/SaveRecordCheck.h"

#include <algorithm>

#include "game/GameState.h"
#include "pet/PetRanges.h"

namespace {

std::int32_t WithinReach(std::int32_t position) {
  return std::clamp(position, -kFarthestWindowPosition, kFarthestWindowPosition);
}

void KeepOnlyMarks(std::array<std::uint8_t, kCollectionSize>& collection) {
  for (std::size_t form = 0; form < collection.size(); ++form) {
    if (collection[form] != collectionMarks[form]) collection[form] = 0;
  }
}

void KeepPetWithinRanges(std::array<std::uint8_t, kPackedPetSize>& packed) {
  PetState pet;
  pet.Init();
  // Whatever Unpack leaves alone keeps its value from Init. The limits apply to the unpacked pet,
  // which is then packed back over the same bytes.
  pet.Unpack(packed);
  WithinGameRanges(pet).Pack(packed);
}

}  // namespace

SaveRecord CheckedSaveRecord(SaveRecord record) {
  record.windowX = WithinReach(record.windowX);
  record.windowY = WithinReach(record.windowY);
  record.stayOnTop = record.stayOnTop != 0 ? 1 : 0;
  KeepOnlyMarks(record.collection);
  KeepPetWithinRanges(record.packedPet);
  return record;
}
