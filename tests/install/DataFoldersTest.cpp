// Where the program reads its data files and keeps its save: the working folder
// when it holds the data files, otherwise the share folder beside the program
// and the user's data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ScopedVariable.h"
#include "app/Game.h"
#include "data/CharacterData.h"
#include "data/DataFile.h"
#include "data/DataFolders.h"
#include "data/LoadedData.h"
#include "data/SaveFile.h"
#include "director/GameSaving.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/SharedRecords.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders first. The temporary stream closes at the end of its statement,
// so the file is complete on return.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// Reads from the current position to the end and leaves closing to the caller. The int keeps a
// byte of 0xFF apart from EOF.
std::string ReadText(std::FILE* file) {
  std::string text;
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// The permission bits without the file type. A path that cannot be examined gives 0, which fails a
// comparison with any mode expected below.
unsigned ModeOf(const fs::path& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// A scratch root with an install prefix, a home, and a working folder that
// holds no data files unless a test puts them there.
class DataFoldersTest : public ::testing::Test {
 protected:
  DataFoldersTest() {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/pomuru-folders-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(Work());
    fs::create_directories(Home());
    fs::create_directories(Share());
    fs::create_directories(root_ / "prefix" / "bin");
    // Remembered before the change, so the destructor can go back.
    previous_ = fs::current_path();
    fs::current_path(Work());
    home_.Set(Home().string());
    xdg_.Set(std::nullopt);
    // A fixed mask makes the mode checks independent of the caller's: a folder created with
    // default rights would come out as 0755, so 0700 has to be asked for.
    oldMask_ = umask(022);
  }
  ~DataFoldersTest() override {
    umask(oldMask_);
    // Leaves the scratch folder before it is deleted, so the process is not left in a folder that
    // no longer exists.
    fs::current_path(previous_);
    fs::remove_all(root_);
  }

  fs::path Root() const { return root_; }
  fs::path Work() const { return root_ / "work"; }
  fs::path Home() const { return root_ / "home"; }
  fs::path Share() const { return root_ / "prefix" / "share" / "pomuru"; }
  // Only a path: no program file is put there, and the share folder is found from the name, as
  // ../share/pomuru seen from bin.
  std::string Program() const { return (root_ / "prefix" / "bin" / "pomuru").string(); }

  ScopedVariable home_{"HOME"};
  ScopedVariable xdg_{"XDG_DATA_HOME"};
  Game game_;

 private:
  fs::path root_;
  fs::path previous_;
  mode_t oldMask_ = 0;
};

TEST_F(DataFoldersTest, ChoosesByWorkingFolderAndEnvironment) {
  const std::string xdgHome = (Root() / "xdg").string();
  const std::string userDefault = (Home() / ".local/share/pomuru").string();
  struct Case {
    const char* what;
    const char* fileInWorkingFolder;  // null: none
    std::optional<std::string> xdgDataHome;
    // An empty folder means the working folder, because names are then used as they are.
    std::string dataFolder, saveFolder;
  };
  // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME, and a
  // trailing slash must not be doubled. Frame.pm marks a working folder as holding the data; a
  // save alone does not.
  const Case cases[] = {
      {"the working folder holds the data files", "Frame.pm", xdgHome, "", ""},
      {"installed, XDG_DATA_HOME set", nullptr, xdgHome, Share().string(), xdgHome + "/pomuru"},
      {"installed, XDG_DATA_HOME with a trailing slash", nullptr, xdgHome + "/", Share().string(),
       xdgHome + "/pomuru"},
      {"installed, XDG_DATA_HOME unset", nullptr, std::nullopt, Share().string(), userDefault},
      {"installed, XDG_DATA_HOME empty", nullptr, "", Share().string(), userDefault},
      {"installed, XDG_DATA_HOME relative", nullptr, "data", Share().string(), userDefault},
      {"a stray save is not the data files", "SaveData.dat", xdgHome, Share().string(),
       xdgHome + "/pomuru"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one working folder, so a Frame.pm left by an earlier case would decide the
    // next one.
    for (const fs::directory_entry& entry : fs::directory_iterator(Work())) fs::remove(entry);
    if (c.fileInWorkingFolder != nullptr) WriteText(Work() / c.fileInWorkingFolder, "x");
    xdg_.Set(c.xdgDataHome);
    DataFolders chosen = FoldersFor(Program());
    EXPECT_EQ(chosen.dataFolder, c.dataFolder);
    EXPECT_EQ(chosen.saveFolder, c.saveFolder);
  }
}

TEST_F(DataFoldersTest, ChooseDataFoldersLooksBesideTheRunningProgram) {
  // The argument names nothing that exists, yet the result must follow the running executable,
  // which /proc/self/exe gives.
  loaded->dataFolders = ChooseDataFolders("no/such/program");
  fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(loaded->dataFolders.dataFolder,
            (self.parent_path().parent_path() / "share/pomuru").string());
  EXPECT_EQ(loaded->dataFolders.saveFolder, (Home() / ".local/share/pomuru").string());

  WriteText(Work() / "Frame.pm", "x");
  // With Frame.pm in the working folder a null program name is enough, and both folders become
  // empty.
  loaded->dataFolders = ChooseDataFolders(nullptr);
  EXPECT_EQ(loaded->dataFolders.dataFolder, "");
  EXPECT_EQ(loaded->dataFolders.saveFolder, "");
}

TEST_F(DataFoldersTest, PathsJoinFoldersAndKeepPaths) {
  loaded->dataFolders = {"/usr/share/pomuru", "/home/u/.local/share/pomuru"};
  EXPECT_EQ(loaded->dataFolders.DataPath("Rika.pm"), "/usr/share/pomuru/Rika.pm");
  // A name that is already an absolute path is returned unchanged, not joined to the folder.
  EXPECT_EQ(loaded->dataFolders.DataPath("/tmp/x/SaveData.dat"), "/tmp/x/SaveData.dat");
  EXPECT_EQ(loaded->dataFolders.SavePath("SaveData.dat"),
            "/home/u/.local/share/pomuru/SaveData.dat");
  // Empty folders add no slash; "/Rika.pm" would point to the root of the file system.
  loaded->dataFolders = {};
  EXPECT_EQ(loaded->dataFolders.DataPath("Rika.pm"), "Rika.pm");
  EXPECT_EQ(loaded->dataFolders.SavePath("SaveData.dat"), "SaveData.dat");
}

std::intptr_t PlainProc(platform::WindowHandle w, platform::MessageKind kind, std::uintptr_t wParam,
                        std::intptr_t lParam) {
  return platform::DefaultWindowProc(w, kind, wParam, lParam);
}

// The data-file operations themselves, on a headless desktop with a main window.
class DataFolderFilesTest : public DataFoldersTest {
 protected:
  // The headless desktop is a member, so it already exists when this body registers the class and
  // creates the window.
  DataFolderFilesTest() {
    platform::RegisterWindowClass("FoldersTestWnd", 0, PlainProc);
    game->mainWindow = platform::CreateWindow("FoldersTestWnd", "", platform::style::kPopup, 30, 40,
                                              200, 200, 0, nullptr);
    loaded->characterData.characterId = {'R', 'I', 'K', 'A'};
  }
  // Runs before the members are destroyed, so the window goes while its desktop still exists.
  ~DataFolderFilesTest() override { platform::DestroyWindow(game->mainWindow); }

  // Boxes add up over a whole test, so a later count includes earlier warnings.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const platform::RecordedMessageBox& box : desktop_.MessageBoxes()) {
      texts.push_back(platform::FromShiftJis(box.text));
    }
    return texts;
  }

 private:
  platform::HeadlessBackend desktop_;
};

TEST_F(DataFolderFilesTest, InstalledProgramReadsShareAndSavesInThePrivateUserFolder) {
  // Each file lies in just one of the two folders, so a read from the wrong one shows up as a
  // failure or as the wrong text.
  WriteText(Share() / "Frame.pm", "from the share folder");
  WriteText(Work() / "Rika.pm", "stray copy in the working folder");
  // Neither level exists yet, so saving has to create xdg, deeper and pomuru.
  const fs::path xdgHome = Root() / "xdg" / "deeper";
  xdg_.Set(xdgHome.string());
  loaded->dataFolders = FoldersFor(Program());

  std::FILE* frame = OpenDataFile(loaded->dataFolders, "Frame.pm", "rb", WhenMissing::Warn);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ReadText(frame), "from the share folder");
  std::fclose(frame);

  // Only the share folder counts; the warning names the bare file.
  EXPECT_EQ(OpenDataFile(loaded->dataFolders, "Rika.pm", "rb", WhenMissing::Warn), nullptr);
  ASSERT_EQ(BoxTexts().size(), 1u);
  // Finding the text at position 0 means the message starts with it; the rest is left open.
  EXPECT_EQ(BoxTexts()[0].rfind("ファイル Rika.pm が開けません。\n", 0), 0u) << BoxTexts()[0];

  game->petState.brains = 55;
  ASSERT_TRUE(SaveRunningGame());
  const fs::path save = xdgHome / "pomuru" / "SaveData.dat";
  EXPECT_EQ(fs::file_size(save), 48u);
  EXPECT_EQ(ModeOf(xdgHome / "pomuru"), 0700u);
  EXPECT_EQ(ModeOf(xdgHome), 0700u);
  EXPECT_FALSE(fs::exists(Work() / "SaveData.dat"));
  EXPECT_FALSE(fs::exists(Share() / "SaveData.dat"));
  // No file with the .new ending may remain beside the finished save.
  EXPECT_FALSE(fs::exists(xdgHome / "pomuru" / "SaveData.dat.new"));

  // With the pet reset, 55 can only come back from the save file. The decoy in the share folder
  // would show if loading looked there.
  game->petState = PetState{};
  WriteText(Share() / "SaveData.dat", "not this one");
  const std::optional<SaveRecord> saved = LoadGame(loaded->dataFolders);
  ASSERT_TRUE(saved.has_value());
  ApplyRecord(*saved, loaded->characterData.characterId, *game);
  EXPECT_EQ(game->petState.brains, 55);
  EXPECT_EQ(game->petState.loadedFromSave, 1);
  // Still just the warning about Rika.pm: saving and loading added none.
  EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(DataFolderFilesTest, ExistingUserFolderKeepsItsMode) {
  const fs::path folder = Root() / "xdg" / "pomuru";
  fs::create_directories(folder);
  // 0750 differs both from the 0755 that the mask gives a new folder and from the private 0700, so
  // a changed mode cannot go unnoticed. chmod is not subject to the mask.
  chmod(folder.c_str(), 0750);
  xdg_.Set((Root() / "xdg").string());
  loaded->dataFolders = FoldersFor(Program());
  ASSERT_TRUE(SaveRunningGame());
  EXPECT_TRUE(fs::exists(folder / "SaveData.dat"));
  EXPECT_EQ(ModeOf(folder), 0750u);
}

TEST_F(DataFolderFilesTest, SaveFolderThatCannotBeMadeFailsWithTheSaveWarning) {
  // No folder can be created below a plain file, so the save has nowhere to go. The call must
  // report failure with one warning, and a later load must find nothing.
  WriteText(Root() / "plain-file", "x");
  xdg_.Set((Root() / "plain-file").string());
  loaded->dataFolders = FoldersFor(Program());
  EXPECT_FALSE(SaveRunningGame());
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0].rfind("セーブデータファイル SaveData.dat が開けません。", 0), 0u);
  EXPECT_FALSE(LoadGame(loaded->dataFolders).has_value());
}

