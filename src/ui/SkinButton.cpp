#include "ui/SkinButton.h"

#include "platform/text/Fonts.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Painting.h"
#include "platform/window/Window.h"
#include "ui/ButtonRegion.h"
#include "ui/UiRecords.h"

using platform::MessageKind;

namespace {

constexpr int kLabelFontHeight = 12;  // half-width characters are half as wide

}  // namespace

SkinButton::~SkinButton() {
  Release();
  if (ui != nullptr) ui->buttonWindows.Remove(window);
}

void SkinButton::Create(platform::WindowHandle parentWindow, int command, platform::Rect rectangle,
                        const char* className, std::span<const std::uint8_t> archive,
                        const ButtonLooks& looks, ButtonKind kind) {
  parent = parentWindow;
  commandId = command;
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
  LoadImages(archive, looks);
  ShapeWindow();
  toggleMode = kind != ButtonKind::Push ? 1 : 0;
  toggled = kind == ButtonKind::ToggleOn ? 1 : 0;
  imagesLoaded = 1;
  platform::ShowWindow(window, platform::ShowCommand::Show);
  platform::UpdateWindow(window);
}

void SkinButton::LoadImages(std::span<const std::uint8_t> archive, const ButtonLooks& looks) {
  // The normal picture's outline shapes the button.
  auto load = [&](Sprite& sprite, int offset, ImageParts parts) {
    if (offset == ButtonLooks::kNoImage) return;
    loader.LoadArchiveImage(window, sprite, archive, static_cast<std::uint32_t>(offset), parts);
  };
  load(normalImage, looks.normal, ImageParts::WithMaskAndExtents);
  load(pressedImage, looks.pressed, ImageParts::WithMask);
  load(hoverImage, looks.hover, ImageParts::WithMask);
  load(disabledImage, looks.disabled, ImageParts::WithMask);
}

void SkinButton::ShapeWindow() {
  region = BuildButtonRegion(normalImage);
  // Without an outline (no picture, or one with no opaque pixel) the button
  // would take no clicks at all: a dialog could then never be closed.
  if (region.IsEmpty()) {
    platform::ClearWindowRegion(window, true);
  } else {
    platform::SetWindowRegion(window, region, true);
  }
}

// The first match wins. A disabled button without a disabled picture falls through to the later
// tests, so it can still take its hover or normal look. The pressed picture is returned even when
// it is empty; Redraw then draws the plain face.
const Sprite& SkinButton::CurrentLook() const {
  const bool toggledOn = toggleMode != 0 && toggled != 0;
  if (pressed != 0) return pressedImage;
  if (enabled == 0 && disabledImage.colour != 0) return disabledImage;
  if (hover != 0 && hoverImage.colour != 0 && !toggledOn) return hoverImage;
  if (toggledOn) return pressedImage;
  return normalImage;
}

bool SkinButton::Redraw() {
  const Sprite& look = CurrentLook();
  if (look.colour == 0 || look.width <= 0 || look.height <= 0) return PaintPlainFace();
  // The window region gives the shape, so every look is drawn opaque.
  canvas.QueueSpriteAt(look, 0, 0, 0);
  return canvas.Present() != 0;
}

// A grey face with a one-pixel raised border (sunken while pressed or toggled
// on) and the label centred, greyed while disabled.
bool SkinButton::PaintPlainFace() {
  platform::DrawingContext dc = platform::GetWindowContext(window);
  if (!dc.IsValid()) return false;
  const bool sunken = pressed != 0 || (toggleMode != 0 && toggled != 0);
  const platform::Colour light = platform::MakeColour(255, 255, 255);
  const platform::Colour dark = platform::MakeColour(64, 64, 64);
  dc.FillRect(platform::Rect{0, 0, width, height}, platform::MakeColour(192, 192, 192));
  dc.SetPenColour(sunken ? dark : light);
  dc.Line({width - 1, 0}, {0, 0});
  dc.Line({0, 0}, {0, height - 1});
  dc.SetPenColour(sunken ? light : dark);
  dc.Line({0, height - 1}, {width - 1, height - 1});
  dc.Line({width - 1, height - 1}, {width - 1, -1});
  if (fallbackLabel.empty()) return true;
  if (labelFont == 0)
    labelFont = platform::CreateFont(kLabelFontHeight, platform::kFontWeightNormal);
  if (labelFont == 0) return true;
  dc.SelectFont(labelFont);
  dc.SetTextColour(enabled != 0 ? platform::MakeColour(0, 0, 0)
                                : platform::MakeColour(128, 128, 128));
  const int labelWidth = static_cast<int>(fallbackLabel.size()) * kLabelFontHeight / 2;
  const int shift = sunken ? 1 : 0;
  dc.TextOut((width - labelWidth) / 2 + shift, (height - kLabelFontHeight) / 2 + shift,
             fallbackLabel);
  return true;
}

void SkinButton::Enable() {
  enabled = 1;
  Redraw();
}

void SkinButton::Disable() {
  enabled = 0;
  Redraw();
}

void SkinButton::ResetHover() {
  if (pressed != 0) {
    pressed = 0;
    Redraw();
  }
  if (hover != 0) {
    hover = 0;
    Redraw();
  }
}

void SkinButton::Release() {
  if (imagesLoaded != 0) {
    BitmapLoader::FreeSprite(&normalImage);
    BitmapLoader::FreeSprite(&pressedImage);
    BitmapLoader::FreeSprite(&hoverImage);
    BitmapLoader::FreeSprite(&disabledImage);
    imagesLoaded = 0;
  }
  canvas.Release();
  platform::DeleteFont(labelFont);
  labelFont = 0;
  region = platform::Region();
}

// Every message goes on to default processing, handled here or not. The release after a double
// click's ignored second press does nothing, because pressed is still 0.
std::intptr_t SkinButton::HandleMessage(platform::WindowHandle receiver, MessageKind kind,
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
  return platform::DefaultWindowProc(receiver, kind, wParam, lParam);
}

// hover works as a latch: further moves are silent until ResetHover clears it. A disabled button
// reports the mouse too.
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

// toggled flips on plain buttons as well, where CurrentLook ignores it. A toggle that starts at 1
// posts 0 on its first click. The command is posted, not sent, so the parent handles it after this
// method has returned and may then delete the button.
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
  // Windows that outlive their Game get default processing.
  if (ui == nullptr) return platform::DefaultWindowProc(window, kind, wParam, lParam);
  return DispatchToRegistered(ui->buttonWindows, window, kind, wParam, lParam);
}
