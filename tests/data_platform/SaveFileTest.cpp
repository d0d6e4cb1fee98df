// The 48-byte save: what is written, what is restored, and that a failed save
// never damages the previous one.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "LoaderFixture.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "platform/window/Window.h"
#include "ui/SharedRecords.h"
#include "director/GameSaving.h"

namespace {

// Compared whole with the UTF-8 text from OnlyWarning, so every line break counts.
constexpr const char* kSaveWarning =
    "セーブデータファイル SaveData.dat が開けません。\n\n＜ひとくちメモ＞\nSaveData.dat "
    "が読み取り専用に\nなっているとセーブ処理が失敗します。\nプロパティで確認してください。";

std::intptr_t PlainProc(platform::WindowHandle w, platform::MessageKind kind, std::uintptr_t wParam,
                        std::intptr_t lParam) {
  return platform::DefaultWindowProc(w, kind, wParam, lParam);
}

// Gives each test a window at a known place and a character id, both of which go into the saved
// record.
class SaveFileTest : public LoaderTest {
 protected:
  SaveFileTest() {
    platform::RegisterWindowClass("SaveTestWnd", 0, PlainProc);
    // The top is negative on purpose: it shows that the sign survives being written and read back.
    game->mainWindow = platform::CreateWindow("SaveTestWnd", "", platform::style::kPopup, 120, -64,
                                              200, 200, 0, nullptr);
    // A record opens with these four bytes, and a load restores the pet only when they match.
    loaded->characterData.characterId = {'R', 'I', 'K', 'A'};
  }
  // Runs before the base destructor, so the window goes while the desktop still exists.
  ~SaveFileTest() override { platform::DestroyWindow(game->mainWindow); }

  // The record a save of the current state writes.
  static std::vector<std::uint8_t> SavedRecord() {
    // The file is removed again, so a test can then set up its own SaveData.dat and compare the
    // result with this record.
    EXPECT_TRUE(SaveRunningGame());
    std::vector<std::uint8_t> record = ReadFile("SaveData.dat");
    std::filesystem::remove("SaveData.dat");
    return record;
  }

