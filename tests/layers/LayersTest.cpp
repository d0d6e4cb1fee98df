// Every include under src/ follows the layering in src/layers.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "LayerRules.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = fs::path(POMURU_SOURCE_DIR) / "src";

// Puts each message on its own line, so a failing test shows all the findings at once.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(Layers, NoSourceIncludesAboveItsLayer) {
  const LayerEdges edges = ReadLayerEdges(kSourceRoot / "layers.txt");
  // ReadLayerEdges returns an empty map when the file cannot be opened. Stopping here gives one
  // clear message instead of one for each source file in an unlisted folder.
  ASSERT_TRUE(edges.count("app") && edges.count("platform/graphics")) << "layers.txt not read";
  const std::vector<std::string> problems = CrossingIncludes(kSourceRoot, edges);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The running game's shared records are for the screens: below them, what a
// function reads and writes shows in its signature.
const std::vector<std::string> kRunningGameRecords = {"game", "loaded", "ui", "dialogRecords",
                                                     "currentGame"};

TEST(Layers, LayersBelowTheScreensAreHandedWhatTheyUse) {
  // A folder that does not exist would yield no uses and pass unnoticed, so these names must
  // follow any renaming under src/.
  const std::vector<std::string> uses =
      AmbientNameUses(kSourceRoot, {"pet", "game", "data"}, kRunningGameRecords);
  EXPECT_TRUE(uses.empty()) << Joined(uses);
}

// CrossingIncludes looks up only folders that hold sources, so it would not notice a misspelt or
// removed folder in the list. Both sides of each entry are checked here.
TEST(Layers, EveryListedLowerFolderIsAFolderOfItsOwn) {
  for (const auto& [folder, lower] : ReadLayerEdges(kSourceRoot / "layers.txt")) {
    EXPECT_TRUE(fs::is_directory(kSourceRoot / folder)) << folder;
    for (const std::string& below : lower) {
      EXPECT_TRUE(fs::is_directory(kSourceRoot / below)) << folder << " lists " << below;
    }
  }
}

// A small tree with one include of each kind shows what the checker reports.
class LayerCheckTest : public ::testing::Test {
 protected:
  // The test's name keeps the trees of this fixture's tests apart. The same path can come up again
  // in a later run, so remains of an interrupted one are removed first; stray files would add
  // messages to the exact lists expected below.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("pomuru-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // high may include low, low nothing but itself, and low/deep may include low but not the other
    // way round.
    Write("layers.txt", "# top first\nhigh: low\nlow:\nlow/deep: low\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // An output stream does not create folders, so the parents are made first.
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name) << text;
  }
  std::vector<std::string> Check() {
    return CrossingIncludes(root_, ReadLayerEdges(root_ / "layers.txt"));
  }

  fs::path root_;
};

TEST_F(LayerCheckTest, ReportsEachUpwardIncludeWithItsFileAndLine) {
  Write("high/Top.cpp",
        "#include \"high/Top.h\"\n#include <vector>\n#include \"low/Base.h\"\n#include "
        "\"Local.h\"\n");
  Write("low/Base.h",
        "#pragma once\n\n  #  include \"high/Top.h\"\n#include \"low/deep/Inner.h\"\n");
  Write("low/deep/Inner.h", "#include \"low/Base.h\"\n#include \"high/Top.h\"\n");
  Write("low/notes.txt", "#include \"high/Top.h\"\n");
  EXPECT_EQ(Check(),
            (std::vector<std::string>{
                "low/Base.h:3: includes \"high/Top.h\", which \"low\" may not include",
                "low/Base.h:4: includes \"low/deep/Inner.h\", which \"low\" may not include",
                "low/deep/Inner.h:2: includes \"high/Top.h\", which \"low/deep\" may not include",
            }));
}

TEST_F(LayerCheckTest, ReportsAFolderTheListLacks) {
  Write("stray/Loose.cpp", "#include \"low/Base.h\"\n");
  Write("Root.cpp", "");
  EXPECT_EQ(Check(), (std::vector<std::string>{
                         "Root.cpp: folder \"\" is not in the layer list",
                         "stray/Loose.cpp: folder \"stray\" is not in the layer list",
                     }));
}

TEST_F(LayerCheckTest, ReportsARunningGameRecordNamedAsAWholeWordOutsideComments) {
  Write("low/Use.cpp",
        "int a = game->day;\n"
        "// game-> in a comment\n"
        "int b = gameState.day + endgame;\n"
        "f(*game);  // game\n");
  Write("high/Free.cpp", "int c = game->day;\n");
  EXPECT_EQ(AmbientNameUses(root_, {"low"}, {"game"}),
            (std::vector<std::string>{"low/Use.cpp:1: names \"game\"",
                                      "low/Use.cpp:4: names \"game\""}));
}

}  // namespace
