#pragma once
// The slots a dialog fills while it is being built: texts, buttons, pictures.
#include <cstdint>
#include <memory>

#include "data/Sprite.h"
#include "platform/graphics/Geometry.h"
#include "ui/ButtonLooks.h"

class SkinButton;

enum class DialogMode : std::int32_t { Message = 0, Question = 1, Layout = 2 };

// The weight of a dialog's texts.
enum class TextWeight { Normal, Bold };

// Where AddButton puts a button; any value past RightOfCentre keeps the rectangle's place.
enum class ButtonPlacement : std::int32_t {
  Centre = 0,
  LeftOfCentre = 1,
  RightOfCentre = 2,
  AsGiven = 3,
};

// The archives a dialog's buttons and pictures are read from.
enum class DialogArchive : std::int32_t { Frame = 0, Character = 1 };
inline constexpr int kDialogArchiveCount = 2;

// A shadow colour that draws no shadow (Layout mode only).
inline constexpr platform::Colour kNoShadow = 0xffff;

struct DialogText {
  std::unique_ptr<char[]> text;  // zero-terminated Shift-JIS; null marks a free slot
  std::int32_t x = 0;
  std::int32_t y = 0;
  platform::Colour colour = 0;
  platform::Colour shadowColour = 0;
  std::int32_t fontHeight = 0;             // Layout mode only
  TextWeight weight = TextWeight::Normal;  // Layout mode only
};

struct DialogButton {
  std::unique_ptr<SkinButton> button;  // null marks a free slot
  std::int32_t commandId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  ButtonPlacement placement = ButtonPlacement::Centre;
  const char* className = nullptr;  // borrowed
  DialogArchive archive = DialogArchive::Frame;
  ButtonLooks looks;
};

struct DialogImage {
  Sprite sprite;      // its bitmaps are the dialog's once loaded
  bool used = false;  // false marks a free slot
  DialogArchive archive = DialogArchive::Frame;
  std::int32_t offset = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
};
