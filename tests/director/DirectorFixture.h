#pragma once
// The main window's pieces as start-up builds them, on the headless desktop,
// from small archives written into a temporary working folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "platform/graphics/Geometry.h"
#include "platform/headless/HeadlessBackend.h"

namespace director_testing {

// Each skin picture is one solid colour, so a pixel tells which one is drawn.
inline constexpr platform::Colour kWindowBackgroundColour = platform::MakeColour(10, 20, 30);
inline constexpr platform::Colour kStaminaGaugeColour = platform::MakeColour(0, 0, 200);
inline constexpr platform::Colour kFullnessGaugeColour = platform::MakeColour(0, 200, 0);
inline constexpr platform::Colour kStaminaPipColour = platform::MakeColour(255, 0, 0);
inline constexpr platform::Colour kFullnessPipColour = platform::MakeColour(255, 255, 0);
inline constexpr platform::Colour kBalloonColour = platform::MakeColour(250, 250, 250);
inline constexpr platform::Colour kTrainIconColour = platform::MakeColour(200, 100, 0);
inline constexpr platform::Colour kStudyIconColour = platform::MakeColour(0, 100, 200);
inline constexpr platform::Colour kCharmIconColour = platform::MakeColour(200, 0, 100);
inline constexpr platform::Colour kPraiseIconColour = platform::MakeColour(100, 200, 0);
inline constexpr platform::Colour kWakeUpMarkColour = platform::MakeColour(50, 50, 150);
inline constexpr platform::Colour kBackBmpColour = platform::MakeColour(30, 60, 90);
inline constexpr int kBackBmpWidth = 100;
inline constexpr int kBackBmpHeight = 80;
inline constexpr int kPetFrameSize = 20;
inline constexpr int kIconSize = 10;

// The pet's colour in form f; its frame's top-left pixel is transparent.
constexpr platform::Colour PetColour(int form) { return platform::MakeColour(100 + form, 60, 60); }

// Ticks of each animation's sequence, by id: woken, charm, drink, exhausted,
// joy, praise, asleep, study, train, idle.
inline constexpr int kSequenceLengths[10] = {30, 10, 11, 4, 12, 13, 4, 14, 15, 4};

// A dialog as the test saw it, and how the test answered it.
struct SeenDialog {
  std::vector<std::string> texts;  // UTF-8
  int form = 0;                    // the pet's form while the dialog was open
};

// A message as SeenTexts gives it: its lines joined.
std::string Flat(std::string text);

class DirectorTest : public ::testing::Test {
 protected:
  DirectorTest();
  ~DirectorTest() override;

  // Seeds the generator so that its next value modulo 100 is `percent`.
  static void SeedForPercent(int percent);

  // `count` runs of the real game tick.
  void Ticks(int count);

  // The next `count` dialogs get `command` (1 OK, 6 Yes, 7 No); each one's texts
  // are kept in seenDialogs.
  void AnswerDialogs(int count, int command);
  // All texts of the dialogs seen so far, one string per dialog, the text
  // slots joined (a box lays out each line of its message in a slot of its own).
  std::vector<std::string> SeenTexts() const;

  // The composed picture of the main window.
  platform::Surface MainPixels();

  // Care buttons' enabled state: train, study, charm, praise, drink.
  std::vector<int> CareButtonsEnabled() const;

  platform::HeadlessBackend desktop;
  Game game_;
  std::filesystem::path folder;
  std::filesystem::path previousFolder;
  std::vector<SeenDialog> seenDialogs;
};

}  // namespace director_testing
