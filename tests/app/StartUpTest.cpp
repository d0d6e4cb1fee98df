// Start-up in-process, each case in a fresh Game on a copy of the default
// data files: what each missing file says, and that only a whole start-up
// shows the window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "app/Game.h"
#include "app/ProgramEntry.h"
#include "game/GameState.h"
#include "platform/system/InstanceLock.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/SharedRecords.h"

namespace {

struct Box {
  platform::MessageBoxKind kind;
  std::string title;  // UTF-8
  std::string text;
};

class StartUpTest : public ::testing::Test {
 protected:
  StartUpTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
  }
  ~StartUpTest() override {
    platform::ReleaseInstanceLocks();
    std::filesystem::current_path(previous_);
  }

  // Runs the program in `running`; a start-up that succeeds is ended by a
  // quit as soon as its loop waits.
  int Run(Game& running) {
    desktop.WhenIdle([] { platform::PostQuitMessage(0); });
    ProgramOptions options;
    options.randomSeed = 1;
    return RunProgram(running, options);
  }

  std::vector<Box> Boxes() const {
    std::vector<Box> boxes;
    for (const platform::RecordedMessageBox& box : desktop.MessageBoxes()) {
      boxes.push_back(
          {box.kind, platform::FromShiftJis(box.title), platform::FromShiftJis(box.text)});
    }
    return boxes;
  }

  platform::HeadlessBackend desktop;
  DataFolder folder_;

 private:
  std::filesystem::path previous_;
};

TEST_F(StartUpTest, EachMissingFileStopsItWithItsWarningAndTheErrorBox) {
  struct Case {
    const char* missing;
    bool starts;
  };
  const Case cases[] = {
      {"Frame.pm", false},    {"Rika.pm", false},
      {"Button.pm", false},   {"Back.bmp", true},  // the scene then draws no background
      {"SaveData.dat", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    DataFolder fresh;
    std::filesystem::current_path(fresh.Path());
    fresh.Remove(c.missing);
    const std::size_t boxesBefore = desktop.MessageBoxes().size();
    {
      Game running;
      EXPECT_EQ(Run(running), 0);
      EXPECT_EQ(platform::IsWindowVisible(game->mainWindow), c.starts);
    }
    // As a new process would: no windows, no classes, no lock.
    platform::ResetWindowSystem();
    platform::ReleaseInstanceLocks();
    const std::vector<Box> boxes = Boxes();
    const std::vector<Box> shown(boxes.begin() + static_cast<std::ptrdiff_t>(boxesBefore),
                                 boxes.end());
    if (c.starts) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, platform::MessageBoxKind::Warning);
    EXPECT_EQ(shown[0].title, "リカのぽむる 警告");
    EXPECT_EQ(shown[0].text.rfind(std::string("ファイル ") + c.missing + " が開けません。", 0), 0u)
        << shown[0].text;
    EXPECT_EQ(shown[1].kind, platform::MessageBoxKind::Error);
    EXPECT_EQ(shown[1].title, "リカのぽむる エラー");
    EXPECT_EQ(shown[1].text, "リカのぽむるの起動を\n中止します。");
  }
}

TEST_F(StartUpTest, ADamagedFileIsReportedAsDamaged) {
  std::filesystem::resize_file("Rika.pm", 10);
  Game running;
  EXPECT_EQ(Run(running), 0);
  EXPECT_FALSE(platform::IsWindowVisible(game->mainWindow));
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "ファイル Rika.pm が\n壊れています。");
  EXPECT_EQ(boxes[1].text, "リカのぽむるの起動を\n中止します。");
}

// A save folder that cannot be locked is an error naming it, with a failing
// exit status, not a second copy's silent end.
TEST_F(StartUpTest, ASaveFolderThatCannotBeLockedIsAnErrorNamingIt) {
  const std::string notAFolder = folder_.Path() + "/SaveData.dat";
  std::ofstream(notAFolder) << "x";
  {
    Game running(DataFolders{"", notAFolder});
    EXPECT_EQ(Run(running), 1);
    EXPECT_FALSE(platform::IsWindow(game->mainWindow));
  }
  const std::vector<Box> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Error);
  EXPECT_EQ(boxes[0].title, "リカのぽむる エラー");
  EXPECT_NE(boxes[0].text.find(notAFolder), std::string::npos) << boxes[0].text;
  EXPECT_NE(boxes[0].text.find("ロック"), std::string::npos) << boxes[0].text;
}

}  // namespace
