// pomuru-lab as a process on the default data files, with strategies that
// end each life within its first three days: woken on the first night she
// loses 15 affection, she starves from the second day on, turns neglected
// (form 1) on day 2 and runs away soon after.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A night is 1125 ticks and the nights 6750 apart: one press a night.
constexpr const char* kWakeHer =
    "every 3000 ticks press praise if hour>=25\n"
    "wait\n";
// The same on some nights only, so the seed decides how long she stays.
constexpr const char* kWakeHerSometimes =
    "every 3000 ticks press praise if hour>=25 and roll<60\n"
    "wait\n";

struct LabOutput {
  int status = -1;
  std::string text;
};

class LabRun : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("pomuru-lab-test-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string WriteStrategy(const std::string& name, const std::string& text) {
    const fs::path path = folder_ / name;
    std::ofstream(path) << text;
    return path.string();
  }

  // Standard output and standard error together.
  static LabOutput RunLab(const std::string& arguments,
                          const std::string& dataFolder = POMURU_DATA_DIR) {
    const std::string command =
        std::string(POMURU_LAB) + " --data " + dataFolder + " " + arguments + " 2>&1";
    LabOutput output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.text.append(buffer, got);
    const int status = pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
  }

  static std::string WithoutTimes(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::string kept;
    while (std::getline(in, line)) {
      if (line.find("time:") == std::string::npos) kept += line + "\n";
    }
    return kept;
  }

  fs::path folder_;
};

TEST_F(LabRun, LivesAddUpOnTheDefaultData) {
  const std::string strategy = WriteStrategy("wake.txt", kWakeHer);
  const LabOutput out = RunLab("--strategy " + strategy + " --lives 3 --seed 4 --jobs 3");
  ASSERT_EQ(out.status, 0) << out.text;
  EXPECT_NE(out.text.find("strategy wake: 3 runs\n"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("  lives 3: went home 0 (memory mode 0, new life 0), ran away 3, "
                          "unfinished 0; failed runs 0\n"),
            std::string::npos)
      << out.text;
  EXPECT_NE(out.text.find("  final forms: none\n"), std::string::npos) << out.text;
  // The starting form counts as reached, and so does a form announced
  // before she ran away.
  EXPECT_NE(out.text.find("   0 リカ: wake\n"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("   1 すねすねリカ: wake\n"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("   2 ほろよいリカ: none of the tried strategies\n"), std::string::npos)
      << out.text;
  EXPECT_NE(out.text.find("reached 2 of 24 forms\n"), std::string::npos) << out.text;
}

TEST_F(LabRun, OneSeedGivesOneReport) {
  const std::string strategy = WriteStrategy("wake.txt", kWakeHerSometimes);
  const std::string arguments = "--strategy " + strategy + " --lives 2 --seed 11 --jobs 2";
  const LabOutput first = RunLab(arguments);
  const LabOutput second = RunLab(arguments);
  ASSERT_EQ(first.status, 0) << first.text;
  EXPECT_EQ(WithoutTimes(first.text), WithoutTimes(second.text));
  EXPECT_NE(first.text.find("time:"), std::string::npos);
}

// With one job every run is a fresh Game in the lab's own process; side by
// side each is a forked process. The figures are the same.
TEST_F(LabRun, RunsInOneProcessReportAsForkedRunsDo) {
  const std::string strategy = WriteStrategy("wake.txt", kWakeHerSometimes);
  const std::string arguments = "--strategy " + strategy + " --lives 4 --seed 7";
  const LabOutput inProcess = RunLab(arguments + " --jobs 1");
  const LabOutput forked = RunLab(arguments + " --jobs 3");
  ASSERT_EQ(inProcess.status, 0) << inProcess.text;
  ASSERT_EQ(forked.status, 0) << forked.text;
  EXPECT_EQ(WithoutTimes(inProcess.text), WithoutTimes(forked.text));
}

// Started over once on the first day, she lives a day longer before she runs
// away; answered No, the question changes nothing.
TEST_F(LabRun, StartOverIsAnsweredAsTheStrategySays) {
  auto gameTicks = [&](const std::string& name, const std::string& text) {
    const LabOutput out = RunLab("--strategy " + WriteStrategy(name + ".txt", text) + " --lives 1");
    EXPECT_NE(out.text.find("ran away 1"), std::string::npos) << out.text;
    const std::size_t at = out.text.find("game time: ");
    return at == std::string::npos ? 0L : std::stol(out.text.substr(at + 11));
  };
  const std::string rescue = "every 1000000 ticks press startover if day==1 and hour<25\n";
  const long plain = gameTicks("plain", kWakeHer);
  const long withNo = gameTicks("no", "startover no\n" + rescue + kWakeHer);
  const long withYes = gameTicks("yes", "startover yes\n" + rescue + kWakeHer);
  EXPECT_EQ(withNo, plain);
  EXPECT_GT(withYes, plain + 6000);
}

TEST_F(LabRun, AFaultyStrategyIsRefusedByLine) {
  const std::string strategy = WriteStrategy("typo.txt", "when hour>=25 wait\npress trian\n");
  const LabOutput out = RunLab("--strategy " + strategy);
  EXPECT_EQ(out.status, 2);
  EXPECT_NE(out.text.find("typo:2: unknown button 'trian'"), std::string::npos) << out.text;
}

TEST_F(LabRun, AMissingDataFolderFailsEveryRun) {
  const std::string strategy = WriteStrategy("wake.txt", kWakeHer);
  const LabOutput out =
      RunLab("--strategy " + strategy + " --lives 2", (folder_ / "none").string());
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.text.find("  lives 0: "), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("failed runs 2\n"), std::string::npos) << out.text;
}

}  // namespace
