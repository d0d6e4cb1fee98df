// Any bytes as a save file: decoding reads at most 48 bytes, zero-fills the rest,
// and encoding gives those bytes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/SaveRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SaveRecord record = SaveRecord::Decode(std::span<const std::uint8_t>(data, size));
  std::array<std::uint8_t, kSaveRecordSize> expected{};
  std::copy_n(data, std::min(size, kSaveRecordSize), expected.begin());
  if (record.Encode() != expected) __builtin_trap();
  return 0;
}
