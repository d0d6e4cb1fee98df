// Every data file and the save file replaced by something that is not a file
// of its kind (a folder, a FIFO, a device, a huge sparse file, an unreadable
// file...), through the real program under a time limit: a missing or
// unusable archive ends the start with its own warning, the background and the
// save are simply left out; never a crash, a hang or an unbounded read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLimitSeconds = 60;
constexpr const char* kStartAbandoned = "の起動を\n中止します。";

enum class Hostile { Missing, Folder, Empty, Truncated, HugeSparse, DevZeroLink, Fifo, Unreadable };

// What the first warning says about an archive.
enum class Warning { Missing, Damaged };

struct HostileCase {
  std::string file;
  Hostile hostile;
};

std::string CaseName(const testing::TestParamInfo<HostileCase>& info) {
  static const char* const kNames[] = {"Missing",    "Folder",      "Empty", "Truncated",
                                       "HugeSparse", "DevZeroLink", "Fifo",  "Unreadable"};
  return info.param.file.substr(0, info.param.file.find('.')) +
         kNames[static_cast<int>(info.param.hostile)];
}

std::vector<HostileCase> AllCases() {
  std::vector<HostileCase> cases;
  for (const char* file : {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp", "SaveData.dat"}) {
    for (int h = 0; h <= static_cast<int>(Hostile::Unreadable); ++h) {
      cases.push_back({file, static_cast<Hostile>(h)});
    }
  }
  return cases;
}

void PrintTo(const HostileCase& c, std::ostream* out) {
  *out << CaseName(testing::TestParamInfo<HostileCase>(c, 0));
}

bool IsArchive(const std::string& file) { return file.ends_with(".pm"); }

// A skin cut short keeps its header and table: the pictures past the cut are
// simply left empty and the game runs.
bool StopsTheStart(const HostileCase& c) {
  if (!IsArchive(c.file)) return false;
  return c.hostile != Hostile::Truncated || c.file == "Rika.pm";
}

// Whatever cannot be opened as a file is "missing"; what opens but is not an
// archive of its kind is "damaged".
Warning ExpectedWarning(Hostile hostile) {
  switch (hostile) {
    case Hostile::Empty:
    case Hostile::Truncated:
    case Hostile::HugeSparse:
      return Warning::Damaged;
    default:
      return Warning::Missing;
  }
}

std::string WarningText(Warning warning, const std::string& file) {
  return warning == Warning::Missing ? "ファイル " + file + " が開けません。"
                                     : "ファイル " + file + " が\n壊れています。";
}

class HostileFileTest : public testing::TestWithParam<HostileCase> {
 protected:
  void SetUp() override {
    folder_.WriteSave(SavedGame{});
    const fs::path path = fs::path(folder_.Path()) / GetParam().file;
    switch (GetParam().hostile) {
      case Hostile::Missing:
        fs::remove(path);
        break;
      case Hostile::Folder:
        fs::remove(path);
        fs::create_directory(path);
        break;
      case Hostile::Empty:
        fs::resize_file(path, 0);
        break;
      case Hostile::Truncated:
        fs::resize_file(path, fs::file_size(path) / 2);
        break;
      case Hostile::HugeSparse:
        fs::resize_file(path, 64ull << 30);
        break;
      case Hostile::DevZeroLink:
        fs::remove(path);
        fs::create_symlink("/dev/zero", path);
        break;
      case Hostile::Fifo:
        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
      case Hostile::Unreadable:
        chmod(path.c_str(), 0);
        break;
    }
  }

  // Root reads any file: the unreadable case then runs the program as nobody,
  // in a folder nobody may use.
  bool RunAsNobody() const {
    if (GetParam().hostile != Hostile::Unreadable || geteuid() != 0) return false;
    chmod(folder_.Path().c_str(), 0777);
    return true;
  }

  DataFolder folder_;
};

TEST_P(HostileFileTest, EndsInItsWarningOrRunsWithoutIt) {
  const HostileCase& c = GetParam();
  // A game that runs plays a while: the pet area is drawn with or without its
  // background, and animations load their frames.
  const std::string script = StopsTheStart(c) ? "dump\n" : "dump\ntick 50\ndump\n";
  const TimedSimResult run =
      RunSimWithTimeLimit(folder_.Path(), script, kLimitSeconds, RunAsNobody());
  ASSERT_FALSE(run.timedOut) << "hung";
  ASSERT_EQ(run.signal, 0) << "crashed\n" << run.errors;
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_FALSE(run.dumps.empty()) << run.errors;
  const nlohmann::json& dump = run.dumps.front();
  const nlohmann::json& boxes = dump["messageBoxes"];
  if (!StopsTheStart(c)) {
    // No background, a new game or a skin with pictures missing: nothing to tell.
    EXPECT_EQ(dump["exited"], false);
    EXPECT_TRUE(boxes.empty()) << boxes;
    EXPECT_EQ(run.dumps.back()["exited"], false);
    return;
  }
  EXPECT_EQ(dump["exited"], true);
  ASSERT_EQ(boxes.size(), 2u) << boxes;
  const std::string warning = boxes.front()["text"];
  EXPECT_TRUE(warning.starts_with(WarningText(ExpectedWarning(c.hostile), c.file))) << warning;
  EXPECT_NE(boxes.back()["text"].get<std::string>().find(kStartAbandoned), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(EveryFile, HostileFileTest, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
