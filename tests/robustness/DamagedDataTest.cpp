// Every data file and the save file, missing or damaged in each of the usual
// ways, through the real program: each case ends in the right message and a
// clean exit, or in a running game; never in a crash or a hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

constexpr int kLimitSeconds = 60;
constexpr int kTruncationPoints = 10;
constexpr const char* kStartAbandoned = "の起動を\n中止します。";

enum class Damage { Missing, Empty, Truncated, WrongMagic, AbsurdCount, OffsetsPastEnd };

struct DamageCase {
  std::string file;
  Damage damage;
  int truncationPoint = 0;  // 1 to 10: the file keeps point / 11 of its bytes
};

std::string CaseName(const testing::TestParamInfo<DamageCase>& info);

void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << CaseName(testing::TestParamInfo<DamageCase>(c, 0));
}

bool IsArchive(const std::string& file) { return file.ends_with(".pm"); }

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) {
  static const char* const kDamageNames[] = {"Missing",    "Empty",       "TruncatedAt",
                                             "WrongMagic", "AbsurdCount", "OffsetsPastEnd"};
  std::string name = info.param.file.substr(0, info.param.file.find('.'));
  name += kDamageNames[static_cast<int>(info.param.damage)];
  if (info.param.damage == Damage::Truncated) name += std::to_string(info.param.truncationPoint);
  return name;
}

std::vector<DamageCase> AllCases() {
  std::vector<DamageCase> cases;
  for (const char* file : {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp", "SaveData.dat"}) {
    for (Damage damage : {Damage::Missing, Damage::Empty, Damage::WrongMagic, Damage::AbsurdCount,
                          Damage::OffsetsPastEnd}) {
      cases.push_back({file, damage});
    }
    for (int point = 1; point <= kTruncationPoints; ++point) {
      cases.push_back({file, Damage::Truncated, point});
    }
  }
  return cases;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  if (at + 4 > bytes.size()) return;
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
  return value;
}

// Archives: magic at 0, count at 8, the image offsets from 12. BMP: "BM" at 0,
// the pixel offset at 10, the width at 18. Save: the character id at 0, then
// window position, flags, collection and the packed pet.
void Corrupt(std::vector<std::uint8_t>& bytes, const DamageCase& c) {
  const auto size = static_cast<std::uint32_t>(bytes.size());
  const bool archive = IsArchive(c.file);
  const bool bitmap = c.file == "Back.bmp";
  switch (c.damage) {
    case Damage::Missing:
      break;
    case Damage::Empty:
      bytes.clear();
      break;
    case Damage::Truncated:
      bytes.resize(bytes.size() * c.truncationPoint / (kTruncationPoints + 1));
      break;
    case Damage::WrongMagic:
      if (archive || bitmap) {
        bytes[0] = 'X';
      } else {
        std::copy_n("NOPE", 4, bytes.begin());  // another character's save
      }
      break;
    case Damage::AbsurdCount:
      if (archive) {
        PutU32(bytes, 8, 0x7FFFFFFF);
      } else if (bitmap) {
        PutU32(bytes, 18, 0x7FFFFFFF);
      } else {
        std::fill(bytes.begin() + 4, bytes.end(), 0xFF);  // every field at its highest
      }
      break;
    case Damage::OffsetsPastEnd:
      if (archive) {
        const std::uint32_t count = std::min(GetU32(bytes, 8), (size - 12) / 4);
        for (std::uint32_t i = 0; i < count; ++i) PutU32(bytes, 12 + 4 * i, size + 4096);
      } else if (bitmap) {
        PutU32(bytes, 10, size + 4096);
      } else {
        bytes.insert(bytes.end(), 4096, 0xFF);  // a longer file
      }
      break;
  }
}

class DamagedDataTest : public testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    folder_.WriteSave(SavedGame{});
    const std::filesystem::path path = std::filesystem::path(folder_.Path()) / GetParam().file;
    if (GetParam().damage == Damage::Missing) {
      folder_.Remove(GetParam().file);
      return;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    in.close();
    Corrupt(bytes, GetParam());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // Answers whatever the game opened first (the greeting or a message), lets a
  // minute of play pass and looks again: animations start and load frames.
  void ExpectRunningGame(const nlohmann::json& first) {
    std::string script = "dump\n";
    if (!first["dialogs"].empty()) {
      const nlohmann::json& buttons = first["dialogs"].back()["buttons"];
      for (const char* name : {"BtnOKWnd", "BtnNoWnd", "BtnYesWnd"}) {
        if (std::find(buttons.begin(), buttons.end(), name) != buttons.end()) {
          script += std::string("click ") + name + "\n";
          break;
        }
      }
    }
    script += "tick 300\ndump\n";
    const TimedSimResult played = Run(script);
    ASSERT_EQ(played.dumps.size(), 2u) << played.errors;
    EXPECT_EQ(played.dumps.back()["exited"], false);
  }

  TimedSimResult Run(const std::string& script) {
    TimedSimResult run = RunSimWithTimeLimit(folder_.Path(), script, kLimitSeconds);
    EXPECT_FALSE(run.timedOut) << "hung";
    EXPECT_EQ(run.signal, 0) << "crashed\n" << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    return run;
  }

  DataFolder folder_;
};

// The warning that names the broken file, then the error box, then a clean end.
void ExpectAbandonedStartFor(const nlohmann::json& dump, const std::string& file) {
  EXPECT_EQ(dump["exitCode"], 0);
  const nlohmann::json& boxes = dump["messageBoxes"];
  ASSERT_GE(boxes.size(), 2u) << dump.dump();
  EXPECT_NE(boxes.front()["text"].get<std::string>().find(file), std::string::npos)
      << boxes.front()["text"];
  EXPECT_NE(boxes.back()["text"].get<std::string>().find(kStartAbandoned), std::string::npos)
      << boxes.back()["text"];
}

TEST_P(DamagedDataTest, EndsInItsMessageOrARunningGame) {
  const DamageCase& c = GetParam();
  const TimedSimResult started = Run("dump\n");
  ASSERT_EQ(started.dumps.size(), 1u) << started.errors;
  const nlohmann::json& dump = started.dumps[0];

  const bool mustStop =
      IsArchive(c.file) &&
      (c.damage == Damage::Missing || c.damage == Damage::Empty || c.damage == Damage::WrongMagic);
  const bool mayStop = IsArchive(c.file);
  if (mustStop) {
    ASSERT_EQ(dump["exited"], true) << dump.dump();
  }
  if (!mayStop) {
    ASSERT_EQ(dump["exited"], false) << dump.dump();
    EXPECT_TRUE(dump["messageBoxes"].empty()) << dump["messageBoxes"];
  }
  if (dump["exited"] == true) {
    ExpectAbandonedStartFor(dump, c.file);
  } else {
    ExpectRunningGame(dump);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedDataTest, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
