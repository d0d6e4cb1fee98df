/*
 * Builds the main window's caption strip and its buttons from one layout table. LoadButtonSkin
 * makes the strip first, because three buttons take the strip's window as their parent, then reads
 * the picture archive and walks the table, handing each button its rectangle, command and picture
 * offsets. The table's order is also the order MainButtons returns, which release and hover reset
 * go through. The functions work on the shared ui, game and loaded records, which must be set
 * before a call.
 */
#include "ui/MainControls.h"

#include <cstdint>
#include <span>
#include <vector>

#include "data/ButtonSkinArchive.h"
#include "data/DataFile.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "data/PictureBudget.h"
#include "data/RegularFile.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "platform/graphics/Bitmaps.h"
#include "platform/text/Fonts.h"
#include "platform/system/SessionEnd.h"
#include "platform/window/Window.h"
#include "ui/CaptionClock.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

using platform::Rect;

namespace {

constexpr const char* kButtonSkinFile = "Button.pm";

constexpr Rect kMainStripRect{5, 16, 195, 36};
// In the strip's own coordinates. The text stops at 138, where the minimise button's rectangle
// begins, so it does not run under the three buttons.
constexpr Rect kMainStripTextArea{0, 0, 138, 20};
constexpr int kMainStripHintCommand = kCommandMainCaption;
constexpr int kMainStripTimerId = 110;
constexpr int kMainStripPeriodMs = 100;

struct ButtonLayout {
  SkinButton UiRecords::*button;
  const char* className;
  int commandId;
  // Picks the parent, and with it the origin of rect: the strip's window when true, else the main
  // window.
  bool onCaptionStrip;
  Rect rect;
  // Index into the archive's picture offsets. Train starts at 9, so 9 to 12 are its normal,
  // pressed, hover and disabled pictures, and study follows at 13. The last row reads up to entry
  // 40.
  int firstEntry;  // normal; then pressed, hover and, for the care buttons, disabled
  bool hasDisabledImage;
};

const std::array<ButtonLayout, kMainButtonCount> kLayout{{
    {&UiRecords::minimiseButton,
     "BtnMinimizeWnd",
     kCommandMinimise,
     true,
     {138, 2, 154, 18},
     0,
     false},
    {&UiRecords::stayOnTopButton,
     "BtnTopMostWnd",
     kCommandStayOnTop,
     true,
     {155, 2, 171, 18},
     3,
     false},
    {&UiRecords::exitButton, "BtnExitWnd", kCommandExit, true, {172, 2, 188, 18}, 6, false},
    {&UiRecords::trainButton, "BtnTrainWnd", kCommandTrain, false, {138, 41, 186, 69}, 9, true},
    {&UiRecords::studyButton, "BtnStudyWnd", kCommandStudy, false, {138, 71, 186, 99}, 13, true},
    {&UiRecords::charmButton, "BtnCharmWnd", kCommandCharm, false, {138, 101, 186, 129}, 17, true},
    {&UiRecords::praiseButton,
     "BtnPraiseWnd",
     kCommandPraise,
     false,
     {138, 131, 186, 159},
     21,
     true},
    {&UiRecords::drinkButton, "BtnDrinkWnd", kCommandDrink, false, {138, 161, 186, 189}, 25, true},
    {&UiRecords::saveButton, "BtnSaveWnd", kCommandSave, false, {12, 161, 40, 189}, 29, false},
    {&UiRecords::startOverButton,
     "BtnNewWnd",
     kCommandStartOver,
     false,
     {42, 161, 70, 189},
     32,
     false},
    {&UiRecords::collectionButton,
     "BtnAllWnd",
     kCommandCollection,
     false,
     {72, 161, 100, 189},
     35,
     false},
    {&UiRecords::statusButton,
     "BtnInfoWnd",
     kCommandStatus,
     false,
     {102, 161, 130, 189},
     38,
     false},
}};

void SetUpMainCaptionStrip() {
  ui->mainCaptionStrip.Setup(kMainStripRect, appTitle, kMainStripHintCommand,
                             TextMotion::WobblingAndScrolling, &kMainStripTextArea);
  ui->mainCaptionStrip.SetColours(loaded->skinColours[0], loaded->skinColours[1],
                                  loaded->skinColours[2]);
  ui->captionClockInputs.reset();  // the setup text replaced the line
  UpdateCaptionClock();
  // Text and colours are in place before the window exists. Since the text wobbles and scrolls,
  // this also starts the redraw timer.
  ui->mainCaptionStrip.Create(game->mainWindow, "MainCapWnd", kMainStripTimerId,
                              kMainStripPeriodMs);
}

// false when the session ended before every button was made.
bool CreateMainButtons(std::span<const std::uint8_t> file,
                       const std::vector<std::uint32_t>& offsets) {
  for (const ButtonLayout& layout : kLayout) {
    // Checked before each button, so buttons made earlier stay when the loop stops here.
    if (platform::SessionEndPending()) return false;
    auto offset = [&](int entry) { return static_cast<int>(offsets[entry]); };
    const bool isStayOnTop = layout.button == &UiRecords::stayOnTopButton;
    // Only the stay-on-top button is a toggle, and it starts in the state the game holds, so its
    // look matches from the first paint.
    const ButtonKind kind = !isStayOnTop           ? ButtonKind::Push
                            : game->stayOnTop == 1 ? ButtonKind::ToggleOn
                                                   : ButtonKind::ToggleOff;
    // A row without a disabled picture must pass kNoImage, as its fourth entry belongs to the next
    // button: for minimise, 0 + 3 is stay-on-top's normal picture.
    const ButtonLooks looks{
        offset(layout.firstEntry), offset(layout.firstEntry + 1), offset(layout.firstEntry + 2),
        layout.hasDisabledImage ? offset(layout.firstEntry + 3) : ButtonLooks::kNoImage};
    (ui->*layout.button)
        .Create(layout.onCaptionStrip ? ui->mainCaptionStrip.window : game->mainWindow,
                layout.commandId, layout.rect, layout.className, file, looks, kind);
  }
  return true;
}

}  // namespace

