/*
 * Checks that byte sources over memory and over an open file serve the same ranges and refuse the
 * same ones. One shared routine runs against both. Two further tests cover what only a file has: a
 * stream position, and content that can shrink while it is in use.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <vector>

#include "TemporaryFile.h"
#include "data/FileSource.h"
#include "data/SpanSource.h"

namespace {

const std::vector<std::uint8_t> kBytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

void ExpectRandomAccess(const ByteSource& source) {
  EXPECT_EQ(source.Size(), kBytes.size());
  std::vector<std::uint8_t> block;
  ASSERT_TRUE(source.ReadBlock(3, 4, block));
  EXPECT_EQ(block, (std::vector<std::uint8_t>{4, 5, 6, 7}));
  ASSERT_TRUE(source.ReadBlock(0, 10, block));
  EXPECT_EQ(block, kBytes);
  EXPECT_TRUE(source.ReadBlock(10, 0, block));
  // Past the end, or an offset that would wrap: refused, nothing kept.
  EXPECT_FALSE(source.ReadBlock(7, 4, block));
  EXPECT_TRUE(block.empty());
  // An empty read is fine at offset 10, the very end, but not beyond it.
  EXPECT_FALSE(source.ReadBlock(11, 0, block));
  // Offset plus length wraps round to 1 here and in the next call, so a plain sum compared with
  // the size would let both pass.
  EXPECT_FALSE(source.ReadBlock(~std::uint64_t{0}, 2, block));
  EXPECT_FALSE(source.ReadBlock(2, ~std::size_t{0}, block));
}

TEST(ByteSource, SpanAndFileReadTheSameRanges) {
  ExpectRandomAccess(SpanSource(kBytes));
  TemporaryFile file(kBytes);
  FileSource source(file.get());
  ExpectRandomAccess(source);
  EXPECT_FALSE(source.ReadFailed());
}

TEST(ByteSource, FileReadsLeaveTheStreamPositionAlone) {
  TemporaryFile file(kBytes);
  std::fseek(file.get(), 2, SEEK_SET);
  FileSource source(file.get());
  std::vector<std::uint8_t> block;
  ASSERT_TRUE(source.ReadBlock(8, 2, block));
  // Offset 2 holds the value 3. Had the read moved the stream, it would stand at the end and fgetc
  // would return EOF.
  EXPECT_EQ(std::fgetc(file.get()), 3);
}

TEST(ByteSource, FileThatShrankIsAReadFailure) {
  TemporaryFile file(kBytes);
  // Must be created before the cut: the range 2 to 7 fits the 10 bytes it saw, so the failure
  // comes from the read and not from the range check.
  FileSource source(file.get());
  ASSERT_EQ(ftruncate(fileno(file.get()), 4), 0);
  std::vector<std::uint8_t> block;
  EXPECT_FALSE(source.ReadBlock(2, 6, block));
  EXPECT_TRUE(source.ReadFailed());
}

}  // namespace
