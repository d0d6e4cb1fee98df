// pomuru-controls-shot OUT.png [--hover=X,Y] [--pinned] [--care-off]
//
// Draws the main window's caption strip and twelve buttons on the headless
// desktop, a second after they were created, and writes the window as a PNG.
// Skins come from "Frame.pm" and "Button.pm" in the working folder; without a
// "Button.pm" a plain placeholder skin is used.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "data/ArchiveSources.h"
#include "data/ArchiveWriter.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "platform/window/Painting.h"
#include "platform/graphics/Region.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/MainControls.h"
#include "ui/SharedRecords.h"

namespace {

// Builds the real button controls on a headless desktop, lets simulated time pass and saves the
// window as a PNG. The path runs from options to colours, button skin, window, controls, optional
// mouse position and picture. The controls work on the shared game and loaded state, so that state
// must be filled before they are created. The working folder is shared state as well: it may point
// to a temporary folder while the button skin is loaded, and is put back straight afterwards.
constexpr int kWindowSide = 200;
constexpr platform::Point kWindowPlace{40, 40};
constexpr platform::Colour kBackground = 0x604840;

struct Options {
  std::string output;
  bool hover = false;
  platform::Point hoverPoint;
  bool pinned = false;
  bool careOff = false;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--hover=", 0) == 0) {
      // The 8 skips "--hover=". Both numbers must convert: "--hover=12,30" gives the point 12,30,
      // while "--hover=12" converts one value and the command line is refused.
      options.hover =
          std::sscanf(arg.c_str() + 8, "%d,%d", &options.hoverPoint.x, &options.hoverPoint.y) == 2;
      if (!options.hover) return false;
    } else if (arg == "--pinned") {
      options.pinned = true;
    } else if (arg == "--care-off") {
      options.careOff = true;
    } else if (options.output.empty() && arg.rfind("--", 0) != 0) {
      // Resolved here, against the starting folder, so the later change of working folder cannot
      // affect it. A second plain argument finds output already filled and falls through to the
      // refusal.
      options.output = std::filesystem::absolute(arg).string();
    } else {
      return false;
    }
  }
  return !options.output.empty();
}

std::intptr_t ShotWindowProc(platform::WindowHandle window, platform::MessageKind kind,
                             std::uintptr_t wParam, std::intptr_t lParam) {
  // A mouse move delivered to this window resets the buttons, and the message still goes on to the
  // default handling.
  if (kind == platform::MessageKind::MouseMove) ResetAllButtons();
  return platform::DefaultWindowProc(window, kind, wParam, lParam);
}

enum Look { kNormal, kPressed, kHover, kDisabled };

// Works on each channel by itself. A channel of 240 becomes 160 when pressed and 255 on hover,
// since 300 is capped; 64 becomes 42 and 124. The disabled look ignores the base colour, so every
// disabled button gets the same grey.
platform::Colour Shade(platform::Colour base, Look look) {
  auto scale = [&](int channel) {
    switch (look) {
      case kPressed:
        return channel * 2 / 3;
      case kHover:
        return std::min(channel + 60, 255);
      case kDisabled:
        return 0x80;
      default:
        return channel;
    }
  };
  return platform::MakeColour(scale(platform::RedOf(base)), scale(platform::GreenOf(base)),
                              scale(platform::BlueOf(base)));
}

// A rectangle with its corners cut by `corner` pixels and a one-pixel border.
IndexedImage RoundedPicture(int width, int height, int corner, platform::Colour fill) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = fill;
  image.palette[2] = 0x202020;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // How far the pixel reaches into a corner zone, or 0 between the zones. With width 16 and
      // corner 5, x = 0 gives 5, x = 5 to 10 gives 0 and x = 15 gives 5.
      const int dx = std::max({corner - x, x - (width - 1 - corner), 0});
      const int dy = std::max({corner - y, y - (height - 1 - corner), 0});
      const int distance = dx + dy;
      std::uint8_t index = 1;
      // The sum of both distances cuts the corner along a diagonal. With corner 5, pixel 0,0 has
      // 10 and is cut away, 2,3 has 3 + 2 = 5 and becomes border, and 3,3 has 4 and is filled.
      if (distance > corner) {
        index = 0;
      } else if (distance == corner || x == 0 || y == 0 || x == width - 1 || y == height - 1) {
        index = 2;
      }
      image.pixels.push_back(index);
    }
  }
  return image;
}

// Describes one button of the placeholder skin. hasDisabled decides whether it contributes four
// pictures or three.
struct ButtonLooks {
  int width, height, corner;
  platform::Colour colour;
  bool hasDisabled;
};

// In archive entry order: minimise, stay on top, exit, the five care
// buttons, save, start over, collection, status.
constexpr ButtonLooks kButtons[] = {
    {16, 16, 5, 0x40C0F0, false}, {16, 16, 5, 0x40F060, false}, {16, 16, 5, 0x4040F0, false},
    {48, 28, 6, 0x3080F0, true},  {48, 28, 6, 0xF08030, true},  {48, 28, 6, 0xC040C0, true},
    {48, 28, 6, 0x30C0F0, true},  {48, 28, 6, 0x40C080, true},  {28, 28, 6, 0xA0A040, false},
    {28, 28, 6, 0x4060C0, false}, {28, 28, 6, 0xC06040, false}, {28, 28, 6, 0x60A0A0, false},
};