TEST_F(DataFolderFilesTest, WorkingFolderWithDataFilesKeepsEverythingThere) {
  // Both folders offer Frame.pm with different texts, so the text read tells which one won.
  WriteText(Work() / "Frame.pm", "from the working folder");
  WriteText(Share() / "Frame.pm", "from the share folder");
  xdg_.Set((Root() / "xdg").string());
  loaded->dataFolders = ChooseDataFolders(nullptr);

  std::FILE* frame = OpenDataFile(loaded->dataFolders, "Frame.pm", "rb", WhenMissing::Warn);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ReadText(frame), "from the working folder");
  std::fclose(frame);
  ASSERT_TRUE(SaveRunningGame());
  EXPECT_EQ(fs::file_size(Work() / "SaveData.dat"), 48u);
  // XDG_DATA_HOME is set, but neither it nor the default folder under HOME may be created when the
  // save stays in the working folder.
  EXPECT_FALSE(fs::exists(Root() / "xdg"));
  EXPECT_FALSE(fs::exists(Home() / ".local"));
}

// Run by the install check from a copy of this program in <prefix>/bin.
TEST(InstalledCopy, ReadsEveryDataFileFromItsShareFolder) {
  // Without the variable the test is skipped, so an ordinary run from a build folder does not fail
  // for want of an installation.
  const char* prefix = std::getenv("POMURU_INSTALL_PREFIX");
  if (prefix == nullptr)
    GTEST_SKIP() << "runs from an installed copy only: InstallIntoTemporaryPrefix runs it there";
  Game running(ChooseDataFolders(nullptr));
  // The running program's path has its symbolic links resolved, so the prefix must be resolved too
  // before the two are compared.
  EXPECT_EQ(fs::path(loaded->dataFolders.dataFolder), fs::canonical(prefix) / "share/pomuru");
  for (const char* name : {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp"}) {
    std::FILE* file = OpenDataFile(loaded->dataFolders, name, "rb", WhenMissing::Silent);
    // A missing file does not end the loop, so one run names all that are absent; only an opened
    // file is closed.
    EXPECT_NE(file, nullptr) << name;
    if (file != nullptr) std::fclose(file);
  }
}

}  // namespace
