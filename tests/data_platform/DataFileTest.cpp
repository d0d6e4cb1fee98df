// Opening data files and the warning, error and plain boxes.
#include <unistd.h>

#include <climits>

#include "LoaderFixture.h"
#include "data/DataFile.h"
#include "data/ErrorReport.h"
#include "data/RegularFile.h"
#include "ui/SharedRecords.h"

namespace {

// The warning names the running program, so the expected text has to find that name at run time.
// readlink adds no closing zero, hence the length n, and a failure of -1 becomes an empty string.
// The + 1 drops the slash; without a slash npos + 1 wraps to 0 and keeps the whole name.
std::string OwnExecutableName() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  std::string full(path, n > 0 ? static_cast<std::size_t>(n) : 0);
  return full.substr(full.find_last_of('/') + 1);
}

// Rebuilds the expected warning word for word. The file's name appears three times with the
// download line and twice without it.
std::string MissingText(const std::string& name) {
  const std::string text = "ファイル " + name + " が開けません。\n\n＜ひとくちメモ＞\n" + name +
                           " は実行ファイル " + OwnExecutableName() +
                           " と\n同じフォルダに存在しなければいけません。";
  // A build without a web address leaves out the line that would point to it.
  if (std::string(POMURU_MAKER_URL).empty()) return text;
  return text + "\n\n" + name + " は下記サイトでも入手可能です。\n" + POMURU_MAKER_URL;
}

using DataFileTest = LoaderTest;

// Each loader must fail with one more box than before, and the assertion on the count has to come
// before back() is used.
TEST_F(DataFileTest, MissingArchiveNamesTheFileThriceAndTheProgramOnce) {
  struct Case {
    const char* name;
    int (*load)();
  };
  for (Case c : {Case{"Rika.pm", LoadCharacterIntoGame}, Case{"Frame.pm", LoadFrameSkinIntoGame}}) {
    SCOPED_TRACE(c.name);
    std::size_t before = desktop.MessageBoxes().size();
    EXPECT_EQ(c.load(), 0);
    ASSERT_EQ(Boxes().size(), before + 1);
    ShownBox box = Boxes().back();
    EXPECT_EQ(box.kind, platform::MessageBoxKind::Warning);
    EXPECT_EQ(box.title, "リカのぽむる 警告");
    EXPECT_EQ(box.text, MissingText(c.name));
  }
}

TEST_F(DataFileTest, ArchiveTooLargeForMemoryIsWarnedAboutByName) {
  WriteOrFail("Frame.pm", SmallFrameSkin());
  std::vector<std::uint8_t> bytes;
  FrameSkinArchive archive;
  // The file exists and can be read, so the failure comes from the decoder. ReadArchive must catch
  // the bad_alloc, warn with the file's name and return false. The + at the call turns the lambda
  // into a plain function pointer.
  auto outOfMemory = [](std::span<const std::uint8_t>, FrameSkinArchive&) -> DecodeStatus {
    throw std::bad_alloc();
  };
  EXPECT_FALSE(ReadArchive(loaded->dataFolders, "Frame.pm", kSkinArchiveMaxBytes, bytes, archive,
                           +outOfMemory));
  EXPECT_EQ(OnlyWarning(), "Frame.pm 展開用メモリの\n確保に失敗しました。");
}

// A save file may be absent, so with Silent the null result is the sole sign of it.
TEST_F(DataFileTest, MissingFileWithoutReportShowsNothing) {
  EXPECT_EQ(OpenDataFile(loaded->dataFolders, "SaveData.dat", "rb", WhenMissing::Silent), nullptr);
  EXPECT_TRUE(Boxes().empty());
}

// Loading must ask for read access only, since the archive may be write-protected.
TEST_F(DataFileTest, ReadOnlyArchiveIsRead) {
  WriteOrFail("Rika.pm", SmallCharacter(48));
  MakeReadOnly("Rika.pm");
  EXPECT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  EXPECT_TRUE(Boxes().empty());
}

// The title follows from the function called, while the first two also fill in a printf-style
// format. The count is asserted first because the checks index the list directly.
TEST_F(DataFileTest, BoxTitlesFollowTheKind) {
  ShowError("%sの起動を\n中止します。", kAppTitleText);
  ShowWarning("%d", 7);
  ShowAppMessageBox(0, "plain");
  std::vector<ShownBox> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Error);
  EXPECT_EQ(boxes[0].title, "リカのぽむる エラー");
  EXPECT_EQ(boxes[0].text, "リカのぽむるの起動を\n中止します。");
  EXPECT_EQ(boxes[1].title, "リカのぽむる 警告");
  EXPECT_EQ(boxes[1].text, "7");
  EXPECT_EQ(boxes[2].kind, platform::MessageBoxKind::Plain);
  EXPECT_EQ(boxes[2].title, "リカのぽむる");
}

}  // namespace