// A plain button skin for when no "Button.pm" is at hand: rounded shapes in
// one colour per button, darker when pressed, lighter on hover, grey when
// disabled. 1, or 0 with `error` set.
int WritePlaceholderButtonSkin(const std::string& path, std::string& error) {
  ButtonSkinSource source;
  // The order of the pictures is what ties them to buttons and looks: button by button, and within
  // each normal, pressed, hover, disabled. Five buttons with four pictures and seven with three
  // make 41.
  for (const ButtonLooks& button : kButtons) {
    const Look looks[] = {kNormal, kPressed, kHover, kDisabled};
    for (Look look : looks) {
      if (look == kDisabled && !button.hasDisabled) continue;
      source.images.push_back(
          RoundedPicture(button.width, button.height, button.corner, Shade(button.colour, look)));
    }
  }
  return WriteButtonSkinArchive(source, path, error);
}

void LoadColours() {
  // The fallback colours serve both a missing frame skin and one that fails to load.
  if (std::filesystem::exists(kFrameSkinName) && LoadFrameSkin(*loaded, game->mainWindow) == 1) return;
  loaded->skinColours[0] = 0x660000;
  loaded->skinColours[1] = 0xFFFFFF;
  loaded->skinColours[2] = 0x555555;
}

// Moves to a temporary folder holding a placeholder "Button.pm" when the
// working folder has none.
bool EnsureButtonSkin(std::filesystem::path& placeholderFolder) {
  if (std::filesystem::exists("Button.pm")) return true;
  // The process id in the name keeps runs at the same time apart. The path is set only on this
  // branch, so an empty one tells main that there is no folder to remove.
  placeholderFolder = std::filesystem::temp_directory_path() /
                      ("pomuru-controls-shot-" + std::to_string(::getpid()));
  std::filesystem::create_directories(placeholderFolder);
  // The skin is looked up by its bare name, so the working folder has to move to where the
  // placeholder is written.
  std::filesystem::current_path(placeholderFolder);
  std::string error;
  if (WritePlaceholderButtonSkin("Button.pm", error) == 1) return true;
  std::fprintf(stderr, "pomuru-controls-shot: %s\n", error.c_str());
  return false;
}

platform::WindowHandle CreateShotWindow() {
  platform::RegisterWindowClass("ControlsShotWnd", 0, ShotWindowProc);
  const platform::WindowHandle window = platform::CreateWindow(
      "ControlsShotWnd", appTitle, platform::style::kPopup | platform::style::kVisible,
      kWindowPlace.x, kWindowPlace.y, kWindowSide, kWindowSide, 0, nullptr);
  platform::SetWindowRegion(
      window, platform::Region::RoundRect({0, 0, kWindowSide + 1, kWindowSide + 1}, 32, 32), false);
  // Painted once, directly after creation, because ShotWindowProc does no painting of its own.
  platform::GetWindowContext(window).FillRect({0, 0, kWindowSide, kWindowSide}, kBackground);
  return window;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: pomuru-controls-shot OUT.png [--hover=X,Y] [--pinned] "
                 "[--care-off]\n");
    return 2;
  }
  // Declared before the game, so that it is destroyed after it.
  platform::HeadlessBackend desktop;
  Game running;
  const std::filesystem::path startFolder = std::filesystem::current_path();
  // Must run before EnsureButtonSkin, which may leave the folder where "Frame.pm" is looked up.
  LoadColours();
  std::filesystem::path placeholderFolder;
  if (!EnsureButtonSkin(placeholderFolder)) return 1;

  game->mainWindow = CreateShotWindow();
  // Set before the controls are made, so the pinned state is already in place when they are.
  game->stayOnTop = options.pinned ? 1 : 0;
  const int controlsMade = LoadButtonSkin();
  // Leaves the temporary folder before deleting it, and does both before testing the result, so a
  // skin that fails to load is cleaned up too.
  std::filesystem::current_path(startFolder);
  if (!placeholderFolder.empty()) std::filesystem::remove_all(placeholderFolder);
  if (controlsMade == 0) {
    std::fprintf(stderr, "pomuru-controls-shot: the button skin could not be loaded\n");
    return 1;
  }
  if (options.careOff) SetCareButtons(CareButtons::DrinkOnly);
  desktop.RunUntilIdle();
  if (options.hover) {
    // The option counts from the window's corner and the mouse from the desktop's, so 10,20
    // becomes 50,60.
    desktop.MoveMouse(
        {kWindowPlace.x + options.hoverPoint.x, kWindowPlace.y + options.hoverPoint.y});
  }
  desktop.AdvanceTime(1000);
  // The result is kept until both skins are released, so a failed write releases them as well.
  const int written = desktop.WriteWindowPng(game->mainWindow, options.output);
  ReleaseButtonSkin();
  ReleaseFrameSkin(*loaded);
  if (written == 0) {
    std::fprintf(stderr, "pomuru-controls-shot: cannot write %s\n", options.output.c_str());
    return 1;
  }
  return 0;
}
