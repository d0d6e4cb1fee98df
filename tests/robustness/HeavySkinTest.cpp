// Archives inside the file caps whose table entries all point at one large
// picture: each is refused as damaged before anything is decoded, or starts
// a game when it fits what the program can show.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

constexpr int kLimitSeconds = 60;
constexpr std::size_t kPaletteBytes = 1024;

// Stores the value lowest byte first: 0x01020304 at 8 puts 04 03 02 01 into bytes 8 to 11. Nothing
// here grows the vector, so the four bytes must exist already.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Appends one opaque picture of the size and points every table entry at it.
void PointEveryEntryAtOnePicture(std::vector<std::uint8_t>& archive, int width, int height) {
  // Taken before the archive grows, so it is the offset at which the new picture will start.
  const auto at = static_cast<std::uint32_t>(archive.size());
  // Rounds each row up to a multiple of four bytes: 513 becomes 516, while 4096 stays.
  const std::uint32_t stride = (static_cast<std::uint32_t>(width) + 3) / 4 * 4;
  const std::uint32_t dataSize = stride * static_cast<std::uint32_t>(height);
  // The added bytes are zero, so the first header field and the whole palette stay zero; only the
  // next three fields are filled in.
  archive.resize(archive.size() + 16 + kPaletteBytes);
  PutU32(archive, at + 4, dataSize);
  PutU32(archive, at + 8, static_cast<std::uint32_t>(width));
  PutU32(archive, at + 12, static_cast<std::uint32_t>(height));
  archive.resize(archive.size() + dataSize, 1);
  const std::uint32_t count = GetU32(archive, 8);
  // The table starts at byte 12, right after the count, with four bytes an entry. The old pictures
  // stay in the file, but no entry points at them any more.
  for (std::uint32_t i = 0; i < count; ++i) PutU32(archive, 12 + 4 * i, at);
}

struct HeavySkin {
  const char* file;
  int width;
  int height;
  bool refused;
};

// Gives Button4096x4000 for the first case. The dot must go, as gtest does not accept it in a test
// name, and the size keeps the Button.pm cases apart.
std::string CaseName(const testing::TestParamInfo<HeavySkin>& info) {
  const std::string file = info.param.file;
  return file.substr(0, file.find('.')) + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
}

class HeavySkinTest : public testing::TestWithParam<HeavySkin> {};

TEST_P(HeavySkinTest, IsRefusedAsDamagedOrStarts) {
  const HeavySkin& c = GetParam();
  DataFolder folder;
  const std::filesystem::path path = std::filesystem::path(folder.Path()) / c.file;
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  PointEveryEntryAtOnePicture(bytes, c.width, c.height);
  // The unnamed stream is flushed and closed at the end of this statement, before the simulator
  // opens the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  const TimedSimResult run = RunSimWithTimeLimit(folder.Path(), "dump\n", kLimitSeconds);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.signal, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
  const nlohmann::json& dump = run.dumps[0];
  EXPECT_EQ(dump["exited"], c.refused);
  if (!c.refused) return;
  const nlohmann::json& boxes = dump["messageBoxes"];
  ASSERT_EQ(boxes.size(), 2u) << boxes;
  EXPECT_EQ(boxes[0]["text"], std::string("ファイル ") + c.file + " が\n壊れています。");
}

// A 512 x 480 picture is 245,760 bytes: 41 come to 10,076,160, while 41 of 200 x 200 come to
// 1,640,000. Rika.pm is expected to start with the same 512 x 480 that Button.pm is refused for.
INSTANTIATE_TEST_SUITE_P(
    EveryArchive, HeavySkinTest,
    testing::Values(HeavySkin{"Button.pm", 4096, 4000, true},  // 16 MB, inside the cap
                    HeavySkin{"Frame.pm", 4096, 4000, true},
                    HeavySkin{"Rika.pm", 4096, 4000, true},
                    HeavySkin{"Button.pm", 513, 100, true},   // wider than any window
                    HeavySkin{"Button.pm", 512, 480, true},   // 41 of them: over the budget
                    HeavySkin{"Frame.pm", 400, 400, true},
                    HeavySkin{"Button.pm", 200, 200, false},  // within both
                    HeavySkin{"Rika.pm", 512, 480, false}),
    CaseName);

}  // namespace
