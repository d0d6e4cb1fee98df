/*
 * Loads a generated Button.pm in which each picture is one solid colour, then reads the parent
 * window's pixels at a button's centre to tell which picture that button shows. A table of
 * expected buttons drives the checks on place, command, class name and picture. The fixture names
 * the main window and the skin colours first, each test writes the skin and any game state that
 * set-up reads, and only then does Load build the strip and buttons. Tests that load repeatedly
 * release the skin and destroy the strip between rounds.
 */
#include <string>

#include "UiFixture.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "game/LocalClock.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Timers.h"
#include "ui/CaptionClock.h"
#include "ui/MainControls.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace ui_testing {
namespace {

// Picture `entry` of the test skin is drawn in a colour of its own.
Colour EntryColour(int entry) { return platform::MakeColour(10 + entry, 100, 200); }

// One row of the expected layout. The button is a pointer to member, so the table can be a
// constant although the records it is applied to are reached through ui at run time.
struct ExpectedButton {
  SkinButton UiRecords::*button;
  const char* className;
  int commandId;
  bool onCaptionStrip;
  // Relative to the owner's client area, which is the caption strip or the parent window. Right
  // and bottom are exclusive, so {138, 2, 154, 18} is 16 x 16.
  Rect rect;
  // Index of the normal picture. The pressed and hover pictures follow it, and the care buttons
  // have a disabled one as a fourth, so train owns 9 to 12 while save owns 29 to 31.
  int normalEntry;
};

// The normal entries advance by three for buttons without a disabled picture and by four for the
// five with one: 3 x 3 + 5 x 4 + 4 x 3 = 41 pictures, numbered 0 to 40. Adding a picture to one
// button shifts the entries of all rows after it.
const ExpectedButton kExpected[] = {
    {&UiRecords::minimiseButton, "BtnMinimizeWnd", 401, true, {138, 2, 154, 18}, 0},
    {&UiRecords::stayOnTopButton, "BtnTopMostWnd", 402, true, {155, 2, 171, 18}, 3},
    {&UiRecords::exitButton, "BtnExitWnd", 400, true, {172, 2, 188, 18}, 6},
    {&UiRecords::trainButton, "BtnTrainWnd", 208, false, {138, 41, 186, 69}, 9},
    {&UiRecords::studyButton, "BtnStudyWnd", 207, false, {138, 71, 186, 99}, 13},
    {&UiRecords::charmButton, "BtnCharmWnd", 201, false, {138, 101, 186, 129}, 17},
    {&UiRecords::praiseButton, "BtnPraiseWnd", 205, false, {138, 131, 186, 159}, 21},
    {&UiRecords::drinkButton, "BtnDrinkWnd", 202, false, {138, 161, 186, 189}, 25},
    {&UiRecords::saveButton, "BtnSaveWnd", 301, false, {12, 161, 40, 189}, 29},
    {&UiRecords::startOverButton, "BtnNewWnd", 302, false, {42, 161, 70, 189}, 32},
    {&UiRecords::collectionButton, "BtnAllWnd", 303, false, {72, 161, 100, 189}, 35},
    {&UiRecords::statusButton, "BtnInfoWnd", 300, false, {102, 161, 130, 189}, 38},
};

// Only fills the procedure argument of registrations that are expected to fail, so its result
// plays no part in the tests.
std::intptr_t UnusedProc(WindowHandle, MessageKind, std::uintptr_t, std::intptr_t) { return 0; }

class MainControlsTest : public UiTest {
 protected:
  // The three skin colours differ, so a strip that mixed up its base, text and shadow colours
  // would fail the comparison.
  MainControlsTest() {
    game->mainWindow = parent;
    loaded->skinColours[0] = 0x400000;
    loaded->skinColours[1] = 0x00FFFF;
    loaded->skinColours[2] = 0x202020;
  }
  // Runs before the base fixture is torn down, so the skin is released while the fixture's windows
  // and records still exist.
  ~MainControlsTest() override { ReleaseButtonSkin(); }

