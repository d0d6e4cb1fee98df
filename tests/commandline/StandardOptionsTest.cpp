// Every program answers --help and --version on standard output with status
// 0, and a command line it does not take with its usage on standard error and
// status 2. The version is the newest entry of debian/changelog.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A status of -1 stands for a program that could not be started through the pipe or did not exit
// normally.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream file(path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

Outcome RunProgram(const std::string& program, const std::string& arguments) {
  // mkstemp replaces the X's in place, so this must be a writable array and the command below must
  // be built after the call.
  char errPath[] = "/tmp/pomuru-options-XXXXXX";
  close(mkstemp(errPath));
  // The shell splits the arguments into words, so "--version extra" reaches the program as two.
  // Standard input is empty, so a program that reads it sees the end at once instead of hanging
  // the test.
  const std::string command = std::string(POMURU_PROGRAMS_DIR) + "/" + program + " " + arguments +
                              " 2>" + errPath + " </dev/null";
  Outcome run;
  std::FILE* pipe = popen(command.c_str(), "r");
  // Only standard output comes through the pipe. It is read to its end before pclose, so a long
  // help text cannot block the program on a full pipe.
  for (int c; pipe != nullptr && (c = std::fgetc(pipe)) != EOF;) run.out += static_cast<char>(c);
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // pclose has waited for the command by now, so its error text is complete.
  run.err = ReadAll(errPath);
  std::remove(errPath);
  return run;
}

std::string ChangelogVersion() {
  std::ifstream changelog(std::string(POMURU_SOURCE_DIR) + "/debian/changelog");
  std::string top;
  std::getline(changelog, top);
  // The version is what stands between the first parentheses: for "x (1.2) y" they are at 2 and 6,
  // giving 3 characters from position 3.
  const std::size_t open = top.find('('), close = top.find(')');
  return top.substr(open + 1, close - open - 1);
}

class StandardOptionsTest : public testing::TestWithParam<const char*> {};

TEST_P(StandardOptionsTest, HelpAndVersionOnStandardOutputAndUsageOnErrorForTheRest) {
  const std::string program = GetParam();
  const Outcome help = RunProgram(program, "--help");
  EXPECT_EQ(help.status, 0) << help.err;
  // Searching backwards from position 0 can match only there, so this demands that the output
  // begins with "usage:".
  EXPECT_EQ(help.out.rfind("usage:", 0), 0u) << help.out;
  EXPECT_NE(help.out.find(program + " "), std::string::npos) << help.out;
  EXPECT_EQ(help.err, "");

  const Outcome version = RunProgram(program, "--version");
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, program + " " + ChangelogVersion() + "\n");
  EXPECT_EQ(version.err, "");

  // The second case shows that a valid option does not excuse a surplus argument.
  for (const char* wrong : {"--no-such-option", "--version extra"}) {
    SCOPED_TRACE(wrong);
    const Outcome bad = RunProgram(program, wrong);
    EXPECT_EQ(bad.status, 2) << bad.out << bad.err;
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("usage:"), std::string::npos) << bad.err;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StandardOptionsTest,
                         testing::Values("pomuru", "pmtool", "pomuru-sim", "pomuru-lab",
                                         "assetgen"),
                         [](const testing::TestParamInfo<const char*>& param) {
                           std::string name = param.param;
                           // GoogleTest allows no hyphen in a test name, so "pomuru-sim" becomes
                           // "pomurusim".
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
