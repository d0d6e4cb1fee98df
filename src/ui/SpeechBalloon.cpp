/*
 * Keeps one speech balloon in the shared ui records and queues its picture and text onto a canvas.
 * SayLine clears the old balloon, sets the timer and lays the text out in one or two rows of
 * pet-area coordinates; QueueBalloon then draws from those fields on each repaint. Only the pet
 * canvas pass moves the timer, so a repaint of the whole scene doesn't shorten a line's time on
 * screen.
 */
#include "ui/SpeechBalloon.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/Scene.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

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
  const auto& field = loaded->characterData.speechLines[line];
  std::size_t length = 0;
  while (length < field.size() && field[length] != '\0') ++length;
  return {field.data(), length};
}

// The zero fill and the limit of one byte less than the row keep a terminator at the end, however
// long the text is.
void CopyRow(BalloonRow& row, std::string_view text) {
  row.fill('\0');
  std::memcpy(row.data(), text.data(), std::min(text.size(), row.size() - 1));
}

// Counts 4 pixels a byte, so half the row is 2 a byte: 10 bytes start at 32 - 20 = 12.
std::int32_t CentredX(std::size_t longestRow) {
  return kBalloonCentreX - 2 * static_cast<std::int32_t>(longestRow);
}

void LayOutRows(std::string_view text) {
  // The break is a backslash followed by the letter n, two characters in the data, hence the skip
  // of 2 below. Only the first one splits.
  const std::size_t split = text.find("\\n");
  if (split == std::string_view::npos) {
    CopyRow(ui->balloonRow1, text);
    ui->balloonRow1X = CentredX(text.size());
    ui->balloonRow1Y = kSingleRowY;
    return;
  }
  const std::string_view first = text.substr(0, split);
  const std::string_view second = text.substr(split + 2);
  ui->balloonTwoLines = 1;
  CopyRow(ui->balloonRow1, first);
  CopyRow(ui->balloonRow2, second);
  // Both rows start at the longer row's x: lengths 2 and 4 give 32 - 8 = 24 for both.
  ui->balloonRow1X = ui->balloonRow2X = CentredX(std::max(first.size(), second.size()));
  ui->balloonRow1Y = kFirstRowY;
  ui->balloonRow2Y = kSecondRowY;
}

void QueueRows(Canvas& canvas, std::int32_t dx, std::int32_t dy) {
  canvas.QueueText(ui->balloonRow1X + dx, ui->balloonRow1Y + dy, ui->balloonRow1.data(),
                   kBalloonTextColour);
  if (ui->balloonTwoLines) {
    canvas.QueueText(ui->balloonRow2X + dx, ui->balloonRow2Y + dy, ui->balloonRow2.data(),
                     kBalloonTextColour);
  }
}

}  // namespace

void ClearBalloon() {
  ui->balloonLine = -1;
  ui->balloonTimer = -1;
  ui->balloonTwoLines = 0;
  ui->balloonRow1.fill('\0');
  ui->balloonRow2.fill('\0');
}

void SayLine(std::uint32_t line, std::int32_t delay) {
  // Must come before the layout, which sets balloonTwoLines for a split line but never resets it.
  ClearBalloon();
  if (line >= kSpeechLineTotal) return;
  ui->balloonLine = static_cast<std::int32_t>(line);
  ui->balloonTimer = delay + kBalloonShowTicks;
  LayOutRows(LineText(line));
}

bool BalloonShowing() { return ui->balloonTimer >= 0 && ui->balloonTimer <= kBalloonShowTicks; }

void QueueBalloon(int mode) {
  if (game->petState.form >= kRanAwayForm || ui->balloonLine == -1 || ui->balloonTimer == -1)
    return;
  if (ui->balloonTimer > kBalloonShowTicks) {
    if (mode == kOnPetCanvas) --ui->balloonTimer;
    return;
  }
  if (mode == kOnPetCanvas) {
    ui->petCanvas.QueueSprite(loaded->balloonPicture, 1);
    QueueRows(ui->petCanvas, 0, 0);
    // Zero would still count as showing, so the last shown repaint jumps to -1. With a delay of 3
    // the timer starts at 19, waits three repaints and shows for sixteen.
    if (--ui->balloonTimer == 0) ui->balloonTimer = -1;
    return;
  }
  ui->sceneCanvas.QueueSpriteAt(loaded->balloonPicture, kSceneBalloonX, kSceneBalloonY, 1);
  QueueRows(ui->sceneCanvas, kPetAreaX, kPetAreaY);
}
