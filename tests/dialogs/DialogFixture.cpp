/*
 * Builds the world a dialog test runs in: a temporary working folder, a main window, and a frame
 * skin and character archive written to disk and then loaded. The constructor's order matters,
 * since loading needs both the files and the window. Tests drive a dialog through RunShown: it
 * queues an action, calls the blocking show function, and the action runs inside that dialog's
 * message loop. Pictures and texts carry their own index, so a test can tell which entry a screen
 * picked.
 */
#include "dialogs/DialogFixture.h"

#include <unistd.h>

#include <filesystem>

#include "data/CharacterArchive.h"
#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "dialogs/OpenDialogs.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "support/ArchiveBuilder.h"
#include "ui/SharedRecords.h"

namespace dialogs_test {
namespace {

CharacterSource DialogCharacter() {
  CharacterSource source;
  source.characterId = {'R', 'I', 'K', 'A'};
  for (int e = 0; e < kCharacterImages; ++e) {
    // The index also goes into the green channel, which holds it because there are 24 x 3 + 24 =
    // 96 entries.
    source.images.push_back(SolidImage(e + 1, 3, platform::MakeColour(200, e, 50)));
  }
  source.formNames[0] = platform::ToShiftJis(kPetNameUtf8);
  for (int f = 1; f < kFormNameCount; ++f)
    source.formNames[f] = std::string("F").append(std::to_string(f));
  // Replaces the name the loop has just given this form, so it has to come after it.
  source.formNames[kRanAwayForm] = "Gone";
  for (int a = 0; a < kAnimationCount; ++a) {
    // The remainder keeps the image within a form's three: animation 5 starts at image 2, which
    // the greeting test expects.
    source.animations[a] = AnimationSource{a % kImagesPerForm, 1, {0}};
  }
  source.animations[0] = AnimationSource{0, 3, {0, 1, 2}};
  source.animations[1] = AnimationSource{0, 2, {0, 1}};
  for (int r = 0; r < kLetterLineCount; ++r)
    source.letterLines[r] = std::string("L").append(std::to_string(r));
  return source;
}

}  // namespace

// Index 3 is the colour from which the bevel test works out its rings.
platform::Colour SkinColour(int index) {
  if (index == 3) return platform::MakeColour(100, 150, 200);
  return platform::MakeColour(10 + index, 20 + index, 30 + index);
}

DialogTest::DialogTest() {
  previousFolder = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "dialogs-XXXXXX").string();
  // mkdtemp fills in the six X's in place, so the pattern must be a writable string.
  folder = mkdtemp(pattern.data());
  std::filesystem::current_path(folder);

  game->petState.Init();
  platform::RegisterWindowClass("TestMainWnd", 0, platform::DefaultWindowProc);
  game->mainWindow = platform::CreateWindow("TestMainWnd", "main",
                                            platform::style::kPopup | platform::style::kVisible, 0,
                                            0, 200, 200, 0, nullptr);
  WriteFrameSkin();
  WriteCharacter();
  LoadArchives();
}

// Windows go first, so none is left that could paint with the pictures released next.
DialogTest::~DialogTest() {
  platform::ResetWindowSystem();
  ReleaseCharacterData(loaded->characterData);
  ReleaseFrameSkin(*loaded);
  std::filesystem::current_path(previousFolder);
  std::filesystem::remove_all(folder);
}

void DialogTest::WriteFrameSkin() {
  FrameSkinSource source;
  for (int e = 0; e < kFrameSkinEntryCount; ++e) {
    source.images.push_back(SolidImage(8, 8, platform::MakeColour(e * 6, 90, 120)));
  }
  source.images[1] = SolidImage(8, 8, kTileColour);
  for (int e = 12; e <= 20; ++e)
    source.images[e] = SolidImage(48, 32, platform::MakeColour(e * 10, 30, 60));
  for (int i = 0; i < kSkinColourCount; ++i) source.colours[i] = SkinColour(i);
  WriteOrFail(kFrameSkinName, source);
}

void DialogTest::WriteCharacter() {
  characterBytes = WriteOrFail(kCharacterArchiveName, DialogCharacter());
}

// Decodes the kept bytes to find where the letters start; record 191 lies 191 x 32 = 6112 bytes
// further on. Pass at most 32 bytes. The file changes, but the loaded data does not until it is
// loaded again.
void DialogTest::PatchLetterRecord(int record, const std::vector<std::uint8_t>& bytes) {
  CharacterArchive decoded;
  ASSERT_TRUE(DecodeCharacterArchive(characterBytes, decoded).Ok());
  std::size_t at = decoded.letterLinesOffset + 32u * static_cast<std::size_t>(record);
  std::fill(characterBytes.begin() + at, characterBytes.begin() + at + 32, 0);
  std::copy(bytes.begin(), bytes.end(), characterBytes.begin() + at);
  WriteBytesOrFail(kCharacterArchiveName, characterBytes);
}

void DialogTest::LoadArchives() {
  ASSERT_TRUE(LoadFrameSkin(*loaded, game->mainWindow));
  ASSERT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
}

void DialogTest::RemoveFile(const char* name) { std::filesystem::remove(name); }

int DialogTest::RunShown(const std::function<int()>& show,
                         const std::function<void(DialogWindow&)>& look, int endCommand) {
  desktop.WhenIdle([this, look, endCommand] {
    DialogWindow& dialog = TopDialog();
    look(dialog);
    // Reached even when an ASSERT in look fails, since that leaves just look; the dialog still
    // ends.
    platform::PostMessage(dialog.window, platform::MessageKind::Command,
                          static_cast<std::uintptr_t>(endCommand), 0);
  });
  return show();
}

platform::Point DialogTest::OnScreen(const DialogWindow& dialog, int x, int y) {
  return platform::Point{dialog.x + x, dialog.y + y};
}

DialogWindow& DialogTest::TopDialog() {
  EXPECT_FALSE(dialogRecords->openDialogs.empty());
  return *dialogRecords->openDialogs.back().dialog;
}

int DialogTest::OpenFileCount() const {
  // Includes the handle the listing itself opens, so compare two counts instead of reading one
  // alone.
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    (void)entry;
    ++count;
  }
  return count;
}

std::string DialogTest::LastMessageBoxText() const {
  if (desktop.MessageBoxes().empty()) return "";
  return platform::FromShiftJis(desktop.MessageBoxes().back().text);
}

}  // namespace dialogs_test