  // A pet and settings that differ from every start value.
  static void PlayedState() {
    game->petState.brains = 71;
    game->petState.form = 9;
    game->petState.day = 12;
    game->petState.addicted = 1;
    game->stayOnTop = 1;
    game->collection[0] = 0;
    // A slot must hold the mark of its own index: a load turns other bytes into 0, and the round
    // trip would then differ.
    game->collection[9] = collectionMarks[9];
    game->collection[23] = collectionMarks[23];
  }
};

TEST_F(SaveFileTest, WritesTheRecordByteForByte) {
  PlayedState();
  ASSERT_TRUE(SaveRunningGame());
  EXPECT_TRUE(Boxes().empty());
  // The test never set these two: the save copied them from the window.
  EXPECT_EQ(game->windowX, 120);
  EXPECT_EQ(game->windowY, -64);

  // Four id bytes, then x and y as 32-bit little-endian numbers, then the stay-on-top byte. 120 is
  // 78 00 00 00 in hex and -64 is C0 FF FF FF. These 13 bytes, 24 for the collection and 11 for
  // the pet make 48.
  std::vector<std::uint8_t> expected = {'R', 'I',  'K',  'A',  120,  0, 0,
                                        0,   0xC0, 0xFF, 0xFF, 0xFF, 1};
  expected.insert(expected.end(), game->collection.begin(), game->collection.end());
  // Packed by the game's own Pack, so this checks where the pet's bytes stand in the file, not how
  // they are packed.
  std::array<std::uint8_t, 11> pet{};
  game->petState.Pack(pet);
  expected.insert(expected.end(), pet.begin(), pet.end());
  EXPECT_EQ(ReadFile("SaveData.dat"), expected);
  EXPECT_FALSE(std::filesystem::exists("SaveData.dat.new"));
}

TEST_F(SaveFileTest, RoundTripRestoresTheGame) {
  PlayedState();
  ASSERT_TRUE(SaveRunningGame());
  // Copies, because the game is reset before the load; otherwise the comparison would prove
  // nothing.
  PetState saved = game->petState;
  CollectionBytes savedCollection = game->collection;
  *game = GameState{};
  ASSERT_EQ(LoadSaveIntoGame(), 1);
  EXPECT_EQ(game->windowX, 120);
  EXPECT_EQ(game->windowY, -64);
  EXPECT_EQ(game->stayOnTop, 1);
  EXPECT_EQ(game->collection, savedCollection);
  EXPECT_EQ(game->petState.brains, saved.brains);
  EXPECT_EQ(game->petState.form, saved.form);
  EXPECT_EQ(game->petState.addicted, 1);
  EXPECT_EQ(game->petState.loadedFromSave, 1);
}

TEST_F(SaveFileTest, ShortAndForeignFilesRestoreWhatTheyHold) {
  // x is 10 and y is 20. The last byte is 7 rather than 1, to show that a nonzero value loads as
  // 1.
  std::vector<std::uint8_t> full = {'R', 'I', 'K', 'A', 10, 0, 0, 0, 20, 0, 0, 0, 7};
  // Form 5 holds its mark; every other byte is none and reads as 0.
  for (int i = 0; i < 24; ++i) full.push_back(i == 5 ? collectionMarks[5] : static_cast<std::uint8_t>(i + 1));
  for (int i = 0; i < 11; ++i) full.push_back(40);
  std::vector<std::uint8_t> foreign = full;
  foreign[3] = 'X';
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int x, y, top;
    bool petRestored;
    std::uint8_t collection5, brains;
  };
  // Bytes missing from a short file count as 0. With 9 bytes, x is 5 + 1 * 256 = 261, y is 9, and
  // the pet is restored with brains 0 because the id is complete. 37 bytes end just before the pet
  // (13 + 24), so the collection survives. An empty or foreign file fails the id check: the pet
  // keeps its starting brains of 30, but the place is still taken from the file.
  const Case cases[] = {
      {"empty", {}, 0, 0, 0, false, 0, 30},
      {"9 bytes", {'R', 'I', 'K', 'A', 5, 1, 0, 0, 9}, 261, 9, 0, true, 0, 0},
      {"37 bytes", std::vector<std::uint8_t>(full.begin(), full.begin() + 37), 10, 20, 1, true,
       collectionMarks[5], 0},
      {"foreign character", foreign, 10, 20, 1, false, 0, 30},
      {"longer than 48",
       [&] {
         // Twelve extra bytes after the 48, which must change nothing.
         auto b = full;
         b.resize(60, 9);
         return b;
       }(),
       10, 20, 1, true, collectionMarks[5], 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *game = GameState{};
    WriteBytesOrFail("SaveData.dat", c.bytes);
    // Even the empty file counts as a save that was loaded.
    ASSERT_EQ(LoadSaveIntoGame(), 1);
    EXPECT_EQ(game->windowX, c.x);
    EXPECT_EQ(game->windowY, c.y);
    EXPECT_EQ(game->stayOnTop, c.top);
    EXPECT_EQ(game->petState.loadedFromSave, c.petRestored ? 1 : 0);
    EXPECT_EQ(game->collection[5], c.collection5);
    EXPECT_EQ(game->petState.brains, c.brains);
  }
}

TEST_F(SaveFileTest, NoReadableSaveFileIsANewGame) {
  for (bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder named SaveData.dat" : "no save file");
    if (folder) std::filesystem::create_directory("SaveData.dat");
    EXPECT_EQ(LoadSaveIntoGame(), 0);
    // The default place stays, unlike with an empty file, which gives 0, 0.
    EXPECT_EQ(game->windowX, kDefaultWindowX);
    EXPECT_EQ(game->windowY, kDefaultWindowY);
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(SaveFileTest, FailedWriteKeepsTheOldSave) {
  ASSERT_TRUE(SaveRunningGame());
  std::vector<std::uint8_t> old = ReadFile("SaveData.dat");
  PlayedState();
  // If a failed save kept the window's new place, 300 and 200 would show up in the checks below.
  platform::MoveWindow(game->mainWindow, 300, 200, 200, 200);  // dragged since

  // Files may grow to 20 bytes only: the new save fails part way, like a full disk.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error that the save can report.
  void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit is lowered, so the process may raise it again without special rights.
  small.rlim_cur = 20;
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = SaveRunningGame();
  // Put back before the checks, so that the limit cannot cut short anything the test runner writes
  // to a file.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(OnlyWarning(), kSaveWarning);
  EXPECT_EQ(game->windowX, 120);  // as the good save left it, not the window's new place
  EXPECT_EQ(game->windowY, -64);
  EXPECT_EQ(ReadFile("SaveData.dat"), old);
  EXPECT_FALSE(std::filesystem::exists("SaveData.dat.new"));
}

TEST_F(SaveFileTest, ReadOnlySaveIsWarnedAndKept) {
  // Three bytes that no save would write, so any change to the file is noticed.
  WriteBytesOrFail("SaveData.dat", {1, 2, 3});
  MakeReadOnly("SaveData.dat");
  EXPECT_FALSE(SaveRunningGame());
  EXPECT_EQ(OnlyWarning(), kSaveWarning);
  EXPECT_EQ(game->windowX, kDefaultWindowX);
  EXPECT_EQ(game->windowY, kDefaultWindowY);
  EXPECT_EQ(ReadFile("SaveData.dat"), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A save reached through symbolic links goes to where they lead: the links
// stay, the target holds the new record and nothing is left beside either.
TEST_F(SaveFileTest, SymlinkedSaveUpdatesItsTarget) {
  namespace fs = std::filesystem;
  PlayedState();
  const std::vector<std::uint8_t> record = SavedRecord();
  // `link` builds the files and links of a case; `target` is the file that must end up with the
  // record.
  struct Case {
    const char* name;
    std::function<void()> link;
    const char* target;
  };
  const Case cases[] = {
      {"relative, into a folder",
       [] {
         fs::create_directory("saves");
         WriteBytesOrFail("saves/pet.dat", {1, 2, 3});
         fs::create_symlink("saves/pet.dat", "SaveData.dat");
       },
       "saves/pet.dat"},
      {"absolute",
       [] {
         WriteBytesOrFail("elsewhere.dat", {1, 2, 3});
         fs::create_symlink(fs::absolute("elsewhere.dat"), "SaveData.dat");
       },
       "elsewhere.dat"},
      {"a chain of two",
       [] {
         fs::create_directory("a");
         WriteBytesOrFail("a/last.dat", {1, 2, 3});
         // A relative link is resolved from its own folder, so this one leads to a/last.dat, not
         // to last.dat in the working folder.
         fs::create_symlink("last.dat", "a/middle");
         fs::create_symlink("a/middle", "SaveData.dat");
       },
       "a/last.dat"},
      {"to a file not there yet",
       [] {
         fs::create_directory("later");
         // The link dangles: the folder exists, and the save has to create the file in it.
         fs::create_symlink("later/first.dat", "SaveData.dat");
       },
       "later/first.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.link();
    ASSERT_TRUE(SaveRunningGame());
    // is_symlink looks at the link itself, so a save that replaced the link with a plain file
    // fails here.
    EXPECT_TRUE(fs::is_symlink("SaveData.dat"));
    EXPECT_EQ(ReadFile(c.target), record);
    EXPECT_FALSE(fs::exists(std::string(c.target) + ".new"));
    EXPECT_FALSE(fs::exists("SaveData.dat.new"));
    // Clears what any of the cases made; remove_all ignores missing names and removes a link
    // without following it.
    for (const char* made : {"SaveData.dat", "saves", "elsewhere.dat", "a", "later"}) {
      fs::remove_all(made);
    }
  }
  EXPECT_TRUE(Boxes().empty());
}

// The folder refuses new files (read-only), the save itself is writable: the
// save is rewritten where it is, cut to its 48 bytes. Root may write any
// folder, so then the save runs in a child process as nobody.
TEST_F(SaveFileTest, FolderThatRefusesNewFilesRewritesTheSaveInPlace) {
  PlayedState();
  const std::vector<std::uint8_t> record = SavedRecord();
  // Longer than a record, so a save that did not cut the file would leave a tail of sevens.
  WriteBytesOrFail("SaveData.dat", std::vector<std::uint8_t>(60, 7));
  // Writable by everyone, since the child may run as a user who does not own the file.
  chmod("SaveData.dat", 0666);
  const bool asRoot = geteuid() == 0;
  // As root, 0755 lets nobody enter the folder but not add files. Otherwise the test owns the
  // folder, and 0555 takes that right from the owner too.
  chmod(".", asRoot ? 0755 : 0555);
  // The child gets a copy of the whole game, so it saves the same state; only the file and its
  // exit status come back.
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is dropped, the process may no longer change its
    // group.
    if (asRoot && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    // 1 means saved, 0 a failed save and 2 that the user could not be changed. _exit skips the
    // test runner's exit handlers in the child.
    _exit(SaveRunningGame() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Comes before the assertion, which may leave the test early, so that the fixture can still
  // empty the folder.
  chmod(".", 0700);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadFile("SaveData.dat"), record);
  EXPECT_FALSE(std::filesystem::exists("SaveData.dat.new"));
}

TEST_F(SaveFileTest, ATempFileLeftByAKilledSaveGoesAtTheNextStart) {
  namespace fs = std::filesystem;
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "beside the link's target" : "beside the save");
    const std::string target = linked ? "real.dat" : "SaveData.dat";
    WriteBytesOrFail(target, {});
    if (linked) fs::create_symlink(target, "SaveData.dat");
    WriteBytesOrFail(target + ".new", {9, 9});
    // The result does not matter here; the load is called for its clearing away of the temporary
    // file.
    LoadSaveIntoGame();
    EXPECT_FALSE(fs::exists(target + ".new"));
    EXPECT_TRUE(fs::exists(target));
    // Without a link both names are the same file, and the second remove then finds nothing, which
    // is no error.
    fs::remove("SaveData.dat");
    fs::remove(target);
  }
}

}  // namespace