std::array<SkinButton*, kMainButtonCount> MainButtons() {
  std::array<SkinButton*, kMainButtonCount> all{};
  // These point into the ui record itself, so they are valid only as long as it is.
  for (int i = 0; i < kMainButtonCount; ++i) all[i] = &(ui->*kLayout[i].button);
  return all;
}

bool LoadButtonSkin() {
  SetUpMainCaptionStrip();
  // Read whole and read-only; the decoder checks the count and that every
  // picture lies inside the file, and a fault is reported as a damaged file.
  std::vector<std::uint8_t> file;
  // The offsets count from the start of file, so the bytes must stay alive until the buttons have
  // loaded their pictures.
  ButtonSkinArchive archive;
  if (!ReadArchive(loaded->dataFolders, kButtonSkinFile, kSkinArchiveMaxBytes, file, archive,
                   DecodeShowableButtonSkin))
    return false;
  return CreateMainButtons(file, archive.imageOffsets);
}

void ReleaseButtonSkin() {
  for (SkinButton* button : MainButtons()) button->Release();
  ui->mainCaptionStrip.Release();
}

void ResetAllButtons() {
  // This drops a press as well as the hover look, so a button let go afterwards sends no command.
  for (SkinButton* button : MainButtons()) button->ResetHover();
}

void SetCareButtons(CareButtons state) {
  auto apply = [](SkinButton& button, bool on) { on ? button.Enable() : button.Disable(); };
  // Drink is switched apart from the other four: DrinkOnly gives four false and drink true,
  // AllButDrink the reverse, and AllDisabled leaves both false. Each button redraws at once, even
  // if its state stays the same.
  const bool four = state == CareButtons::AllEnabled || state == CareButtons::AllButDrink;
  const bool drink = state == CareButtons::AllEnabled || state == CareButtons::DrinkOnly;
  apply(ui->trainButton, four);
  apply(ui->studyButton, four);
  apply(ui->charmButton, four);
  apply(ui->praiseButton, four);
  apply(ui->drinkButton, drink);
}
