// The autostart entry as the desktop reads it: the validator passes it, the
// desktop's launcher starts the program in the entry's working folder, and
// an entry that could not work is not written at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ScopedVariable.h"
#include "app/Autostart.h"
#include "data/DataFolders.h"
#include "support/FileText.h"
#include "support/PrivateFolder.h"

namespace fs = std::filesystem;

namespace {

// Quoted for /bin/sh.
std::string ShellWord(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The command's exit status, its output in `output`.
int RunCommand(const std::string& command, std::string& output) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[512];
  output.clear();
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class AutostartLaunch : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "config");
    config_.Set((root_ / "config").string());
  }
  fs::path Entry() const { return root_ / "config" / "autostart" / "pomuru.desktop"; }

  ScopedVariable config_{"XDG_CONFIG_HOME"};
  PrivateFolder folder_;
  fs::path root_{folder_.Path()};
};

// A program and a folder whose names need every kind of quoting the entry has.
TEST_F(AutostartLaunch, TheDesktopStartsTheProgramInTheEntrysFolder) {
  const fs::path programFolder = root_ / "a b $HOME `x` \"q\" back\\slash";
  const fs::path workingFolder = root_ / "リカの 部屋";
  fs::create_directories(programFolder);
  fs::create_directories(workingFolder);
  const fs::path program = programFolder / "pomuru";
  const fs::path seen = root_ / "seen";
  std::ofstream(program) << "#!/bin/sh\npwd > " << ShellWord(seen.string()) << "\n";
  fs::permissions(program, fs::perms::owner_all);

  std::string error;
  ASSERT_TRUE(EnableAutostart(program.string(), workingFolder.string(), error)) << error;
  std::string output;
  EXPECT_EQ(RunCommand("desktop-file-validate " + ShellWord(Entry().string()), output), 0)
      << output;
  EXPECT_EQ(output, "");
  ASSERT_EQ(RunCommand("gio launch " + ShellWord(Entry().string()), output), 0)
      << output << FileText(Entry());
  // The launcher starts the program and does not wait for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (FileText(seen).empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(FileText(seen), workingFolder.string() + "\n");
}

// Started from a folder deeper than the system can name, the entry would
// have no working folder: refused with the reason, nothing written.
TEST_F(AutostartLaunch, AWorkingFolderPastTheSystemsLimitIsRefused) {
  const fs::path before = fs::current_path();
  fs::current_path(root_);
  const std::string level(200, 'd');
  for (int depth = 0; depth < 24; ++depth) {
    ASSERT_EQ(mkdir(level.c_str(), 0700), 0);
    ASSERT_EQ(chdir(level.c_str()), 0);
  }
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  char* argv[] = {const_cast<char*>("pomuru"), const_cast<char*>("--autostart"),
                  const_cast<char*>("on"), nullptr};
  const int status = RunAutostartOption(3, argv, DataFolders{}, out, err);
  std::fclose(out);
  std::fclose(err);
  const std::string errors(errText, errSize);
  std::free(outText);
  std::free(errText);
  fs::current_path(before);
  EXPECT_EQ(status, 1);
  EXPECT_NE(errors.find("working folder"), std::string::npos) << errors;
  EXPECT_FALSE(fs::exists(Entry()));
}

}  // namespace
