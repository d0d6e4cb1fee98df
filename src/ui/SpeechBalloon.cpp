/*
 * Keeps one spoken line and its countdown in globals. SayLine lays the text out once, and
 * QueueBalloon then draws the stored rows at each repaint. Only repaints of the pet canvas move
 * the countdown; the scene canvas shows the same state without changing it.
 */
#include "ui/SpeechBalloon.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/Scene.h"

std::int32_t balloonLine = -1;
std::int32_t balloonTimer = -1;
std::int32_t balloonTwoLines = 0;
BalloonRow balloonRow1 = {};
BalloonRow balloonRow2 = {};
std::int32_t balloonRow1X = 0;
std::int32_t balloonRow1Y = 0;
std::int32_t balloonRow2X = 0;
std::int32_t balloonRow2Y = 0;

namespace {

constexpr std::int32_t kBalloonCentreX = 32;
constexpr std::int32_t kSingleRowY = 11;
constexpr std::int32_t kFirstRowY = 6;
constexpr std::int32_t kSecondRowY = 16;
constexpr std::uint32_t kBalloonTextColour = 0;  // black
// Where the balloon sits on the scene canvas: the pet area's origin plus its
// own place (2, 2) in the pet area.
constexpr std::int32_t kSceneBalloonX = 17;
constexpr std::int32_t kSceneBalloonY = 44;

// The line's text: up to its zero byte, at most the whole field.
std::string_view LineText(std::uint32_t line) {
  // The view points into characterData, and line must be below kSpeechLineTotal.
  const auto& field = characterData.speechLines[line];
  std::size_t length = 0;
  while (length < field.size() && field[length] != '\0') ++length;
  return {field.data(), length};
}

// Copies at most 32 bytes, so the last byte stays zero and ends the text.
void CopyRow(BalloonRow& row, std::string_view text) {
  row.fill('\0');
  std::memcpy(row.data(), text.data(), std::min(text.size(), row.size() - 1));
}

// Takes 4 pixels per byte, hence 2 for half: 10 bytes start at x 12 and end at 52, around the
// centre 32.
std::int32_t CentredX(std::size_t longestRow) {
  return kBalloonCentreX - 2 * static_cast<std::int32_t>(longestRow);
}

// The separator is a backslash followed by the letter n, two characters, not a line feed. Only the
// first one splits. Both rows start at the same x, set by the longer one.
void LayOutRows(std::string_view text) {
  const std::size_t split = text.find("\\n");
  if (split == std::string_view::npos) {
    // balloonTwoLines is not touched here; it is 0 because SayLine clears the balloon first.
    CopyRow(balloonRow1, text);
    balloonRow1X = CentredX(text.size());
    balloonRow1Y = kSingleRowY;
    return;
  }
  const std::string_view first = text.substr(0, split);
  const std::string_view second = text.substr(split + 2);
  balloonTwoLines = 1;
  CopyRow(balloonRow1, first);
  CopyRow(balloonRow2, second);
  balloonRow1X = balloonRow2X = CentredX(std::max(first.size(), second.size()));
  balloonRow1Y = kFirstRowY;
  balloonRow2Y = kSecondRowY;
}

void QueueRows(Canvas& canvas, std::int32_t dx, std::int32_t dy) {
  canvas.QueueText(balloonRow1X + dx, balloonRow1Y + dy, balloonRow1.data(), kBalloonTextColour);
  if (balloonTwoLines) {
    canvas.QueueText(balloonRow2X + dx, balloonRow2Y + dy, balloonRow2.data(), kBalloonTextColour);
  }
}

}  // namespace

void ClearBalloon() {
  balloonLine = -1;
  balloonTimer = -1;
  balloonTwoLines = 0;
  balloonRow1.fill('\0');
  balloonRow2.fill('\0');
}

// A delay of 5 sets the timer to 21: five ticks bring it to 16, then the balloon shows for
// sixteen.
void SayLine(std::uint32_t line, std::int32_t delay) {
  ClearBalloon();
  if (line >= kSpeechLineTotal) return;
  balloonLine = static_cast<std::int32_t>(line);
  balloonTimer = delay + kBalloonShowTicks;
  LayOutRows(LineText(line));
}

bool BalloonShowing() { return balloonTimer >= 0 && balloonTimer <= kBalloonShowTicks; }

void QueueBalloon(int mode) {
  if (petState.form >= kRanAwayForm || balloonLine == -1 || balloonTimer == -1) return;
  if (balloonTimer > kBalloonShowTicks) {
    if (mode == kOnPetCanvas) --balloonTimer;
    return;
  }
  if (mode == kOnPetCanvas) {
    petCanvas.QueueSprite(balloonPicture, 1);
    QueueRows(petCanvas, 0, 0);
    // The end is marked by the timer alone; balloonLine keeps its number.
    if (--balloonTimer == 0) balloonTimer = -1;
    return;
  }
  sceneCanvas.QueueSpriteAt(balloonPicture, kSceneBalloonX, kSceneBalloonY, 1);
  // The rows are stored in pet-area coordinates, so (12, 11) becomes (27, 53) here.
  QueueRows(sceneCanvas, kPetAreaX, kPetAreaY);
}
