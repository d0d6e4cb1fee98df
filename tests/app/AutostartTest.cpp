// The autostart entry: where it goes, what it says and how the command line
// turns it on and off.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ScopedVariable.h"
#include "app/Autostart.h"
#include "data/DataFolders.h"
#include "support/FileText.h"
#include "support/PrivateFolder.h"

namespace fs = std::filesystem;

namespace {

// The value of `key` in an entry, or nothing when the key is missing.
std::optional<std::string> EntryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    // Matches at the start of the line only, so asking for Exec doesn't find the TryExec line.
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return std::nullopt;
}

// What RunAutostartOption wrote on each stream.
struct OptionRun {
  // Stays -1 until the option has returned; the tests expect 0 for done, 1 for failed and 2 for a
  // usage error.
  int status = -1;
  std::string out;
  std::string err;
};

// As an installed copy: data in a share folder.
const DataFolders kInstalled{"/usr/share/pomuru", "/tmp"};

// Takes the arguments by value because argv needs writable character pointers, which stay valid as
// long as this vector isn't changed.
OptionRun RunOption(std::vector<std::string> arguments, const DataFolders& folders = kInstalled) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  // A null ends the array as it does for main; the count passed below leaves it out.
  argv.push_back(nullptr);
  char* outText = nullptr;
  char* errText = nullptr;
  std::size_t outSize = 0;
  std::size_t errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  OptionRun run;
  run.status =
      RunAutostartOption(static_cast<int>(arguments.size()), argv.data(), folders, out, err);
  // The memory streams settle their buffer pointers and sizes on a flush or close, so both are
  // closed before the texts are read. The buffers then belong to the caller and are freed here.
  std::fclose(out);
  std::fclose(err);
  run.out.assign(outText, outSize);
  run.err.assign(errText, errSize);
  std::free(outText);
  std::free(errText);
  return run;
}

// Gives each test its own home and config folder through the two environment variables. The
// variables' old values are saved when the members are constructed, before SetUp changes them, and
// come back when the fixture is destroyed.
class Autostart : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "home");
    home_.Set((root_ / "home").string());
    // Two levels that do not exist yet: both are made.
    config_.Set((root_ / "config" / "nested").string());
  }
  fs::path Entry() const { return root_ / "config" / "nested" / "autostart" / "pomuru.desktop"; }

  ScopedVariable home_{"HOME"};
  ScopedVariable config_{"XDG_CONFIG_HOME"};
  PrivateFolder folder_;
  // Initialised from folder_, so it has to stay declared after it.
  fs::path root_{folder_.Path()};
};

