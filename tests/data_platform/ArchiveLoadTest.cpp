// The character archive and the frame skin: tables, frames, colours, and the
// damaged-file warning for every broken layout.
#include <functional>

#include "LoaderFixture.h"
#include "data/ArchiveWriter.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "platform/graphics/Bitmaps.h"
#include "ui/SharedRecords.h"

namespace {

// Byte positions in a character archive of n images, where each image adds one four-byte table
// entry. For n = 48 the animation table starts at 837 and the sequences at 957, 120 bytes later.
constexpr std::size_t AnimationTable(std::size_t n) { return 645 + 4 * n; }
constexpr std::size_t Sequences(std::size_t n) { return 765 + 4 * n; }

// Image i shows one colour that names it.
platform::Colour ColourOfImage(int i) { return platform::MakeColour(i & 0xFF, i >> 8, 7); }

// Gives each image a palette colour made from its index, so a test can tell from one pixel which
// archive entry was loaded. Image 300, for example, becomes red 44, green 1, blue 7.
CharacterSource NumberedCharacter(int count) {
  CharacterSource c = SmallCharacter(count);
  for (int i = 0; i < count; ++i) c.images[i].palette[1] = ColourOfImage(i);
  return c;
}

// Reads the top left pixel. The fallback for a sprite without a bitmap uses the high byte as well,
// which MakeColour values here leave at zero, so a missing bitmap cannot pass for an image's
// colour.
platform::Colour ColourOf(const Sprite& sprite) {
  platform::Surface* surface = platform::BitmapSurface(sprite.colour);
  return surface != nullptr ? surface->PixelAt(0, 0) : 0xFFFFFFFFu;
}

using ArchiveLoadTest = LoaderTest;

// One damaged file and the loader that must reject it. The bytes come from a function, so each
// file is built only when its turn comes, and load returns 0 when the loader refuses.
struct DamageCase {
  const char* what;
  const char* name;
  std::function<std::vector<std::uint8_t>()> bytes;
  int (*load)();
};

// Starts from a sound archive of 48 images and applies one change, so a rejection can be traced to
// that change alone.
std::vector<std::uint8_t> Rika(const std::function<void(std::vector<std::uint8_t>&)>& damage) {
  std::vector<std::uint8_t> bytes = BuildOrFail(SmallCharacter(48));
  damage(bytes);
  return bytes;
}

// The cases share one fixture and the message boxes pile up, so each round compares the number of
// boxes with the count taken just before it. Exactly one box must be added, and it must name the
// file that was damaged.
TEST_F(ArchiveLoadTest, EveryBrokenLayoutIsReportedDamaged) {
  const DamageCase cases[] = {
      {"first magic byte", "Rika.pm", [] { return Rika([](auto& b) { b[0] = 'X'; }); },
       LoadCharacterIntoGame},
      {"last magic byte", "Rika.pm", [] { return Rika([](auto& b) { b[3] = 'X'; }); },
       LoadCharacterIntoGame},
      {"short file", "Rika.pm", [] { return Rika([](auto& b) { b.resize(700); }); },
       LoadCharacterIntoGame},
      {"count 47", "Rika.pm", [] { return Rika([](auto& b) { PutU32(b, 8, 47); }); },
       LoadCharacterIntoGame},
      {"imageCount 5", "Rika.pm",
       [] { return Rika([](auto& b) { PutU32(b, AnimationTable(48) + 12 + 4, 5); }); },
       LoadCharacterIntoGame},
      {"sequence byte past imageCount", "Rika.pm",
       [] { return Rika([](auto& b) { b[Sequences(48)] = 1; }); }, LoadCharacterIntoGame},
      {"offset past the end", "Rika.pm",
       [] {
         // The offset equals the file size, the first position that is no longer inside the file.
         // Table entry 5 is at byte 12 + 4 * 5 = 32.
         return Rika([](auto& b) { PutU32(b, 12 + 4 * 5, static_cast<std::uint32_t>(b.size())); });
       },
       LoadCharacterIntoGame},
      {"button skin as frame skin", "Frame.pm", [] { return BuildOrFail(SmallButtonSkin()); },
       LoadFrameSkinIntoGame},
      {"frame skin magic", "Frame.pm",
       [] {
         std::vector<std::uint8_t> b = BuildOrFail(SmallFrameSkin());
         b[1] = 'X';
         return b;
       },
       LoadFrameSkinIntoGame},
      {"frame skin cut inside its colours", "Frame.pm",
       [] {
         std::vector<std::uint8_t> b = BuildOrFail(SmallFrameSkin());
         // Ten of the 24 colour bytes remain: three whole records and the red of the fourth.
         b.resize(20 + 4 * 38 + 10);
         return b;
       },
       LoadFrameSkinIntoGame},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::size_t before = desktop.MessageBoxes().size();
    WriteBytesOrFail(c.name, c.bytes());
    EXPECT_EQ(c.load(), 0);
    // This must stop the test on failure, because back() on an empty list would be undefined.
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(Boxes().back().title, "リカのぽむる 警告");
    EXPECT_EQ(Boxes().back().text, DamagedText(c.name));
  }
}

// The id holds a zero byte and 0xFF, so it has to be carried as raw bytes. Handling it as text
// would end at the zero.
TEST_F(ArchiveLoadTest, AnyCharacterIdIsAccepted) {
  CharacterSource c = SmallCharacter(48);
  c.characterId = {'Z', 0, 0xFF, '1'};
  WriteOrFail("Rika.pm", c);
  EXPECT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  EXPECT_EQ(loaded->characterData.characterId, c.characterId);
}

// Lengthening one sequence to seven bytes makes the sum s depend on this animation. The letter
// lines begin behind the image table, the fixed part and all sequence bytes, which for 48 images
// is 10845 + 192 + s, so an offset that ignored the sequence lengths would miss them.
TEST_F(ArchiveLoadTest, LetterLinesStartBehindTheSpeechLines) {
  CharacterSource c = SmallCharacter(48);
  c.animations[4].sequence = {0, 0, 0, 0, 0, 0, 0};
  WriteOrFail("Rika.pm", c);
  ASSERT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  std::size_t s = 0;
  for (const AnimationSource& a : c.animations) s += a.sequence.size();
  EXPECT_EQ(loaded->characterData.letterLinesOffset, 10845 + 4 * 48 + s);
}

// P is the number of images each form has in its block. Frame i of an animation is entry form * P
// + firstImage + i: form 3 with P = 20 and first image 6 starts at 66, and form 23 with first
// image 16 starts at 476.
TEST_F(ArchiveLoadTest, FramesComeFromTheFormsBlock) {
  struct Case {
    int count;
    int form;
    // The train animation's first image, image count and sequence: held apart,
    // because GCC 12 misreads a nested AnimationSource here as uninitialised.
    int firstImage;
    int imageCount;
    std::vector<std::uint8_t> sequence;
    std::vector<int> entries;
  };
  // The last case plays its frames backwards, yet the sprites are expected in archive order, 476
  // to 479. The sequence picks among the loaded sprites and does not reorder them.
  const Case cases[] = {
      {48, 5, 0, 1, {0, 0}, {5}},           // P = 1
      {504, 3, 6, 2, {0, 1, 1}, {66, 67}},  // P = 20
      {504, 23, 16, 4, {3, 2, 1, 0}, {476, 477, 478, 479}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    CharacterSource source = NumberedCharacter(c.count);
    source.animations[kAnimationTrain] = {c.firstImage, c.imageCount, c.sequence};
    WriteOrFail("Rika.pm", source);
    ASSERT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
    game->petState.form = static_cast<PetForm>(c.form);
    game->currentAnimation = kAnimationTrain;
    // Starts from an index that cannot be the result, so the later check for 0 proves that the
    // branch below ran.
    game->frameIndex = 9;
    // LoadAnimationFrames does not touch the game's counters. It returns the sequence length, or
    // nothing if there is no animation to start, and the caller sets length and index together so
    // that the index never refers to the previous sequence.
    if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
    EXPECT_EQ(game->animationLength, static_cast<int>(c.sequence.size()));
    EXPECT_EQ(game->frameIndex, 0);
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
      const Sprite& frame = loaded->characterData.frameSprites[i];
      EXPECT_EQ(ColourOf(frame), ColourOfImage(c.entries[i])) << "frame " << i;
      EXPECT_EQ(frame.x, 8);
      EXPECT_EQ(frame.y, 16);
      EXPECT_NE(frame.mask, 0u);
      EXPECT_EQ(frame.extents, nullptr);
    }
    // Frees this round's sprites and tables before the next archive is loaded into the same
    // record.
    ReleaseCharacterData(loaded->characterData);
  }
  EXPECT_TRUE(Boxes().empty());
}

// For the form that ran away no length comes back, so the caller leaves index 5 and length 7 as
// they were. The bitmap count shows that no frame was loaded either.
TEST_F(ArchiveLoadTest, RanAwayPetLoadsNothing) {
  WriteOrFail("Rika.pm", SmallCharacter(48));
  ASSERT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  std::size_t bitmaps = platform::LiveBitmapCount();
  game->petState.form = kRanAwayForm;
  game->currentAnimation = kAnimationIdle;
  game->frameIndex = 5;
  game->animationLength = 7;
  if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
  EXPECT_EQ(game->frameIndex, 5);
  EXPECT_EQ(game->animationLength, 7);
  EXPECT_EQ(platform::LiveBitmapCount(), bitmaps);
}

// FrameSprite looks up the sequence byte at frameIndex and returns the sprite with that number.
// All sequence bytes here are 0, so index 5 of the idle animation still leads to sprite 0.
TEST_F(ArchiveLoadTest, FrameIndexStaysInsideTheSequence) {
  CharacterSource source = NumberedCharacter(48);
  source.animations[kAnimationIdle] = {0, 1, {0, 0, 0, 0, 0, 0}};
  source.animations[kAnimationJoy] = {0, 1, {0, 0}};
  WriteOrFail("Rika.pm", source);
  ASSERT_TRUE(LoadCharacterArchive(loaded->dataFolders, loaded->characterData));
  game->currentAnimation = kAnimationIdle;
  if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
  game->frameIndex = 5;
  EXPECT_EQ(FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex), &loaded->characterData.frameSprites[0]);

