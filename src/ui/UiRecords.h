#pragma once
// The main window's controls and pictures: the window lists of the control
// families, the speech balloon, the scene's four canvases, the caption strip
// and the twelve skin buttons. One lives in the Game, which points `ui` at it.
#include <array>
#include <cstdint>
#include <optional>

#include "ui/Canvas.h"
#include "ui/CaptionStrip.h"
#include "ui/SkinButton.h"
#include "ui/SpeechBalloon.h"
#include "ui/WindowRegistry.h"

struct UiRecords {
  WindowRegistry<SkinButton> buttonWindows;
  WindowRegistry<CaptionStrip> captionWindows;

  // The x where the first scrolling text any strip drew started (the main
  // strip's clock line); scrolling texts jump back to it. Taken once
  // (marqueeStartTaken 1 from then on).
  std::int32_t marqueeStart = 0;
  std::int32_t marqueeStartTaken = 0;
  // What the main strip's clock line was made from (running clock, day,
  // period, wall hour and minute): it is made again only when one changes.
  std::optional<std::array<int, 5>> captionClockInputs;

  std::int32_t balloonLine = -1;   // -1 = none
  std::int32_t balloonTimer = -1;  // delay + 16; above 16 waiting, 16..1 shown, -1 nothing
  std::int32_t balloonTwoLines = 0;
  BalloonRow balloonRow1 = {};
  BalloonRow balloonRow2 = {};
  std::int32_t balloonRow1X = 0;
  std::int32_t balloonRow1Y = 0;
  std::int32_t balloonRow2X = 0;
  std::int32_t balloonRow2Y = 0;

  // The scene, bound to the main window by start-up.
  Canvas sceneCanvas;          // (0, 0), 200 x 200, font 8
  Canvas petCanvas;            // (15, 42), 112 x 112, font 8
  Canvas staminaGaugeCanvas;   // (16, 5), 48 x 11, no font
  Canvas fullnessGaugeCanvas;  // (136, 5), 48 x 11, no font

  CaptionStrip mainCaptionStrip;
  // On the caption strip.
  SkinButton minimiseButton;
  SkinButton stayOnTopButton;
  SkinButton exitButton;
  // The care buttons.
  SkinButton trainButton;
  SkinButton studyButton;
  SkinButton charmButton;
  SkinButton praiseButton;
  SkinButton drinkButton;
  // The bottom row.
  SkinButton saveButton;
  SkinButton startOverButton;
  SkinButton collectionButton;
  SkinButton statusButton;
};

// The ui records of the running Game; null between games.
extern UiRecords* ui;
