/*
 * Renders a fixed table of buttons into the skin's list of pictures. DrawButtonSkin walks the
 * table from top to bottom and has DrawButtonFace paint each button once per look, with the row's
 * icon as the label. Position in the list is the archive position, so rows and looks must keep
 * their order.
 */
#include "ButtonSkinArt.h"

#include "ButtonFace.h"
#include "Icons.h"

namespace art {
namespace {

using IconDrawer = void (*)(Picture&, int, int);

struct ButtonArt {
  const char* name;
  int width;
  int height;
  int radius;
  Rgb base;
  // Handed to DrawButtonFace as its drawLabel, which calls it with the point to centre the icon
  // on.
  IconDrawer icon;
  bool hasDisabled;
};

// In archive order: caption buttons, care buttons, bottom row.
constexpr ButtonArt kButtons[] = {
    {"minimise", 16, 16, 8, {120, 160, 230}, DrawMinimiseIcon, false},
    {"stay on top", 16, 16, 8, {250, 200, 90}, DrawPinIcon, false},
    {"exit", 16, 16, 8, {240, 90, 110}, DrawCloseIcon, false},
    {"train", 48, 28, 8, {255, 170, 90}, DrawDumbbellIcon, true},
    {"study", 48, 28, 8, {120, 180, 250}, DrawBookIcon, true},
    {"charm", 48, 28, 8, {255, 150, 200}, DrawMirrorIcon, true},
    {"praise", 48, 28, 8, {255, 220, 100}, DrawPraiseIcon, true},
    {"drink", 48, 28, 8, {140, 220, 150}, DrawCupIcon, true},
    {"save", 28, 28, 7, {170, 190, 250}, DrawSaveIcon, false},
    {"start over", 28, 28, 7, {190, 235, 170}, DrawRestartIcon, false},
    {"collection", 28, 28, 7, {255, 190, 215}, DrawAlbumIcon, false},
    {"status", 28, 28, 7, {250, 220, 170}, DrawStatusIcon, false},
};

}  // namespace

std::vector<SkinEntry> DrawButtonSkin() {
  std::vector<SkinEntry> entries;
  for (const ButtonArt& b : kButtons) {
    std::vector<std::pair<ButtonLook, const char*>> looks = {{ButtonLook::Normal, "normal"},
                                                             {ButtonLook::Pressed, "pressed"},
                                                             {ButtonLook::Hover, "hover"}};
    // Disabled goes last, so normal, pressed and hover stay at offsets 0 to 2 of a button. Five
    // rows have it: 5 * 4 + 7 * 3 = 41 pictures.
    if (b.hasDisabled) looks.push_back({ButtonLook::Disabled, "disabled"});
    for (auto [look, lookName] : looks) {
      entries.push_back({DrawButtonFace(b.width, b.height, b.radius, b.base, look, b.icon),
                         std::string(b.name) + " " + lookName});
    }
  }
  return entries;
}

}  // namespace art
