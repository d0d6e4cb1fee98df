#pragma once
// A push button drawn from skin pictures: its own child window, shaped to the
// opaque outline of its normal picture. It tells its parent when the mouse
// first moves onto it (a mouse move carrying its command id, sent, so the
// parent handles it before the look changes) and posts its command when a
// press is released on it, with the flipped toggle state as second parameter.
#include <cstdint>
#include <span>
#include <string>

#include "data/BitmapLoader.h"
#include "data/Sprite.h"
#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"
#include "platform/graphics/Region.h"
#include "ui/ButtonLooks.h"
#include "ui/Canvas.h"
#include "ui/WindowRegistry.h"

// A push button, or a toggle that starts off or on.
enum class ButtonKind { Push, ToggleOff, ToggleOn };

class SkinButton {
 public:
  SkinButton() = default;
  // Also forgets the window, so messages that reach it after the object is
  // gone (a dialog deletes its buttons before their windows are destroyed)
  // get default processing.
  ~SkinButton();
  SkinButton(const SkinButton&) = delete;
  SkinButton& operator=(const SkinButton&) = delete;

  // rectangle: left, top, right, bottom in the parent's client area, the
  // normal picture's size. The archive is an image archive's bytes, read only
  // during the call; looks says where its pictures are. Cannot fail: a look
  // whose picture is missing or empty is drawn as a plain bordered face with
  // fallbackLabel, and a button without a usable normal picture takes clicks
  // on its whole rectangle.
  void Create(platform::WindowHandle parent, int commandId, platform::Rect rectangle,
              const char* className, std::span<const std::uint8_t> archive,
              const ButtonLooks& looks, ButtonKind kind);
  // Presents the current look; false when it could not be drawn, which
  // leaves the old picture up until the next redraw.
  bool Redraw();
  void Enable();
  void Disable();
  // Drops the pressed look, then the hover look, redrawing for each.
  void ResetHover();
  // Frees the pictures and the canvas; the window is left to its parent.
  void Release();

  // The picture the flags select: pressed, then disabled, then hover (not
  // over a toggle that is on), then a toggle that is on, then normal.
  const Sprite& CurrentLook() const;

  std::intptr_t HandleMessage(platform::WindowHandle window, platform::MessageKind kind,
                              std::uintptr_t wParam, std::intptr_t lParam);

  platform::WindowHandle window = 0;
  platform::WindowHandle parent = 0;
  std::string fallbackLabel;  // Shift-JIS; shown only on the plain face
  std::int32_t commandId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t pressed = 0;
  std::int32_t hover = 0;
  std::int32_t enabled = 1;
  std::int32_t toggled = 0;
  std::int32_t toggleMode = 0;
  std::int32_t imagesLoaded = 0;
  platform::Region region;
  Canvas canvas;
  BitmapLoader loader;
  Sprite normalImage{};
  Sprite pressedImage{};
  Sprite hoverImage{};                 // colour 0: none
  Sprite disabledImage{};              // colour 0: none
  platform::FontHandle labelFont = 0;  // made when the plain face first shows

 private:
  void LoadImages(std::span<const std::uint8_t> archive, const ButtonLooks& looks);
  void ShapeWindow();
  bool PaintPlainFace();
  void OnMouseMove(std::intptr_t lParam);
  void OnButtonDown();
  void OnButtonUp();
};

// The window procedure of every button class.
std::intptr_t SkinButtonProc(platform::WindowHandle window, platform::MessageKind kind,
                             std::uintptr_t wParam, std::intptr_t lParam);
