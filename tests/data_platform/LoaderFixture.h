/*
 * Runs a data test against real files: the fixture makes a new folder the working directory, so
 * code that opens a file by its bare name reads and writes there. The load helpers below act on
 * the shared `loaded` and `game` objects, not on the fixture. Warnings land in the headless
 * desktop, from which tests read them back as UTF-8.
 */
#pragma once
// A headless desktop and a fresh temporary working folder in which the test
// writes the data files, in a fresh Game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/BitmapLoader.h"
#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/SaveFile.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/ArchiveBuilder.h"
#include "ui/SharedRecords.h"

struct ShownBox {
  platform::MessageBoxKind kind;
  std::string title;  // UTF-8
  std::string text;
};

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a
    // literal.
    char pattern[] = "/tmp/pomuru-loaders-XXXXXX";
    folder_ = mkdtemp(pattern);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  // The body runs before the members go, so the game and desktop still exist while data is
  // released. The old folder is restored before this one is deleted.
  ~LoaderTest() override {
    ReleaseCharacterData(loaded->characterData);
    ReleaseFrameSkin(*loaded);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // A missing file gives an empty vector, just as an empty file does.
  static std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void MakeReadOnly(const std::string& name) { chmod(name.c_str(), 0444); }

  std::vector<ShownBox> Boxes() const {
    std::vector<ShownBox> boxes;
    for (const platform::RecordedMessageBox& box : desktop.MessageBoxes()) {
      boxes.push_back(
          {box.kind, platform::FromShiftJis(box.title), platform::FromShiftJis(box.text)});
    }
    return boxes;
  }
  // The one warning shown so far, in UTF-8; fails unless exactly one was shown.
  std::string OnlyWarning() const {
    std::vector<ShownBox> boxes = Boxes();
    EXPECT_EQ(boxes.size(), 1u);
    // EXPECT_EQ does not stop the function, so this keeps boxes[0] from being read when there is
    // none.
    if (boxes.size() != 1) return "";
    EXPECT_EQ(boxes[0].kind, platform::MessageBoxKind::Warning);
    EXPECT_EQ(boxes[0].title, "リカのぽむる 警告");
    return boxes[0].text;
  }

  // Declared before the game, so it is built first and destroyed last.
  platform::HeadlessBackend desktop;
  Game game_;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

// The loads of start-up, into the running Game.
inline int LoadCharacterIntoGame() {
  return LoadCharacterArchive(loaded->dataFolders, loaded->characterData);
}
inline int LoadFrameSkinIntoGame() { return LoadFrameSkin(*loaded, game->mainWindow); }
// Returns 0 and leaves the game untouched when there is no save to read.
inline int LoadSaveIntoGame() {
  const std::optional<SaveRecord> saved = LoadGame(loaded->dataFolders);
  if (!saved) return 0;
  ApplyRecord(*saved, loaded->characterData.characterId, *game);
  return 1;
}

inline std::string DamagedText(const std::string& name) {
  return "ファイル " + name + " が\n壊れています。";
}
