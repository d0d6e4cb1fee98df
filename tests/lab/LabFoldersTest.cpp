// A build folder holds the data files beside pomuru-lab; an installed copy in
// <prefix>/bin finds them in <prefix>/share/pomuru.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LabFolders.h"

namespace fs = std::filesystem;

namespace {

struct HomeCase {
  const char* name;
  bool frameSkinBesideProgram;
  const char* expectedBelowPrefix;
};

class LabHome : public testing::TestWithParam<HomeCase> {
 protected:
  void SetUp() override {
    prefix_ = fs::temp_directory_path() / ("pomuru-lab-home-" + std::to_string(::getpid()));
    fs::create_directories(prefix_ / "bin");
    fs::create_directories(prefix_ / "share" / "pomuru");
  }
  void TearDown() override { fs::remove_all(prefix_); }
  fs::path prefix_;
};

TEST_P(LabHome, IsWhereTheDataFilesAre) {
  const HomeCase& c = GetParam();
  // The installed share folder holds them too, so the program folder must win.
  std::ofstream(prefix_ / "share" / "pomuru" / "Frame.pm") << "skin";
  if (c.frameSkinBesideProgram) std::ofstream(prefix_ / "bin" / "Frame.pm") << "skin";
  EXPECT_EQ(LabHomeFolder(prefix_ / "bin"), prefix_ / c.expectedBelowPrefix);
}

INSTANTIATE_TEST_SUITE_P(Folders, LabHome,
                         testing::Values(HomeCase{"BuildFolder", true, "bin"},
                                         HomeCase{"Installed", false, "share/pomuru"}),
                         [](const testing::TestParamInfo<HomeCase>& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
