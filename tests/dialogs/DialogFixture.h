#pragma once
// A headless desktop in a temporary working folder holding a small frame skin
// and character archive, loaded as start-up loads them, under a main window
// that owns every dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "dialogs/DialogWindow.h"
#include "platform/graphics/Geometry.h"
#include "platform/headless/HeadlessBackend.h"

namespace dialogs_test {

// Colours of the fixture's frame skin.
inline constexpr platform::Colour kTileColour = platform::MakeColour(40, 60, 80);
platform::Colour SkinColour(int index);

// Character pictures: entry e is (e + 1) x 3 pixels, so a sprite's width tells
// which entry it came from. Three images a form.
inline constexpr int kImagesPerForm = 3;
inline constexpr int kCharacterImages = 24 * kImagesPerForm + 24;
// Form names: form 0 is the pet's name, 4 bytes.
inline constexpr const char* kPetNameUtf8 = "リカ";

class DialogTest : public ::testing::Test {
 protected:
  DialogTest();
  ~DialogTest() override;

  // Writes the archives (letters: record index -> text or raw 32 bytes) and
  // loads them as start-up does.
  void WriteFrameSkin();
  void WriteCharacter();
  void PatchLetterRecord(int record, const std::vector<std::uint8_t>& bytes);
  void LoadArchives();
  void RemoveFile(const char* name);

  // Runs `show` while a scripted action looks at the top dialog once it is
  // idle and then ends it with `endCommand`. Returns show's result.
  int RunShown(const std::function<int()>& show, const std::function<void(DialogWindow&)>& look,
               int endCommand = kDialogOk);

  // The top dialog's client point on the screen.
  static platform::Point OnScreen(const DialogWindow& dialog, int x, int y);
  DialogWindow& TopDialog();
  int OpenFileCount() const;
  std::string LastMessageBoxText() const;

  platform::HeadlessBackend desktop;
  Game game_;
  std::string folder;
  std::string previousFolder;
  std::vector<std::uint8_t> characterBytes;
};

}  // namespace dialogs_test
