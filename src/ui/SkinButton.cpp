#include "ui/SkinButton.h"

#include "platform/core/Fonts.h"
#include "platform/core/MessageLoop.h"
#include "platform/core/Window.h"
#include "ui/ButtonRegion.h"

using platform::MessageKind;

WindowRegistry<SkinButton> buttonWindows;

SkinButton::~SkinButton() {
  Release();
  buttonWindows.Remove(window);
}

int SkinButton::Create(platform::WindowHandle parent, std::uint32_t /*instance*/, int commandId,
                       platform::Rect rectangle, const char* className,
                       std::span<const std::uint8_t> archive, int normalOffset, int pressedOffset,
                       int hoverOffset, int disabledOffset, int toggleMode, int initialToggled) {
  this->parent = parent;
  this->commandId = commandId;
  x = rectangle.left;
  y = rectangle.top;
  width = rectangle.Width();
  height = rectangle.Height();
  // A dialog registers its class names each time it opens; the first class serves.
  platform::RegisterWindowClass(className, platform::classStyle::kDoubleClicks, SkinButtonProc);
  window =
      platform::CreateWindow(className, "", platform::style::kChild | platform::style::kVisible, x,
                             y, width, height, parent, this);
  canvas.Create(window, 0, 0, width, height, Canvas::kNoFont, platform::kFontWeightNormal);
  LoadImages(archive, normalOffset, pressedOffset, hoverOffset, disabledOffset);
  region = BuildButtonRegion(normalImage);
  platform::SetWindowRegion(window, region, true);
  this->toggleMode = toggleMode;
  toggled = initialToggled;
  imagesLoaded = 1;
  platform::ShowWindow(window, platform::ShowCommand::Show);
  platform::UpdateWindow(window);
  return 1;
}

void SkinButton::LoadImages(std::span<const std::uint8_t> archive, int normalOffset,
                            int pressedOffset, int hoverOffset, int disabledOffset) {
  auto load = [&](Sprite& sprite, int offset, int makeExtents) {
    if (offset == kNoImage) return;
    loader.LoadArchiveImage(window, sprite, archive, static_cast<std::uint32_t>(offset), 1,
                            makeExtents);
  };
  load(normalImage, normalOffset, 1);
  load(pressedImage, pressedOffset, 0);
  load(hoverImage, hoverOffset, 0);
  load(disabledImage, disabledOffset, 0);
}

const Sprite& SkinButton::CurrentLook() const {
  const bool toggledOn = toggleMode != 0 && toggled != 0;
  if (pressed != 0) return pressedImage;
  if (enabled == 0 && disabledImage.colour != 0) return disabledImage;
  if (hover != 0 && hoverImage.colour != 0 && !toggledOn) return hoverImage;
  if (toggledOn) return pressedImage;
  return normalImage;
}

int SkinButton::Redraw() {
  // The window region gives the shape, so every look is drawn opaque.
  canvas.QueueSpriteAt(CurrentLook(), 0, 0, 0);
  return canvas.Present();
}

int SkinButton::Enable() {
  enabled = 1;
  Redraw();
  return 1;
}

int SkinButton::Disable() {
  enabled = 0;
  Redraw();
  return 1;
}

int SkinButton::ResetHover() {
  if (pressed != 0) {
    pressed = 0;
    Redraw();
  }
  if (hover != 0) {
    hover = 0;
    Redraw();
  }
  return 1;
}

int SkinButton::Release() {
  if (imagesLoaded != 0) {
    BitmapLoader::FreeSprite(&normalImage);
    BitmapLoader::FreeSprite(&pressedImage);
    BitmapLoader::FreeSprite(&hoverImage);
    BitmapLoader::FreeSprite(&disabledImage);
    imagesLoaded = 0;
  }
  canvas.Release();
  region = platform::Region();
  return 1;
}

std::intptr_t SkinButton::HandleMessage(platform::WindowHandle window, MessageKind kind,
                                        std::uintptr_t wParam, std::intptr_t lParam) {
  switch (kind) {
    case MessageKind::Paint:
    case MessageKind::NonClientPaint:
      Redraw();
      break;
    case MessageKind::MouseMove:
      OnMouseMove(lParam);
      break;
    case MessageKind::LeftButtonDown:
      OnButtonDown();
      break;
    case MessageKind::LeftButtonUp:
      OnButtonUp();
      break;
    default:
      break;  // a double click's second press is ignored: one command per double click
  }
  return platform::DefaultWindowProc(window, kind, wParam, lParam);
}

void SkinButton::OnMouseMove(std::intptr_t lParam) {
  if (hover != 0) return;
  // Sent first: the parent resets every button's look and shows the hint, and
  // only then does this button take its hover look.
  platform::SendMessage(parent, MessageKind::MouseMove, static_cast<std::uintptr_t>(commandId),
                        lParam);
  hover = 1;
  Redraw();
}

void SkinButton::OnButtonDown() {
  if (enabled == 0 || pressed != 0) return;
  pressed = 1;
  Redraw();
}

void SkinButton::OnButtonUp() {
  if (enabled == 0 || pressed == 0) return;
  toggled = toggled != 0 ? 0 : 1;
  pressed = 0;
  Redraw();
  platform::PostMessage(parent, MessageKind::Command, static_cast<std::uintptr_t>(commandId),
                        toggled);
}

std::intptr_t SkinButtonProc(platform::WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  return DispatchToRegistered(buttonWindows, window, kind, wParam, lParam);
}