  // The archive went away: the joy animation starts without new frames.
  std::filesystem::remove("Rika.pm");
  // The tables stay in memory after the file is gone, so the joy animation still gets its length
  // of 2 and starts at frame 0. Its picture is the sprite kept from the idle animation, which also
  // uses image 0, and the player sees one warning.
  game->currentAnimation = kAnimationJoy;
  if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
  EXPECT_TRUE(OnlyWarning().starts_with("ファイル Rika.pm が開けません。"));
  EXPECT_EQ(game->animationLength, 2);
  EXPECT_EQ(game->frameIndex, 0);
  EXPECT_EQ(ColourOf(loaded->characterData.frameSprites[0]), ColourOfImage(0));
  EXPECT_NE(FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex), nullptr);

  // The joy sequence has two entries, so 2 is the first index outside it. Below zero and an
  // animation number of 10 must give null too, instead of reading outside the tables.
  game->frameIndex = 2;
  EXPECT_EQ(FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex), nullptr);
  game->frameIndex = -1;
  EXPECT_EQ(FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex), nullptr);
  game->frameIndex = 0;
  game->currentAnimation = 10;
  EXPECT_EQ(FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex), nullptr);
}

// Some pictures become sprites at once, while the buttons, the status panel and the letter are
// kept as offsets into the file. The expected offsets are read from the same bytes that were
// written, so the test depends on the order of the table and not on the size of the pictures.
TEST_F(ArchiveLoadTest, FrameSkinLoadsItsPicturesColoursAndOffsets) {
  FrameSkinSource source = SmallFrameSkin();
  source.colours[0] = platform::MakeColour(16, 32, 48);
  source.colours[7] = platform::MakeColour(1, 2, 3);
  std::vector<std::uint8_t> bytes = BuildOrFail(source);
  WriteBytesOrFail("Frame.pm", bytes);
  ASSERT_TRUE(LoadFrameSkin(*loaded, game->mainWindow));
  EXPECT_EQ(loaded->skinColours[0], 16u + 256u * 32u + 65536u * 48u);
  EXPECT_EQ(loaded->skinColours[7], platform::MakeColour(1, 2, 3));

  // These pictures must have no mask bitmap, while the list after it must have one.
  const Sprite* unmasked[] = {
      &loaded->windowBackground,        &loaded->dialogTile, &loaded->staminaGaugeBackground,
      &loaded->fullnessGaugeBackground, &loaded->staminaPip, &loaded->fullnessPip};
  const Sprite* masked[] = {&loaded->balloonPicture, &loaded->trainIcon,  &loaded->studyIcon,
                            &loaded->charmIcon,      &loaded->praiseIcon, &loaded->wakeUpMark};
  for (const Sprite* s : unmasked) {
    EXPECT_NE(s->colour, 0u);
    EXPECT_EQ(s->mask, 0u);
  }
  for (const Sprite* s : masked) EXPECT_NE(s->mask, 0u);
  EXPECT_EQ(loaded->balloonPicture.x, 2);
  EXPECT_EQ(loaded->balloonPicture.y, 2);
  EXPECT_EQ(loaded->trainIcon.x, 0);

  // The three groups of button images follow each other: OK from entry 12, yes from 15, no from
  // 18. The status panel takes 21 to 36 and the letter is 37, the last of 38.
  auto entry = [&](int i) { return GetU32(bytes, 12 + 4 * i); };
  EXPECT_EQ(loaded->okButtonImages[0], entry(12));
  EXPECT_EQ(loaded->yesButtonImages[1], entry(16));
  EXPECT_EQ(loaded->noButtonImages[2], entry(20));
  EXPECT_EQ(loaded->statusPanelImages[0], entry(21));
  EXPECT_EQ(loaded->statusPanelImages[15], entry(36));
  EXPECT_EQ(loaded->letterImage, entry(37));
}