  // Entries 0 to 8 are 16 x 16, 9 to 28 are 48 x 28, 29 to 40 are 28 x 28.
  std::vector<IndexedImage> SkinPictures() {
    std::vector<IndexedImage> images;
    for (int entry = 0; entry < kButtonSkinEntryCount; ++entry) {
      // The sizes match the layout rectangles: entry 9 is 48 x 28, as is the train button from
      // (138, 41) to (186, 69).
      const int width = entry < 9 ? 16 : entry < 29 ? 48 : 28;
      const int height = entry < 9 ? 16 : 28;
      images.push_back(SolidImage(width, height, EntryColour(entry)));
    }
    return images;
  }
  void WriteButtonSkin() { WriteSkin("Button.pm", SkinPictures()); }
  // Needs Button.pm to be on disk already. The callback may change bytes or resize the vector, and
  // the result replaces the file. A failed ASSERT here leaves only this helper, not the calling
  // test.
  void RewriteButtonSkin(const std::function<void(std::vector<std::uint8_t>&)>& damage) {
    std::vector<std::uint8_t> bytes = ReadBack("Button.pm");
    damage(bytes);
    std::string error;
    ASSERT_TRUE(WriteBytesToFile("Button.pm", bytes, error)) << error;
  }
  // Runs the message queue dry after loading, so that pending painting is done before a test reads
  // pixels. The result is the loader's own.
  bool Load() {
    const bool result = LoadButtonSkin();
    desktop.RunUntilIdle();
    return result;
  }

  // Converts to parent coordinates, adding the strip's offset for buttons that sit on it. For
  // minimise, x is 5 + (138 + 154) / 2 = 151 and y is 16 + (2 + 18) / 2 = 26.
  Colour CentreOf(const ExpectedButton& expected) {
    const Point origin = expected.onCaptionStrip ? Point{5, 16} : Point{0, 0};
    return ParentPixel(origin.x + (expected.rect.left + expected.rect.right) / 2,
                       origin.y + (expected.rect.top + expected.rect.bottom) / 2);
  }
  // Finds the table row by the button's address. A button that is not in the table gives 0, which
  // matches none of the entry colours, so a wrong argument fails the comparison.
  Colour CentreOf(const SkinButton& button) {
    for (const ExpectedButton& expected : kExpected) {
      if (&(ui->*expected.button) == &button) return CentreOf(expected);
    }
    return 0;
  }
};

TEST_F(MainControlsTest, CreatesTheCaptionStripAndTheTwelveButtonsOfTheLayout) {
  WriteButtonSkin();
  ASSERT_TRUE(Load());

  ASSERT_TRUE(platform::IsWindow(ui->mainCaptionStrip.window));
  EXPECT_EQ(platform::GetParent(ui->mainCaptionStrip.window), parent);
  // Window rectangles are in screen coordinates, hence the parent's origin. The strip is 190 x 20
  // and starts at (5, 16) in the parent.
  EXPECT_EQ(platform::GetWindowRect(ui->mainCaptionStrip.window),
            (Rect{kParentOrigin.x + 5, kParentOrigin.y + 16, kParentOrigin.x + 195,
                  kParentOrigin.y + 36}));
  EXPECT_EQ(ui->mainCaptionStrip.hintCommandId, 500);
  EXPECT_EQ(ui->mainCaptionStrip.clipRight, 139);
  EXPECT_EQ(ui->mainCaptionStrip.timerId, 110);
  EXPECT_EQ(ui->mainCaptionStrip.mainJitter, 1);
  EXPECT_EQ(ui->mainCaptionStrip.mainMarquee, 1);
  EXPECT_EQ(ui->mainCaptionStrip.baseColour, loaded->skinColours[0]);
  EXPECT_EQ(ui->mainCaptionStrip.textColour, loaded->skinColours[1]);
  EXPECT_EQ(ui->mainCaptionStrip.shadowColour, loaded->skinColours[2]);
  // A result of 0 means the registration was refused because the name is taken, which shows that
  // set-up registered the strip under this class name.
  EXPECT_EQ(RegisterWindowClass("MainCapWnd", 0, UnusedProc), 0);

  for (const ExpectedButton& expected : kExpected) {
    const SkinButton& button = ui->*expected.button;
    const WindowHandle owner = expected.onCaptionStrip ? ui->mainCaptionStrip.window : parent;
    // The table's rectangles are relative to the owner, so the owner's client origin is needed to
    // compare them with screen rectangles.
    const Point origin = platform::ClientToScreen(owner, Point{0, 0});
    ASSERT_TRUE(platform::IsWindow(button.window)) << expected.className;
    EXPECT_EQ(platform::GetParent(button.window), owner) << expected.className;
    EXPECT_EQ(platform::GetWindowRect(button.window),
              (Rect{origin.x + expected.rect.left, origin.y + expected.rect.top,
                    origin.x + expected.rect.right, origin.y + expected.rect.bottom}))
        << expected.className;
    EXPECT_EQ(button.commandId, expected.commandId) << expected.className;
    EXPECT_EQ(button.toggleMode, expected.button == &UiRecords::stayOnTopButton)
        << expected.className;
    EXPECT_EQ(RegisterWindowClass(expected.className, 0, UnusedProc), 0) << expected.className;
    EXPECT_EQ(CentreOf(expected), EntryColour(expected.normalEntry)) << expected.className;
  }
  // The care buttons have disabled pictures; the others have none.
  ui->trainButton.Disable();
  ui->saveButton.Disable();
  desktop.RunUntilIdle();
  // Train moves from its normal entry 9 to its fourth picture, 9 + 3 = 12. Save has no fourth
  // picture and keeps showing 29.
  EXPECT_EQ(CentreOf(ui->trainButton), EntryColour(12));
  EXPECT_EQ(CentreOf(ui->saveButton), EntryColour(29));
}

TEST_F(MainControlsTest, StayOnTopButtonStartsPressedWhenPinned) {
  WriteButtonSkin();
  // Has to be set before Load, because the button takes its initial toggle state when it is
  // created.
  game->stayOnTop = 1;
  ASSERT_TRUE(Load());
  // Entry 4 is the pressed picture that follows the button's normal entry 3. The minimise button
  // is checked as well, to show that the pinned state reaches no other button.
  EXPECT_EQ(CentreOf(ui->stayOnTopButton), EntryColour(4));
  EXPECT_EQ(CentreOf(ui->minimiseButton), EntryColour(0));
}

TEST_F(MainControlsTest, HoverOnACaptionButtonReachesTheMainWindowThroughTheStrip) {
  WriteButtonSkin();
  ASSERT_TRUE(Load());
  // Strip offset (5, 16) plus (140, 4) lies inside the minimise button's 138 to 154 by 2 to 18.
  // The button's parent is the strip, so the main window sees command 401 only if the strip passes
  // it on.
  desktop.MoveMouse(OnScreen(Point{5 + 140, 16 + 4}));
  desktop.Click(OnScreen(Point{5 + 140, 16 + 4}));
  const std::vector<Received> moves = ReceivedOfKind(MessageKind::MouseMove);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front().wParam, 401u);
  const std::vector<Received> commands = ReceivedOfKind(MessageKind::Command);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wParam, 401u);
}