TEST_F(Autostart, OnWritesAnEntryThatStartsThisProgramAndOffRemovesIt) {
  const OptionRun on = RunOption({"pomuru", "--autostart", "on"});
  EXPECT_EQ(on.status, 0);
  EXPECT_EQ(on.err, "");
  EXPECT_NE(on.out.find(Entry().string()), std::string::npos) << on.out;
  // One newline means a single line of output, which names the entry's path.
  EXPECT_EQ(std::count(on.out.begin(), on.out.end(), '\n'), 1) << on.out;

  const std::string entry = FileText(Entry());
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  EXPECT_EQ(EntryValue(entry, "Type"), "Application");
  // The entry must hold the real path of the running executable, here the test binary, and not the
  // bare name passed as the first argument.
  EXPECT_EQ(EntryValue(entry, "Exec"), fs::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(EntryValue(entry, "Path"), std::nullopt);  // installed: any folder will do
  // Mode 0644: the owner may write, everyone may read, and nobody gets an execute bit.
  EXPECT_EQ(fs::status(Entry()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);

  const OptionRun off = RunOption({"pomuru", "--autostart", "off"});
  EXPECT_EQ(off.status, 0);
  EXPECT_EQ(std::count(off.out.begin(), off.out.end(), '\n'), 1) << off.out;
  EXPECT_FALSE(fs::exists(Entry()));
  // Off when already off is no failure.
  EXPECT_EQ(RunOption({"pomuru", "--autostart", "off"}).status, 0);
}

TEST_F(Autostart, ReplacingAnEntryLeavesOnlyTheNewOne) {
  std::string error;
  ASSERT_TRUE(EnableAutostart("/opt/old/pomuru", "", error)) << error;
  ASSERT_TRUE(EnableAutostart("/usr/bin/pomuru", "", error)) << error;
  EXPECT_EQ(EntryValue(FileText(Entry()), "Exec"), "/usr/bin/pomuru");
  std::vector<std::string> names;
  // Lists the whole folder, so a leftover from writing the second entry, such as a temporary file,
  // would fail the test too.
  for (const fs::directory_entry& file : fs::directory_iterator(Entry().parent_path())) {
    names.push_back(file.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"pomuru.desktop"});
}

// With default data folders the program depends on the folder it is started in, so the entry
// records the current folder as Path. The warning goes to the error stream while the status stays
// 0.
TEST_F(Autostart, StartedBesideItsDataFilesItIsStartedThereAgainWithAWarning) {
  const OptionRun on = RunOption({"pomuru", "--autostart", "on"}, DataFolders{});
  ASSERT_EQ(on.status, 0);
  EXPECT_EQ(EntryValue(FileText(Entry()), "Path"), fs::current_path().string());
  EXPECT_NE(on.err.find("not installed"), std::string::npos) << on.err;
  EXPECT_EQ(RunOption({"pomuru", "--autostart", "on"}).err, "") << "installed: no warning";
}

TEST_F(Autostart, AWorkingFolderThatCannotGoInTheEntryIsRefused) {
  // The byte e9 opens a three-byte UTF-8 sequence, but nothing follows it, so the name is not
  // valid UTF-8.
  const fs::path odd = root_ / "caf\xe9";
  fs::create_directories(odd);
  const fs::path before = fs::current_path();
  fs::current_path(odd);
  const OptionRun on = RunOption({"pomuru", "--autostart", "on"}, DataFolders{});
  // The working folder belongs to the whole process, so it is put back before the checks and
  // before the fixture's folder goes away.
  fs::current_path(before);
  EXPECT_EQ(on.status, 1);
  EXPECT_EQ(on.out, "");
  EXPECT_NE(on.err.find("not UTF-8"), std::string::npos) << on.err;
  EXPECT_FALSE(fs::exists(Entry()));
}

TEST_F(Autostart, WithoutAUsableConfigHomeTheEntryGoesBelowHome) {
  const std::string expected =
      (root_ / "home" / ".config" / "autostart" / "pomuru.desktop").string();
  // A relative folder is passed over just like an unset variable; each case must lead to the same
  // path below HOME.
  for (const std::optional<std::string>& config :
       {std::optional<std::string>(""), std::optional<std::string>("relative/config"),
        std::optional<std::string>()}) {
    config_.Set(config);
    EXPECT_EQ(AutostartEntryPath(), expected) << "XDG_CONFIG_HOME=" << config.value_or("unset");
  }
  std::string error;
  // SetUp made only the home folder, so this also checks that .config and autostart are created on
  // the way.
  ASSERT_TRUE(EnableAutostart("/usr/bin/pomuru", "", error)) << error;
  EXPECT_TRUE(fs::exists(expected));
}

TEST_F(Autostart, AFolderThatCannotBeMadeFailsWithAMessage) {
  fs::create_directories(root_ / "config");
  // A plain file where a folder is needed blocks the creation even for a superuser, which taking
  // away permissions would not do.
  std::ofstream(root_ / "config" / "nested") << "a file, not a folder";
  const OptionRun on = RunOption({"pomuru", "--autostart", "on"});
  EXPECT_EQ(on.status, 1);
  EXPECT_EQ(on.out, "");
  EXPECT_NE(on.err.find((root_ / "config" / "nested").string()), std::string::npos) << on.err;
}

TEST_F(Autostart, AnyOtherCommandLineIsAUsageError) {
  const std::vector<std::vector<std::string>> commandLines = {
      {"pomuru", "--autostart"},
      {"pomuru", "--autostart", "yes"},
      {"pomuru", "--autostart", "on", "off"},
      {"pomuru", "--autostrat", "on"},
      {"pomuru", "on"},
  };
  for (const std::vector<std::string>& commandLine : commandLines) {
    const OptionRun run = RunOption(commandLine);
    // Each command line has at least two words, so index 1 exists. Status 2 tells a usage error
    // from the 1 of a failed attempt.
    EXPECT_EQ(run.status, 2) << commandLine.size() << " " << commandLine[1];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("usage: pomuru", 0), 0u) << run.err;
  }
  // A rejected command line must not even create the autostart folder.
  EXPECT_FALSE(fs::exists(Entry().parent_path()));
}

// Paths as the Exec and Path keys must carry them.
struct QuotingCase {
  // The path goes in as program and as folder alike; exec and folder are the values expected in
  // the file, with their escapes still in place.
  const char* path;
  const char* exec;
  const char* folder;
};

class AutostartQuoting : public testing::TestWithParam<QuotingCase> {};

TEST_P(AutostartQuoting, PathsAreQuotedAndEscaped) {
  const QuotingCase& c = GetParam();
  const std::string entry = AutostartEntryText(c.path, c.path);
  EXPECT_EQ(EntryValue(entry, "Exec"), c.exec);
  EXPECT_EQ(EntryValue(entry, "Path"), c.folder);
}

// Exec is escaped twice, first inside the quotes and then as a desktop-file string, while Path
// gets the second step only. One backslash therefore becomes four in Exec and two in Path, and a
// dollar sign, quote or backtick gets two backslashes before it in Exec and none in Path. A space
// only brings the quotes, and kana pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Paths, AutostartQuoting,
    testing::Values(QuotingCase{"/usr/bin/pomuru", "/usr/bin/pomuru", "/usr/bin/pomuru"},
                    QuotingCase{"/home/a b/pomuru", "\"/home/a b/pomuru\"", "/home/a b/pomuru"},
                    QuotingCase{"/x/$HOME\"`", "\"/x/\\\\$HOME\\\\\"\\\\`\"", "/x/$HOME\"`"},
                    QuotingCase{"/x/a\\b", "\"/x/a\\\\\\\\b\"", "/x/a\\\\b"},
                    QuotingCase{"/x/リカ", "/x/リカ", "/x/リカ"}));