// A picture that cannot be read loads as an empty sprite and start-up goes
// on: the dialogs and the scene draw nothing for it.
TEST_F(ArchiveLoadTest, FrameSkinPicturesThatCannotBeReadLoadEmpty) {
  // The pointer names the one sprite that the damage must leave empty. It points into loaded,
  // which is filled again in each round.
  struct Case {
    const char* what;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    Sprite* empty;
  };
  // The table entries decide which sprite suffers: 1 is the dialog tile, 6 the balloon and 11 the
  // wake-up mark. Width and height are 8 and 12 bytes into a picture.
  const Case cases[] = {
      {"width 0", [](auto& b) { PutU32(b, GetU32(b, 12 + 4 * 1) + 8, 0); }, &loaded->dialogTile},
      {"height 0", [](auto& b) { PutU32(b, GetU32(b, 12 + 4 * 6) + 12, 0); },
       &loaded->balloonPicture},
      {"data ends early",
       [](auto& b) {
         b.resize(GetU32(b, 12 + 4 * 11) + 1040 + 1);  // wakeUpMark, then nothing more
       },
       &loaded->wakeUpMark},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes = BuildOrFail(SmallFrameSkin());
    c.damage(bytes);
    WriteBytesOrFail("Frame.pm", bytes);
    // A damaged picture must be silent, so the number of boxes has to stay the same although the
    // load meets a fault.
    const std::size_t before = desktop.MessageBoxes().size();
    ASSERT_TRUE(LoadFrameSkin(*loaded, game->mainWindow));
    EXPECT_EQ(Boxes().size(), before);
    EXPECT_EQ(c.empty->colour, 0u);
    EXPECT_EQ(c.empty->mask, 0u);
    EXPECT_EQ(c.empty->width, 0);
    EXPECT_NE(loaded->windowBackground.colour, 0u);  // the sound pictures still load
    EXPECT_NE(loaded->trainIcon.mask, 0u);
    // The balloon's position is set even in the round where its picture is empty.
    EXPECT_EQ(loaded->balloonPicture.x, 2);
    // Releases the pictures of this round, since the next one loads into the same sprites.
    ReleaseFrameSkin(*loaded);
  }
}

}  // namespace
