/*
 * Builds the main window's controls from a fixed table and one skin archive. The caption strip is
 * created first, because the minimise, stay-on-top and exit buttons are its children; then each
 * table row becomes a child window whose pictures sit in consecutive archive entries. The release
 * and reset loops walk a list made from the same table, so a row added there is covered by them
 * too. Loading reads mainWindow, appInstance, the skin colours and the stay-on-top setting, so
 * these must be set beforehand.
 */
#include "ui/MainControls.h"

#include <cstdint>
#include <span>
#include <vector>

#include "data/ButtonSkinArchive.h"
#include "data/DataFile.h"
#include "data/FrameSkin.h"
#include "data/RegularFile.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "platform/core/Bitmaps.h"
#include "platform/core/Fonts.h"
#include "platform/core/Window.h"
#include "ui/CaptionClock.h"

using platform::Rect;

namespace {

// The platform's tables are made before the controls below, so they are
// destroyed after them and the controls' destructors can still free into them.
[[maybe_unused]] const bool platformTablesFirst =
    (platform::LiveBitmapCount(), platform::LiveFontCount(), platform::IsWindow(0), true);

}  // namespace

CaptionStrip mainCaptionStrip;
SkinButton minimiseButton;
SkinButton stayOnTopButton;
SkinButton exitButton;
SkinButton trainButton;
SkinButton studyButton;
SkinButton charmButton;
SkinButton praiseButton;
SkinButton drinkButton;
SkinButton saveButton;
SkinButton startOverButton;
SkinButton collectionButton;
SkinButton statusButton;

namespace {

constexpr const char* kButtonSkinFile = "Button.pm";

// The strip is 190 by 20 pixels. Its text area ends at x 138, where the minimise button begins, so
// the two do not overlap.
constexpr Rect kMainStripRect{5, 16, 195, 36};
constexpr Rect kMainStripTextArea{0, 0, 138, 20};
constexpr int kMainStripHintCommand = kCommandMainCaption;
constexpr int kMainStripTimerId = 110;
constexpr int kMainStripPeriodMs = 100;

// One button's fixed data. rect is relative to the parent that onCaptionStrip selects: the strip
// when true, otherwise the main window.
struct ButtonLayout {
  SkinButton* button;
  const char* className;
  int commandId;
  bool onCaptionStrip;
  Rect rect;
  int firstEntry;  // normal; then pressed, hover and, for the care buttons, disabled
  bool hasDisabledImage;
};

// Row order is creation order. firstEntry grows by 3 after a row without a disabled picture and by
// 4 after one with it: train uses entries 9 to 12, so study starts at 13. The last row ends at
// entry 40.
const std::array<ButtonLayout, kMainButtonCount> kLayout{{
    {&minimiseButton, "BtnMinimizeWnd", kCommandMinimise, true, {138, 2, 154, 18}, 0, false},
    {&stayOnTopButton, "BtnTopMostWnd", kCommandStayOnTop, true, {155, 2, 171, 18}, 3, false},
    {&exitButton, "BtnExitWnd", kCommandExit, true, {172, 2, 188, 18}, 6, false},
    {&trainButton, "BtnTrainWnd", kCommandTrain, false, {138, 41, 186, 69}, 9, true},
    {&studyButton, "BtnStudyWnd", kCommandStudy, false, {138, 71, 186, 99}, 13, true},
    {&charmButton, "BtnCharmWnd", kCommandCharm, false, {138, 101, 186, 129}, 17, true},
    {&praiseButton, "BtnPraiseWnd", kCommandPraise, false, {138, 131, 186, 159}, 21, true},
    {&drinkButton, "BtnDrinkWnd", kCommandDrink, false, {138, 161, 186, 189}, 25, true},
    {&saveButton, "BtnSaveWnd", kCommandSave, false, {12, 161, 40, 189}, 29, false},
    {&startOverButton, "BtnNewWnd", kCommandStartOver, false, {42, 161, 70, 189}, 32, false},
    {&collectionButton, "BtnAllWnd", kCommandCollection, false, {72, 161, 100, 189}, 35, false},
    {&statusButton, "BtnInfoWnd", kCommandStatus, false, {102, 161, 130, 189}, 38, false},
}};

// Title, colours and clock are set before Create, so the strip has its content by the time its
// window exists.
void SetUpMainCaptionStrip() {
  mainCaptionStrip.Setup(kMainStripRect, appTitle, kMainStripHintCommand, 1, 1,
                         &kMainStripTextArea);
  mainCaptionStrip.SetColours(skinColours[0], skinColours[1], skinColours[2]);
  UpdateCaptionClock();
  mainCaptionStrip.Create(mainWindow, appInstance, "MainCapWnd", kMainStripTimerId,
                          kMainStripPeriodMs);
}

// Needs the strip's window to exist and offsets to reach entry 40; the index is not checked here
// but relies on the decoder's count check.
void CreateMainButtons(std::span<const std::uint8_t> file,
                       const std::vector<std::uint32_t>& offsets) {
  for (const ButtonLayout& layout : kLayout) {
    auto offset = [&](int entry) { return static_cast<int>(offsets[entry]); };
    // This is the one toggle among the twelve; it starts from the saved flag so that its look
    // agrees with the setting.
    const bool isStayOnTop = layout.button == &stayOnTopButton;
    layout.button->Create(
        layout.onCaptionStrip ? mainCaptionStrip.window : mainWindow, appInstance, layout.commandId,
        layout.rect, layout.className, file, offset(layout.firstEntry),
        offset(layout.firstEntry + 1), offset(layout.firstEntry + 2),
        layout.hasDisabledImage ? offset(layout.firstEntry + 3) : SkinButton::kNoImage,
        isStayOnTop ? 1 : 0, isStayOnTop ? stayOnTop : 0);
  }
}

}  // namespace

// Filled from kLayout on the first call and kept, so index i is table row i.
const std::array<SkinButton*, kMainButtonCount>& MainButtons() {
  static const std::array<SkinButton*, kMainButtonCount> buttons = [] {
    std::array<SkinButton*, kMainButtonCount> all{};
    for (int i = 0; i < kMainButtonCount; ++i) all[i] = kLayout[i].button;
    return all;
  }();
  return buttons;
}

int LoadButtonSkin() {
  SetUpMainCaptionStrip();
  // Read whole and read-only; the decoder checks the count and that every
  // picture lies inside the file, and a fault is reported as a damaged file.
  std::vector<std::uint8_t> file;
  ButtonSkinArchive archive;
  if (ReadArchive(kButtonSkinFile, kSkinArchiveMaxBytes, file, archive, DecodeButtonSkinArchive) ==
      0)
    return 0;
  // Create reads the archive only during the call, so file may be dropped on return.
  CreateMainButtons(file, archive.imageOffsets);
  return 1;
}

void ReleaseButtonSkin() {
  for (SkinButton* button : MainButtons()) button->Release();
  mainCaptionStrip.Release();
}

void ResetAllButtons() {
  for (SkinButton* button : MainButtons()) button->ResetHover();
}

// With enable 0 and drinkFollows 0, drink is the only one of the five left enabled; with 1 and 0
// it is the only one disabled. Each call redraws all five.
void SetCareButtons(int enable, int drinkFollows) {
  auto apply = [](SkinButton& button, bool on) { on ? button.Enable() : button.Disable(); };
  const bool on = enable != 0;
  apply(trainButton, on);
  apply(studyButton, on);
  apply(charmButton, on);
  apply(praiseButton, on);
  apply(drinkButton, drinkFollows != 0 ? on : !on);
}
