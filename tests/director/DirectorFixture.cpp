/*
 * Builds a small running game for each test: a temporary folder with fixture archives, a real main
 * window and an idle pet. Commands and paints reach the game through the window procedure, while
 * tests can also call the handlers directly. Dialogs are answered by callbacks queued beforehand,
 * which record what was shown before replying. Random results are fixed by seeding the shared
 * generator.
 */
#include "director/DirectorFixture.h"

#include <unistd.h>

#include <cstdio>

#include "app/GameTick.h"
#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "dialogs/OpenDialogs.h"
#include "director/AnimationDirector.h"
#include "director/CommandHandler.h"
#include "director/FixtureArchives.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Painting.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

std::intptr_t MainProc(platform::WindowHandle window, platform::MessageKind kind,
                       std::uintptr_t wParam, std::intptr_t lParam) {
  switch (kind) {
    case platform::MessageKind::Paint:
      platform::BeginPaint(window);
      RepaintScene();
      platform::EndPaint(window);
      return 0;
    case platform::MessageKind::Command:
      HandleCommand(wParam, lParam);
      return 0;
    default:
      return platform::DefaultWindowProc(window, kind, wParam, lParam);
  }
}

}  // namespace

// Takes its own copy, so the caller's text keeps its line breaks.
std::string Flat(std::string text) {
  std::erase(text, '\n');
  return text;
}

// The order matters: the archives are written after the move into the new folder, and the window
// exists before the skin loader receives its handle. Failures use EXPECT because GoogleTest's
// ASSERT macros return, which a constructor does not allow.
DirectorTest::DirectorTest() {
  previousFolder = std::filesystem::current_path();
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/director-test-XXXXXX";
  folder = mkdtemp(pattern);
  std::filesystem::current_path(folder);
  WriteFixtureArchives();

  platform::RegisterWindowClass("DirectorTestMainWnd", 0, MainProc);
  // Created without the visible style, so that nothing is painted before the skins and canvases
  // exist.
  game->mainWindow = platform::CreateWindow("DirectorTestMainWnd", "main", platform::style::kPopup,
                                            48, 32, 200, 200, 0, nullptr);
  EXPECT_TRUE(LoadFrameSkin(*loaded, game->mainWindow));
  EXPECT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  game->petState.Init();
  EXPECT_TRUE(LoadButtonSkin());
  EXPECT_EQ(CreateSceneCanvases(), 1);
  static_cast<void>(LoadPetAreaBackground(*loaded, game->mainWindow));  // optional
  game->random.Seed(1);
  StartAnimation(kAnimationIdle);
  platform::ShowWindow(game->mainWindow, platform::ShowCommand::Show);
  desktop.RunUntilIdle();
}

DirectorTest::~DirectorTest() {
  ReleaseButtonSkin();
  ReleaseFrameSkin(*loaded);
  ReleaseCharacterData(loaded->characterData);
  platform::ResetWindowSystem();
  // Leaves the temporary folder before deleting it.
  std::filesystem::current_path(previousFolder);
  std::filesystem::remove_all(folder);
}

// Tries seeds from 1 upwards until the first draw gives the percent, then seeds again because the
// trial used that draw up. The percent must be 0 to 99, or the search never ends.
void DirectorTest::SeedForPercent(int percent) {
  for (std::uint32_t seed = 1;; ++seed) {
    game->random.Seed(seed);
    if (game->random.Next() % 100 == percent) {
      game->random.Seed(seed);
      return;
    }
  }
}

void DirectorTest::Ticks(int count) {
  for (int i = 0; i < count; ++i) GameTick();
}

// Call this before the command that opens the dialog. Each callback answers one dialog, the last
// in the list.
void DirectorTest::AnswerDialogs(int count, int command) {
  for (int i = 0; i < count; ++i) {
    desktop.WhenIdle([this, command] {
      std::vector<OpenDialogView> open = ViewOpenDialogs();
      ASSERT_FALSE(open.empty()) << "no dialog to answer";
      SeenDialog seen;
      for (const std::string& text : open.back().texts) {
        seen.texts.push_back(platform::FromShiftJis(text));
      }
      // Copied before the answer is posted, so it holds the form from while the dialog was open.
      seen.form = game->petState.form;
      seenDialogs.push_back(seen);
      platform::PostMessage(open.back().window, platform::MessageKind::Command,
                            static_cast<std::uintptr_t>(command), 0);
    });
  }
}

std::vector<std::string> DirectorTest::SeenTexts() const {
  std::vector<std::string> out;
  for (const SeenDialog& dialog : seenDialogs) {
    std::string joined;
    for (const std::string& text : dialog.texts) joined += text;
    out.push_back(joined);
  }
  return out;
}

platform::Surface DirectorTest::MainPixels() { return desktop.WindowPixels(game->mainWindow); }

// The expected vectors in the tests rely on this order.
std::vector<int> DirectorTest::CareButtonsEnabled() const {
  return {ui->trainButton.enabled, ui->studyButton.enabled, ui->charmButton.enabled,
          ui->praiseButton.enabled, ui->drinkButton.enabled};
}

}  // namespace director_testing
