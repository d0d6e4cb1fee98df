/*
 * Pins the byte layout of a save record and the way it is read back. One sample record with
 * distinct values in its fields is encoded, compared with bytes written out by hand, and decoded
 * again. Records are compared through their encoded bytes, and input of the wrong length is tried
 * as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/SaveRecord.h"

namespace {

SaveRecord SampleRecord() {
  SaveRecord r;
  r.characterId = {'R', 'I', 'K', 'A'};
  r.windowX = -2;
  r.windowY = 0x01020304;
  r.stayOnTop = 1;
  for (std::size_t i = 0; i < kCollectionSize; ++i)
    r.collection[i] = static_cast<std::uint8_t>(0x40 + i);
  for (std::size_t i = 0; i < kPackedPetSize; ++i)
    r.packedPet[i] = static_cast<std::uint8_t>(0xA0 + i);
  return r;
}

TEST(SaveRecord, EncodesFortyEightBytesInFieldOrder) {
  std::array<std::uint8_t, kSaveRecordSize> b = SampleRecord().Encode();
  // The integers are little-endian: -2 becomes FE FF FF FF and 0x01020304 becomes 04 03 02 01. Id,
  // two positions and one flag byte take 4 + 4 + 4 + 1 = 13 bytes, where the collection starts;
  // the packed pet follows at 37.
  std::array<std::uint8_t, kSaveRecordSize> expected{'R',  'I',  'K',  'A',  0xFE, 0xFF, 0xFF,
                                                     0xFF, 0x04, 0x03, 0x02, 0x01, 1};
  for (std::size_t i = 0; i < kCollectionSize; ++i)
    expected[13 + i] = static_cast<std::uint8_t>(0x40 + i);
  for (std::size_t i = 0; i < kPackedPetSize; ++i)
    expected[37 + i] = static_cast<std::uint8_t>(0xA0 + i);
  EXPECT_EQ(b, expected);
}

TEST(SaveRecord, DecodeReadsBackWhatEncodeWrote) {
  std::array<std::uint8_t, kSaveRecordSize> b = SampleRecord().Encode();
  SaveRecord r = SaveRecord::Decode(b);
  EXPECT_EQ(r.Encode(), b);
  EXPECT_EQ(r.windowX, -2);
  EXPECT_TRUE(r.BelongsTo({'R', 'I', 'K', 'A'}));
  EXPECT_FALSE(r.BelongsTo({'R', 'I', 'K', 'B'}));
}

TEST(SaveRecord, ShortFilesLeaveZerosAndLongOnesAreReadNoFurther) {
  std::array<std::uint8_t, kSaveRecordSize> full = SampleRecord().Encode();
  SaveRecord empty = SaveRecord::Decode({});
  EXPECT_EQ(empty.Encode(), (std::array<std::uint8_t, kSaveRecordSize>{}));
  EXPECT_FALSE(empty.BelongsTo({'R', 'I', 'K', 'A'}));
  EXPECT_TRUE(empty.BelongsTo({0, 0, 0, 0}));

  // The first 37 bytes end exactly where the packed pet begins, so the collection survives whole
  // and the pet stays zero.
  SaveRecord cut = SaveRecord::Decode(std::span(full).first(37));
  EXPECT_EQ(cut.collection, SampleRecord().collection);
  EXPECT_EQ(cut.packedPet, (std::array<std::uint8_t, kPackedPetSize>{}));

  std::vector<std::uint8_t> longer(full.begin(), full.end());
  longer.push_back(0x77);
  EXPECT_EQ(SaveRecord::Decode(longer).Encode(), full);
}

}  // namespace
