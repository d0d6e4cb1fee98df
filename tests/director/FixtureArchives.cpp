#include "director/FixtureArchives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/ArchiveWriter.h"
#include "data/BmpWriter.h"
#include "director/DirectorFixture.h"
#include "platform/core/ShiftJis.h"

namespace director_testing {
namespace {

using platform::Colour;
using platform::MakeColour;

IndexedImage Solid(int width, int height, Colour colour, bool transparentCorner = false) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = colour;
  image.pixels.assign(static_cast<std::size_t>(width * height), 1);
  if (transparentCorner) image.pixels[0] = 0;
  return image;
}

void WriteOrFail(int ok, const std::string& error) { ASSERT_EQ(ok, 1) << error; }

void WriteFrameSkin() {
  FrameSkinSource skin;
  skin.images = {
      Solid(200, 200, kWindowBackgroundColour),
      Solid(8, 8, MakeColour(40, 40, 40)),
      Solid(48, 11, kStaminaGaugeColour),
      Solid(48, 11, kFullnessGaugeColour),
      Solid(2, 5, kStaminaPipColour),
      Solid(2, 5, kFullnessPipColour),
      Solid(60, 28, kBalloonColour, true),
      Solid(kIconSize, kIconSize, kTrainIconColour, true),
      Solid(kIconSize, kIconSize, kStudyIconColour, true),
      Solid(kIconSize, kIconSize, kCharmIconColour, true),
      Solid(kIconSize, kIconSize, kPraiseIconColour, true),
      Solid(kIconSize, kIconSize, kWakeUpMarkColour, true),
  };
  while (skin.images.size() < kFrameSkinEntryCount) {
    skin.images.push_back(Solid(16, 16, MakeColour(90, 90, 90)));
  }
  for (int i = 0; i < kSkinColourCount; ++i) skin.colours[i] = MakeColour(i * 30, 0, 0);
  std::string error;
  WriteOrFail(WriteFrameSkinArchive(skin, "Frame.pm", error), error);
}

void WriteButtonSkin() {
  ButtonSkinSource skin;
  for (int i = 0; i < 41; ++i) {
    const bool small = i < 9;
    skin.images.push_back(Solid(small ? 16 : 48, small ? 16 : 28, MakeColour(20, 20 + i, 20)));
  }
  std::string error;
  WriteOrFail(WriteButtonSkinArchive(skin, "Button.pm", error), error);
}

void WriteCharacter() {
  CharacterSource rika;
  rika.characterId = {'R', 'I', 'K', 'A'};
  for (int form = 0; form < 24; ++form) {
    rika.images.push_back(Solid(kPetFrameSize, kPetFrameSize, PetColour(form), true));
  }
  for (int form = 0; form < 24; ++form) rika.images.push_back(Solid(4, 4, MakeColour(7, 7, 7)));
  rika.formNames[0] = platform::ToShiftJis("リカ");
  for (int form = 1; form < kFormNameCount; ++form)
    rika.formNames[form] = "Form" + std::to_string(form);
  for (int id = 0; id < 10; ++id) {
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
  std::string error;
  WriteOrFail(WriteCharacterArchive(rika, "Rika.pm", error), error);
}

void WriteBackground() {
  std::string error;
  WriteOrFail(WriteBmp8(Solid(kBackBmpWidth, kBackBmpHeight, kBackBmpColour), "Back.bmp", error),
              error);
}

}  // namespace

void WriteFixtureArchives() {
  WriteFrameSkin();
  WriteButtonSkin();
  WriteCharacter();
  WriteBackground();
}

}  // namespace director_testing
