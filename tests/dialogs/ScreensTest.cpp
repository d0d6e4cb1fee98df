/*
 * Opens the status, collection, greeting, credits and letter screens and compares the texts,
 * pictures and button places their dialogs hold with expected ones. The pet and collection state
 * is set up before the show call, which builds the screen from it. A picture is known by its
 * width, since the fixture gives no two character entries the same one. The rules behind the
 * screens, such as gauge classes and letter splitting, are also tested without opening a window.
 * The closing part removes an archive and expects a message instead of a screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Game.h"
#include "data/CharacterData.h"
#include "dialogs/CollectionScreen.h"
#include "dialogs/CreditsScreen.h"
#include "dialogs/DialogFixture.h"
#include "dialogs/GreetingScreen.h"
#include "dialogs/LetterScreen.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OpenDialogs.h"
#include "dialogs/StatusScreen.h"
#include "dialogs/StatusTables.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/SkinButton.h"
#include "ui/SharedRecords.h"

namespace dialogs_test {
namespace {

using platform::FromShiftJis;
using platform::Sjis;

// Returns the stored bytes, so Japanese text needs FromShiftJis before it is compared. An unused
// slot reads as an empty string; where the difference matters, test the slot's pointer instead.
std::string TextOf(const DialogWindow& dialog, int slot) {
  return dialog.texts[slot].text ? dialog.texts[slot].text.get() : "";
}

// A zero colour handle marks a slot without a loaded picture; such slots are not counted.
int PictureCount(const DialogWindow& dialog) {
  int count = 0;
  for (const DialogImage& image : dialog.images) count += image.sprite.colour != 0;
  return count;
}

// The loaded picture at (x, y), or null.
const Sprite* PictureAt(const DialogWindow& dialog, int x, int y) {
  for (const DialogImage& image : dialog.images) {
    if (image.sprite.colour != 0 && image.sprite.x == x && image.sprite.y == y)
      return &image.sprite;
  }
  return nullptr;
}

platform::Point OkButtonPlace(const DialogWindow& dialog) {
  return platform::Point{dialog.buttons[0].x, dialog.buttons[0].y};
}

// Character entry e is e + 1 pixels wide.
int EntryWidth(int entry) { return entry + 1; }

// ---- status ----

TEST(StatusClassTest, Boundaries) {
  // A plain test has no fixture, so it brings the Game that the shared game pointer needs.
  Game running;
  struct Case {
    int stamina;
    int expected;
  };
  // The values stand on both sides of each limit: 30 is still class 1 and 31 is class 2, and
  // likewise at 50, 70 and 90. Both gauges get the same value because they share these limits.
  for (Case c : {Case{30, 1}, {31, 2}, {49, 2}, {50, 3}, {69, 3}, {70, 4}, {89, 4}, {90, 5}}) {
    game->petState.Init();
    game->petState.stamina = static_cast<std::uint8_t>(c.stamina);
    game->petState.fullness = static_cast<std::uint8_t>(c.stamina);
    EXPECT_EQ(StaminaClass(), c.expected) << c.stamina;
    EXPECT_EQ(FullnessClass(), c.expected) << c.stamina;
  }
  // The stamina field carries mood values here. Mood has limits of its own, with class 5 starting
  // at 230.
  for (Case c :
       {Case{80, 1}, {81, 2}, {110, 2}, {111, 3}, {140, 3}, {141, 4}, {229, 4}, {230, 5}}) {
    game->petState.Init();
    game->petState.mood = static_cast<std::uint8_t>(c.stamina);
    EXPECT_EQ(MoodClass(), c.expected) << c.stamina;
  }
  game->petState.Init();
  game->petState.mood = 0;
  // Addiction outranks the gauge: mood 0 alone would be class 1.
  game->petState.addicted = 1;
  EXPECT_EQ(MoodClass(), 5);
  // Having run away outranks addiction in turn, which is still set here.
  game->petState.form = kRanAwayForm;
  EXPECT_EQ(StaminaClass(), 0);
  EXPECT_EQ(FullnessClass(), 0);
  EXPECT_EQ(MoodClass(), 0);
  game->petState.Init();
}

// Days are stored from 0 and shown from 1. Titles are centred on x 120 at 6 pixels a byte, so 3
// per byte go to the left: 21 bytes start at 120 - 63 = 57, and the 14 bytes of the memory title
// at 120 - 42 = 78.
TEST_F(DialogTest, StatusTitleOfARunningGameAndOfAMemory) {
  game->petState.day = 0;
  RunShown(ShowStatusScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 0)), "リカ の きろく  1日目");
    EXPECT_EQ(TextOf(dialog, 0).size(), 21u);
    EXPECT_EQ(dialog.texts[0].x, 57);
    EXPECT_EQ(dialog.texts[0].y, 39);
    EXPECT_EQ(dialog.texts[0].shadowColour, kNoShadow);
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 1)), "－ リカ －");
    EXPECT_EQ(dialog.texts[1].x, 120 - 3 * 10);
    EXPECT_EQ(OkButtonPlace(dialog), (platform::Point{104, 298}));
    // The 4 x 4 panel.
    EXPECT_EQ(PictureCount(dialog), 16);
    // First and last tile of the panel. The steps are 56 across and 64 down: 16 + 3 x 56 = 184 and
    // 32 + 3 x 64 = 224.
    EXPECT_NE(PictureAt(dialog, 16, 32), nullptr);
    EXPECT_NE(PictureAt(dialog, 184, 224), nullptr);
  });
  // A stopped clock is what turns the record into a memory; the title then has no day number.
  game->petState.clockRunning = 0;
  RunShown(ShowStatusScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 0)), "リカ の 思い出");
    EXPECT_EQ(TextOf(dialog, 0).size(), 14u);
    EXPECT_EQ(dialog.texts[0].x, 78);
  });
}

TEST_F(DialogTest, StatusOfAPetThatRanAway) {
  game->petState.RunAway();
  RunShown(ShowStatusScreen, [](DialogWindow& dialog) {
    const platform::Colour grey = platform::MakeColour(128, 128, 128);
    // Slots 3, 5 and 7 hold the gauge words. From slot 8 on, a grade takes three slots, label,
    // mark and word, so the fourth label is in slot 8 + 3 x 3 = 17.
    for (int slot : {3, 5, 7}) {
      EXPECT_EQ(TextOf(dialog, slot), "--------");
      EXPECT_EQ(dialog.texts[slot].colour, grey);
      EXPECT_EQ(dialog.texts[slot].x, 112);
    }
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 1)), "－ Gone －");
    // Grade 0: label, the grey mark with its own colour as shadow, the word.
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 8)), "ちから");
    EXPECT_EQ(dialog.texts[8].x, 28);
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 9)), "なし");
    EXPECT_EQ(dialog.texts[9].x, 88);
    EXPECT_EQ(dialog.texts[9].colour, grey);
    EXPECT_EQ(dialog.texts[9].shadowColour, grey);
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 10)), "まるでなし");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 17)), "しんあい");
  });
}

TEST_F(DialogTest, StatusWordsFollowTheGauges) {
  game->petState.stamina = 30;
  // So low a mood would give a word of its own, but addiction decides the word in slot 7.
  game->petState.mood = 10;
  game->petState.addicted = 1;
  game->petState.strength = 100;
  RunShown(ShowStatusScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 3)), "ばてばてー");
    EXPECT_EQ(dialog.texts[3].colour, platform::MakeColour(255, 0, 0));
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 7)), "中毒状態");
    EXPECT_EQ(dialog.texts[7].colour, platform::MakeColour(255, 0, 0));
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 10)), "最強伝説です");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 9)), "Ｓ★");
    EXPECT_EQ(dialog.texts[9].colour, platform::MakeColour(0, 128, 255));
    // The maker's notice, small and without shadow.
    EXPECT_EQ(TextOf(dialog, 20), "Copyright (C) " POMURU_MAKER_NAME);
    EXPECT_EQ(dialog.texts[20].fontHeight, 10);
    EXPECT_EQ(dialog.texts[20].shadowColour, kNoShadow);
    EXPECT_EQ(TextOf(dialog, 21), "All rights reserved.");
  });
}

// A wide mark pushes its word right until two columns (three where the mark's
// last cell column is blank) stay clear between them; a narrow one leaves the
// word in line with the gauge words.
TEST_F(DialogTest, GradeWordsKeepTwoPixelsClearOfTheirMarks) {
  game->petState.strength = 100;  // Ｓ★
  game->petState.brains = 0;      // なし
  game->petState.charm = 35;      // Ｃ
  game->petState.affection = 85;  // Ａ＋
  RunShown(ShowStatusScreen, [&](DialogWindow& dialog) {
    platform::Surface pixels = desktop.WindowPixels(dialog.window);
    for (int row = 0; row < 4; ++row) {
      const DialogText& mark = dialog.texts[9 + 3 * row];
      const DialogText& word = dialog.texts[10 + 3 * row];
      // Finds the rightmost column of the mark by its colour. The scan stops short of the word, so
      // the word's own pixels cannot be taken for the mark's.
      int lastInk = -1;
      for (int y = mark.y; y < mark.y + 14; ++y) {
        for (int x = mark.x; x < word.x; ++x) {
          if (pixels.PixelAt(x, y) == mark.colour) lastInk = std::max(lastInk, x);
        }
      }
      // Makes sure some ink was found; with -1 the limits below would accept any word at x 112.
      ASSERT_GE(lastInk, mark.x) << FromShiftJis(TextOf(dialog, 9 + 3 * row));
      // If the ink ends at column 110, columns 111 and 112 stay clear and the word starts at 113,
      // or at 114 with a third clear column. It never starts left of 112.
      EXPECT_GE(word.x, std::max(112, lastInk + 3)) << FromShiftJis(TextOf(dialog, 9 + 3 * row));
      EXPECT_LE(word.x, std::max(112, lastInk + 4)) << FromShiftJis(TextOf(dialog, 9 + 3 * row));
    }
    // The wide mark of the first row has pushed its word; the narrow one of the third row, slot 10
    // + 3 x 2 = 16, has not.
    EXPECT_GT(dialog.texts[10].x, 112);
    EXPECT_EQ(dialog.texts[16].x, 112);
  });
}

// Without an address from the build no line points at one; with one it sits
// under the notice in navy.
TEST(MakerNoticeTest, WebLineOnlyForARealAddress) {
  struct Case {
    const char* address;
    bool shown;
  };
  for (const Case& c : {Case{"", false}, Case{"https://orvalen.jp/", true}}) {
    DialogWindow dialog;
    const platform::Rect rect{0, 0, 256, 336};
    // No fixture and no owner window: the dialog is filled and read without being shown, so no
    // archive is needed.
    ASSERT_TRUE(dialog.Setup(0, 105, &rect, DialogMode::Layout, TextWeight::Bold));
    AddMakerNotice(dialog, c.address);
    EXPECT_EQ(TextOf(dialog, 0), "Copyright (C) " POMURU_MAKER_NAME) << c.address;
    EXPECT_EQ(TextOf(dialog, 2), c.address);
    if (!c.shown) continue;
    EXPECT_EQ(dialog.texts[2].x, 72);
    EXPECT_EQ(dialog.texts[2].y, 269);
    EXPECT_EQ(dialog.texts[2].colour, platform::MakeColour(0, 0, 128));
    EXPECT_EQ(dialog.texts[2].fontHeight, 10);
  }
}

// ---- collection ----

TEST_F(DialogTest, CollectionOfANewGameShowsForm0Only) {
  RunShown(ShowCollectionScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(dialog.captionText), "コレクション");
    EXPECT_EQ(PictureCount(dialog), 1);
    const Sprite* form0 = PictureAt(dialog, 8, 20);
    ASSERT_NE(form0, nullptr);
    // The collection pictures follow the 24 x 3 form images, so form 0 has entry 72, which is 73
    // pixels wide.
    EXPECT_EQ(form0->width, EntryWidth(24 * kImagesPerForm + 0));
    EXPECT_EQ(OkButtonPlace(dialog), (platform::Point{128, 218}));
  });
}

TEST_F(DialogTest, CollectionSlotsAndThePerfectCaption) {
  // A form counts as collected when its byte equals its own mark, so copying all the marks fills
  // the collection. Cells are 48 apart, six to a row: form 6 starts the second row at (8, 68), and
  // form 23 ends the fourth at 8 + 5 x 48 = 248, 20 + 3 x 48 = 164.
  game->collection = collectionMarks;
  RunShown(ShowCollectionScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(dialog.captionText), "★　コレクション  パーフェクト！　★");
    EXPECT_EQ(PictureCount(dialog), 24);
    ASSERT_NE(PictureAt(dialog, 8, 68), nullptr);
    EXPECT_EQ(PictureAt(dialog, 8, 68)->width, EntryWidth(24 * kImagesPerForm + 6));
    ASSERT_NE(PictureAt(dialog, 248, 164), nullptr);
    EXPECT_EQ(PictureAt(dialog, 248, 164)->width, EntryWidth(24 * kImagesPerForm + 23));
  });
  game->collection[23] = 0;
  // One flipped bit leaves a value that is not zero but does not match the mark either. The slot
  // stays empty just like the cleared one, which leaves 24 - 2 = 22 pictures and the plain
  // caption.
  game->collection[5] = static_cast<std::uint8_t>(collectionMarks[5] ^ 1);  // tampered
  RunShown(ShowCollectionScreen, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(dialog.captionText), "コレクション");
    EXPECT_EQ(PictureCount(dialog), 22);
    EXPECT_EQ(PictureAt(dialog, 248, 164), nullptr);
    EXPECT_EQ(PictureAt(dialog, 8 + 48 * 5, 20), nullptr);
  });
}

// ---- greeting and credits ----

TEST_F(DialogTest, GreetingAndCredits) {
  RunShown(ShowGreeting, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(dialog.captionText), POMURU_MAKER_NAME " からごあいさつ");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 0)), "『リカのぽむる』を");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 3)), "これからぽむ時間で20日間、");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 4)), "リカを思いっきり");
    EXPECT_EQ(dialog.texts[5].y, 212);
    const Sprite* praise = PictureAt(dialog, 64, 80);
    ASSERT_NE(praise, nullptr);
    // Praise is animation 5, which the fixture starts at image 5 % 3 = 2, so the picture is 3
    // pixels wide.
    EXPECT_EQ(praise->width, EntryWidth(5 % kImagesPerForm));  // praise's first image
    EXPECT_EQ(OkButtonPlace(dialog), (platform::Point{88, 234}));
  });
  RunShown(ShowCredits, [](DialogWindow& dialog) {
    EXPECT_EQ(FromShiftJis(dialog.captionText), "リカのぽむる");
    EXPECT_EQ(FromShiftJis(TextOf(dialog, 0)), "おしまい。");
    EXPECT_EQ(dialog.texts[0].fontHeight, 36);
    EXPECT_EQ(dialog.texts[0].shadowColour, dialog.texts[0].colour);
    EXPECT_EQ(TextOf(dialog, 1), "Produced by");
    EXPECT_EQ(TextOf(dialog, 2), POMURU_MAKER_NAME);
    EXPECT_EQ(OkButtonPlace(dialog), (platform::Point{76, 142}));
  });
}

// ---- letter ----

TEST(LetterChoiceTest, AffectionClassAndRecord) {
  EXPECT_EQ(LetterAffectionClass(0), 0);
  EXPECT_EQ(LetterAffectionClass(29), 0);  // grade 1
  EXPECT_EQ(LetterAffectionClass(30), 1);
  EXPECT_EQ(LetterAffectionClass(100), 7);
  // Records lie in groups of eight per form, one for each affection class: 2 x 8 + 0 = 16, and 23
  // x 8 + 7 = 191 for the last form and the top class.
  EXPECT_EQ(LetterRecordIndex(0, 2), 16);
  EXPECT_EQ(LetterRecordIndex(7, 23), 191);
}

// Pads with zeros up to the record's 32 bytes. The text must not be longer than that; at exactly
// 32 the record has no closing zero.
LetterRecord RecordOf(const std::string& bytes) {
  LetterRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  return record;
}

TEST(LetterSplitTest, FirstBackslashNSplitsByteWise) {
  struct Case {
    std::string record;
    std::string first;
    std::string second;
    bool split;
  };
  // The marker is two bytes, a backslash and an n, and the search ends at a zero or at the end of
  // the record. A lone backslash in the last byte is therefore ordinary text. A marker in the last
  // two bytes does split but leaves the second row empty, which is why split is reported apart
  // from the rows.
  const Case cases[] = {
      {"ab\\ncd", "ab", "cd", true},
      {"abcd", "abcd", "", false},
      {"a\\nb\\nc", "a", "b\\nc", true},  // a later one stays in row 2
      {std::string(31, 'a') + "\\", std::string(31, 'a') + "\\", "", false},
      {std::string(32, 'x'), std::string(32, 'x'), "", false},  // no terminator
      {std::string("ab\0\\ncd", 7), "ab", "", false},           // the zero ends the scan
      {std::string(30, 'a') + "\\n", std::string(30, 'a'), "", true},
  };
  for (const Case& c : cases) {
    LetterRows rows = SplitLetterRecord(RecordOf(c.record));
    EXPECT_EQ(rows.first, c.first) << c.record;
    EXPECT_EQ(rows.second, c.second) << c.record;
    EXPECT_EQ(rows.split, c.split) << c.record;
  }
}

TEST_F(DialogTest, LetterOfLowAffectionAndItsPortrait) {
  // Both values fall into affection class 0, so with form 2 both must pick record 16, whose text
  // is L16.
  for (std::uint8_t affection : {0, 29}) {
    game->petState.affection = affection;
    game->petState.announcedForm = 2;
    RunShown(ShowLetter, [](DialogWindow& dialog) {
      EXPECT_EQ(FromShiftJis(dialog.captionText), "リカからのお手紙");
      EXPECT_EQ(TextOf(dialog, 0), "L16");
      EXPECT_EQ(dialog.texts[0].x, 120);
      EXPECT_EQ(dialog.texts[0].y, 40);
      // No second row: the signature follows, ending at x 236.
      EXPECT_EQ(FromShiftJis(TextOf(dialog, 1)), "リカ");
      // The name is 4 bytes at 8 pixels each, so it starts at 236 - 32 = 204. It takes slot 1 here
      // because there is no second row.
      EXPECT_EQ(dialog.texts[1].x, 204);
      EXPECT_EQ(dialog.texts[1].y, 88);
      EXPECT_FALSE(dialog.texts[2].text);
      // Image 2 of animation 0 of form 2.
      const Sprite* portrait = PictureAt(dialog, 8, 28);
      ASSERT_NE(portrait, nullptr);
      // Entry 2 x 3 + 2 = 8, so the portrait is 9 pixels wide.
      EXPECT_EQ(portrait->width, EntryWidth(2 * kImagesPerForm + 2));
      EXPECT_NE(PictureAt(dialog, 104, 24), nullptr);
      EXPECT_EQ(OkButtonPlace(dialog), (platform::Point{104, 130}));
    });
  }
}

TEST_F(DialogTest, LetterOfTheLastRecordInTwoRows) {
  // Record 191 is the one that form 23 picks at affection 100, which is class 7.
  PatchLetterRecord(191, {'a', 'b', '\\', 'n', 'c', 'd'});
  // The patch changes just the file, so the old character data is released and read again before
  // the letter can show the new text.
  ReleaseCharacterData(loaded->characterData);
  LoadArchives();
  game->petState.affection = 100;
  game->petState.announcedForm = 23;
  RunShown(ShowLetter, [](DialogWindow& dialog) {
    EXPECT_EQ(TextOf(dialog, 0), "ab");
    EXPECT_EQ(TextOf(dialog, 1), "cd");
    EXPECT_EQ(dialog.texts[1].y, 60);
    // With a second row present, the signature moves on to slot 2 but keeps its place across.
    EXPECT_EQ(dialog.texts[2].x, 204);
    EXPECT_EQ(dialog.texts[0].fontHeight, 16);
    EXPECT_EQ(dialog.texts[0].shadowColour, kNoShadow);
    // Image 1 of the charm animation of form 23.
    EXPECT_EQ(PictureAt(dialog, 8, 28)->width, EntryWidth(23 * kImagesPerForm + 1));
  });
}

// This form has no pictures of its own to show. The letter still opens, with its other picture in
// place and the portrait left out.
TEST_F(DialogTest, ALetterWithoutAFormOfItsOwnHasNoPortrait) {
  game->petState.announcedForm = kWentHomeForm;
  RunShown(ShowLetter, [](DialogWindow& dialog) {
    EXPECT_EQ(PictureAt(dialog, 8, 28), nullptr);
    EXPECT_NE(PictureAt(dialog, 104, 24), nullptr);
  });
}

// ---- missing archives ----

struct MissingCase {
  // Also becomes part of the test's name, for which gtest accepts just letters, digits and
  // underscores.
  const char* name;
  std::function<int()> show;
  const char* missing;
};

class MissingArchiveTest : public DialogTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingArchiveTest, ShowsOnlyTheMissingFileMessage) {
  const MissingCase& c = GetParam();
  // The fixture has already loaded this archive. Removing it still matters because a screen opens
  // the archive again when it is shown.
  RemoveFile(c.missing);
  int filesBefore = OpenFileCount();
  EXPECT_EQ(c.show(), -1);
  // Where the character archive is the missing one, the frame skin may already be open by then; it
  // must not stay open after the failure.
  EXPECT_EQ(OpenFileCount(), filesBefore);
  EXPECT_TRUE(dialogRecords->openDialogs.empty());
  // The notice is a message box of the desktop and not a skinned dialog, which would need the
  // frame skin that may be the very file missing.
  ASSERT_EQ(desktop.MessageBoxes().size(), 1u);
  EXPECT_NE(LastMessageBoxText().find(c.missing), std::string::npos);
  EXPECT_EQ(FromShiftJis(desktop.MessageBoxes()[0].title), "リカのぽむる 警告");
}

// Screens that take pictures from the character archive appear twice, once for each archive; the
// others are tried without the frame skin alone.
INSTANTIATE_TEST_SUITE_P(
    Screens, MissingArchiveTest,
    ::testing::Values(
        MissingCase{"MessageFrame", [] { return ShowMessage("x", appTitle); }, "Frame.pm"},
        MissingCase{"QuestionFrame", [] { return AskYesNo("x", appTitle); }, "Frame.pm"},
        MissingCase{"StatusFrame", ShowStatusScreen, "Frame.pm"},
        MissingCase{"CollectionFrame", ShowCollectionScreen, "Frame.pm"},
        MissingCase{"CollectionRika", ShowCollectionScreen, "Rika.pm"},
        MissingCase{"GreetingFrame", ShowGreeting, "Frame.pm"},
        MissingCase{"GreetingRika", ShowGreeting, "Rika.pm"},
        MissingCase{"LetterFrame", ShowLetter, "Frame.pm"},
        MissingCase{"LetterRika", ShowLetter, "Rika.pm"},
        MissingCase{"CreditsFrame", ShowCredits, "Frame.pm"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace dialogs_test