TEST_F(MainControlsTest, UnusableButtonSkinIsReportedAndLeavesOnlyTheStrip) {
  // Converted to Shift-JIS because the recorded box text is compared byte for byte.
  const std::string damaged = platform::ToShiftJis("ファイル Button.pm が\n壊れています。");
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;  // null: no file
    bool damagedText;
  };
  // The edits follow the file layout: the kind tag is at byte 4, the entry count at byte 8, and a
  // table of four-byte offsets starts at byte 12. The count is one short of the 41 needed, and the
  // cut table keeps only 20 offsets.
  const Case cases[] = {
      {"missing", nullptr, false},
      {"40 entries", [](std::vector<std::uint8_t>& b) { b[8] = 40; }, true},
      {"table cut short", [](std::vector<std::uint8_t>& b) { b.resize(12 + 4 * 20); }, true},
      {"frame skin kind", [](std::vector<std::uint8_t>& b) { std::copy_n("PFRM", 4, &b[4]); },
       true},
  };
  for (const Case& c : cases) {
    // Clears the file left by the fixture or the previous case, so that the "missing" case really
    // has none.
    std::filesystem::remove("Button.pm");
    if (c.damage) {
      WriteButtonSkin();
      RewriteButtonSkin(c.damage);
    }
    // Recorded boxes pile up over the cases, so each case checks for exactly one more than before.
    const std::size_t boxesBefore = desktop.MessageBoxes().size();
    EXPECT_FALSE(Load()) << c.name;
    ASSERT_EQ(desktop.MessageBoxes().size(), boxesBefore + 1) << c.name;
    const platform::RecordedMessageBox& box = desktop.MessageBoxes().back();
    EXPECT_EQ(box.title, std::string(appTitle) + platform::Sjis(" 警告")) << c.name;
    if (c.damagedText) {
      EXPECT_EQ(box.text, damaged) << c.name;
    } else {
      EXPECT_NE(box.text.find("Button.pm"), std::string::npos) << c.name;
    }
    EXPECT_TRUE(platform::IsWindow(ui->mainCaptionStrip.window)) << c.name;
    EXPECT_FALSE(platform::IsWindow(ui->trainButton.window)) << c.name;
    // The next Load creates the strip again, so this round's strip and skin have to go first.
    ReleaseButtonSkin();
    platform::DestroyWindow(ui->mainCaptionStrip.window);
  }
}