TEST(AutostartEntry, TryExecNamesTheProgramItself) {
  const std::string entry = AutostartEntryText("/home/a b/pomuru", "");
  // TryExec holds a plain path and no command line, so the space brings no quotes here, unlike in
  // Exec.
  EXPECT_EQ(EntryValue(entry, "TryExec"), "/home/a b/pomuru");
  EXPECT_EQ(EntryValue(entry, "Path"), std::nullopt);
}

// What the desktop would not carry out is refused, with the reason.
TEST(AutostartEntry, RefusesPathsTheDesktopCannotStart) {
  struct Refused {
    const char* program;
    const char* folder;
    const char* reason;
  };
  // A line break in a path would start a further key line in the entry, and Exec reads a percent
  // sign as the start of a field code. The reason is matched as a part of the message.
  const Refused cases[] = {
      {"/x/a\nExec=/bin/evil", "", "control character"},
      {"/usr/bin/pomuru", "/x/\t", "control character"},
      {"/x/100%/pomuru", "", "holds %"},
      {"/x/\xff/pomuru", "", "not UTF-8"},
      {"/usr/bin/pomuru", "/home/caf\xe9", "not UTF-8"},
      {"/usr/bin/pomuru", "/home/\xc0\xaf", "not UTF-8"},        // an overlong "/"
      {"/usr/bin/pomuru", "/home/\xed\xa0\x80", "not UTF-8"},  // a lone surrogate
      {"/usr/bin/pomuru", "/home/\xe3\x83", "not UTF-8"},        // cut short
  };
  for (const Refused& c : cases) {
    // The two functions must agree: a path with a refusal reason yields no entry text at all.
    EXPECT_EQ(AutostartEntryText(c.program, c.folder), "") << c.program << " " << c.folder;
    EXPECT_NE(AutostartRefusal(c.program, c.folder).find(c.reason), std::string::npos)
        << AutostartRefusal(c.program, c.folder);
  }
  // A percent sign is refused in the program path but accepted in the folder, since Path has no
  // field codes. Spaces and valid UTF-8 kana are fine in it too.
  EXPECT_EQ(AutostartRefusal("/x/リカ/pomuru", "/home/100% ﾘｶ"), "");
}

}  // namespace
