/*
 * Writes four small data files with known contents into the working folder, so that a picture,
 * form or line can be told by its colour or text. WriteFixtureArchives runs one writer per file;
 * each fills its contents in memory and passes them to a write helper under a bare file name, so
 * the working folder must be set beforehand. The writers share no state. Colours, sizes and
 * sequence lengths come from DirectorFixture.h, which the tests use too.
 */
#include "director/FixtureArchives.h"

#include <cstdio>
#include <string>

#include "director/DirectorFixture.h"
#include "platform/text/ShiftJis.h"
#include "support/ArchiveBuilder.h"

namespace director_testing {
namespace {

using platform::Colour;
using platform::MakeColour;

// Solid but for a transparent top-left pixel, so the picture gets a mask.
IndexedImage Masked(int width, int height, Colour colour) {
  IndexedImage image = SolidImage(width, height, colour);
  image.pixels[0] = 0;
  return image;
}

void WriteFrameSkin() {
  FrameSkinSource skin;
  skin.images = {
      SolidImage(200, 200, kWindowBackgroundColour),
      SolidImage(8, 8, MakeColour(40, 40, 40)),
      SolidImage(48, 11, kStaminaGaugeColour),
      SolidImage(48, 11, kFullnessGaugeColour),
      SolidImage(2, 5, kStaminaPipColour),
      SolidImage(2, 5, kFullnessPipColour),
      Masked(60, 28, kBalloonColour),
      Masked(kIconSize, kIconSize, kTrainIconColour),
      Masked(kIconSize, kIconSize, kStudyIconColour),
      Masked(kIconSize, kIconSize, kCharmIconColour),
      Masked(kIconSize, kIconSize, kPraiseIconColour),
      Masked(kIconSize, kIconSize, kWakeUpMarkColour),
  };
  // Fills the entries after the twelve above with plain grey pictures, so the archive reaches its
  // full entry count.
  while (skin.images.size() < kFrameSkinEntryCount) {
    skin.images.push_back(SolidImage(16, 16, MakeColour(90, 90, 90)));
  }
  // Red is 30 times the index: colour 2 is (60, 0, 0).
  for (int i = 0; i < kSkinColourCount; ++i) skin.colours[i] = MakeColour(i * 30, 0, 0);
  WriteOrFail("Frame.pm", skin);
}

void WriteButtonSkin() {
  ButtonSkinSource skin;
  for (int i = 0; i < 41; ++i) {
    // Pictures 0 to 8 are 16 x 16, the other 32 are 48 x 28; green rises with the index, from 20
    // to 60.
    const bool small = i < 9;
    skin.images.push_back(SolidImage(small ? 16 : 48, small ? 16 : 28, MakeColour(20, 20 + i, 20)));
  }
  WriteOrFail("Button.pm", skin);
}

void WriteCharacter() {
  CharacterSource rika;
  rika.characterId = {'R', 'I', 'K', 'A'};
  for (int form = 0; form < 24; ++form) {
    rika.images.push_back(Masked(kPetFrameSize, kPetFrameSize, PetColour(form)));
  }
  // These follow the form pictures, so they take indices 24 to 47.
  for (int form = 0; form < 24; ++form)
    rika.images.push_back(SolidImage(4, 4, MakeColour(7, 7, 7)));
  rika.formNames[0] = platform::ToShiftJis("リカ");
  for (int form = 1; form < kFormNameCount; ++form)
    rika.formNames[form] = "Form" + std::to_string(form);
  for (int id = 0; id < 10; ++id) {
    // With one picture and a sequence of zeros, only the sequence's length matters: id 5 lasts 13
    // ticks.
    rika.animations[id].firstImage = 0;
    rika.animations[id].imageCount = 1;
    rika.animations[id].sequence.assign(static_cast<std::size_t>(kSequenceLengths[id]), 0);
  }
  for (int line = 0; line < kSpeechLineCount; ++line) {
    char text[8];
    std::snprintf(text, sizeof text, "S%03d", line);
    rika.speechLines[line] = text;
  }
  for (auto& line : rika.letterLines) line = "letter";
  WriteOrFail("Rika.pm", rika);
}

void WriteBackground() {
  WriteBmpOrFail("Back.bmp", SolidImage(kBackBmpWidth, kBackBmpHeight, kBackBmpColour));
}

}  // namespace

void WriteFixtureArchives() {
  WriteFrameSkin();
  WriteButtonSkin();
  WriteCharacter();
  WriteBackground();
}

}  // namespace director_testing