// A picture that cannot be read leaves its button without that picture; the
// skin loads and every other button shows its own.
TEST_F(MainControlsTest, PicturesThatCannotBeReadLeaveOnlyTheirButtonBlank) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const SkinButton* blank;
  };
  const Case cases[] = {
      {"train normal width 0",
       [](std::vector<std::uint8_t>& b) {
         // Follows entry 9 of the offset table, train's normal picture, to the picture itself.
         // Three little-endian bytes are enough for the offset while the file stays below 16 MB.
         const std::size_t entry9 = 12 + 4 * 9;
         const std::size_t image = b[entry9] | b[entry9 + 1] << 8 | b[entry9 + 2] << 16;
         std::fill_n(&b[image + 8], 4, 0);  // the width
       },
       &ui->trainButton},
      {"status hover cut short",
       [](std::vector<std::uint8_t>& b) { b.erase(b.end() - 10, b.end()); }, nullptr},
  };
  for (const Case& c : cases) {
    WriteButtonSkin();
    RewriteButtonSkin(c.damage);
    const std::size_t boxesBefore = desktop.MessageBoxes().size();
    ASSERT_TRUE(Load()) << c.name;
    EXPECT_EQ(desktop.MessageBoxes().size(), boxesBefore) << c.name;
    for (const ExpectedButton& expected : kExpected) {
      const SkinButton& button = ui->*expected.button;
      ASSERT_TRUE(platform::IsWindow(button.window)) << expected.className;
      // The blank button must still have a window, but has no normal picture to compare.
      if (&button == c.blank) continue;
      EXPECT_EQ(CentreOf(expected), EntryColour(expected.normalEntry))
          << c.name << " " << expected.className;
    }
    ReleaseButtonSkin();
    platform::DestroyWindow(ui->mainCaptionStrip.window);
  }
}

TEST_F(MainControlsTest, SetCareButtonsSetsTheFourAndDrinkEachAsAsked) {
  WriteButtonSkin();
  ASSERT_TRUE(Load());
  struct Case {
    CareButtons state;
    int four, drink;
  };
  // The states are applied one after another to the same buttons, so each call has to enable as
  // well as disable: DrinkOnly follows AllDisabled and must bring drink back.
  const Case cases[] = {{CareButtons::AllEnabled, 1, 1},
                        {CareButtons::AllDisabled, 0, 0},
                        {CareButtons::DrinkOnly, 0, 1},
                        {CareButtons::AllButDrink, 1, 0}};
  for (const Case& c : cases) {
    SetCareButtons(c.state);
    for (SkinButton* button :
         {&ui->trainButton, &ui->studyButton, &ui->charmButton, &ui->praiseButton}) {
      EXPECT_EQ(button->enabled, c.four) << static_cast<int>(c.state) << " " << button->commandId;
    }
    EXPECT_EQ(ui->drinkButton.enabled, c.drink) << static_cast<int>(c.state);
    desktop.RunUntilIdle();
    EXPECT_EQ(CentreOf(ui->drinkButton), EntryColour(c.drink ? 25 : 28));
    // Save is not a care button and must stay enabled in every state.
    EXPECT_EQ(ui->saveButton.enabled, 1);
  }
}

TEST_F(MainControlsTest, ResetAllButtonsDropsEveryPressedAndHoverLook) {
  WriteButtonSkin();
  ASSERT_TRUE(Load());
  // Sets both flags on all the buttons at once, a state that a single mouse pointer could not
  // produce.
  for (SkinButton* button : MainButtons()) button->pressed = button->hover = 1;
  ResetAllButtons();
  desktop.RunUntilIdle();
  for (const ExpectedButton& expected : kExpected) {
    EXPECT_EQ((ui->*expected.button).pressed, 0) << expected.className;
    EXPECT_EQ((ui->*expected.button).hover, 0) << expected.className;
    EXPECT_EQ(CentreOf(expected), EntryColour(expected.normalEntry)) << expected.className;
  }
}

// The line at set-up and on each later call takes the app's time of day.
TEST_F(MainControlsTest, CaptionClockLineReachesTheMainStripOnEveryCall) {
  constexpr int kFiveAfterNoon = 12 * 60 + 5;
  // Set before Load, since set-up already builds the first line from it: 12 * 60 + 5 = 725 minutes
  // is 12:05.
  game->virtualStartMinute = kFiveAfterNoon;
  WriteButtonSkin();
  game->petState.Init();
  ASSERT_TRUE(Load());
  // Copied into a string, so the comparison does not depend on a buffer that a later update may
  // replace.
  const std::string shown = ui->mainCaptionStrip.mainText.get();
  EXPECT_EQ(shown, BuildCaptionClockLine(game->petState, appTitle, 12, 5));
  EXPECT_EQ(ui->mainCaptionStrip.mainLength, static_cast<int>(shown.size()));

  // Changes the pet's day and moves the clock on by one minute, so the second line must pick up
  // both the new state and 12:06.
  game->petState.day = 3;
  desktop.AdvanceTime(60 * 1000);
  UpdateCaptionClock();
  EXPECT_EQ(std::string(ui->mainCaptionStrip.mainText.get()),
            BuildCaptionClockLine(game->petState, appTitle, 12, 6));
  game->petState.Init();
}

}  // namespace
}  // namespace ui_testing
