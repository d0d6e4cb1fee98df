// What a dialog's window does once it exists: initialisation, painting,
// dragging by the caption band, hover looks and ending on a button's command.
#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/LoadedData.h"
#include "data/RegularFile.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/OpenDialogs.h"
#include "platform/text/Fonts.h"
#include "platform/window/Input.h"
#include "platform/window/ModalDialog.h"
#include "platform/window/Painting.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/CaptionStrip.h"
#include "ui/SkinButton.h"
#include "ui/SharedRecords.h"

namespace {

using platform::MessageKind;

constexpr int kBoxFontHeight = 12;
constexpr int kBevelRings = 3;
constexpr int kCaptionBandTop = 3;
constexpr int kCaptionBandBottom = 19;
constexpr const char* kCaptionClass = "DlgCapWnd";

int FontWeight(TextWeight weight) {
  return weight == TextWeight::Bold ? platform::kFontWeightBold : platform::kFontWeightNormal;
}

bool EndsDialog(std::uintptr_t command) {
  return command == kDialogOk || command == kDialogYes || command == kDialogNo;
}

// What a button says when its pictures are missing (Shift-JIS).
std::string FallbackLabel(int commandId) {
  switch (commandId) {
    case kDialogOk:
      return "OK";
    case kDialogYes:
      return platform::Sjis("はい");
    case kDialogNo:
      return platform::Sjis("いいえ");
    default:
      return "";
  }
}

// The whole of each distinct archive, read once for the buttons of one dialog.
class ArchiveBytes {
 public:
  std::span<const std::uint8_t> Of(std::FILE* file) {
    auto found = bytes_.find(file);
    if (found == bytes_.end()) {
      found = bytes_.emplace(file, ReadAll(file)).first;
    }
    return found->second;
  }

 private:
  static std::vector<std::uint8_t> ReadAll(std::FILE* file) {
    std::vector<std::uint8_t> bytes;
    if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) return bytes;
    // Bounded by the largest archive: one swapped for something huge while the
    // game ran leaves the buttons without pictures, not the program without memory.
    ReadBounded(fileno(file), kCharacterArchiveMaxBytes, bytes);
    return bytes;
  }

  std::map<std::FILE*, std::vector<std::uint8_t>> bytes_;
};

std::uint8_t ChannelPlus(int channel, int delta) {
  return static_cast<std::uint8_t>(std::clamp(channel + delta, 0, 255));
}

platform::Colour ShiftColour(platform::Colour c, int delta) {
  return platform::MakeColour(ChannelPlus(platform::RedOf(c), delta),
                              ChannelPlus(platform::GreenOf(c), delta),
                              ChannelPlus(platform::BlueOf(c), delta));
}

void DrawShadowedText(platform::DrawingContext& dc, const DialogText& text, bool withShadow) {
  if (withShadow) {
    dc.SetTextColour(text.shadowColour);
    dc.TextOut(text.x + 1, text.y + 1, text.text.get());
  }
  dc.SetTextColour(text.colour);
  dc.TextOut(text.x, text.y, text.text.get());
}

}  // namespace

std::intptr_t DialogWindow::DialogProc(platform::WindowHandle window, MessageKind kind,
                                       std::uintptr_t wParam, std::intptr_t lParam) {
  if (kind == MessageKind::InitDialog) {
    auto* dialog = reinterpret_cast<DialogWindow*>(lParam);
    if (dialog == nullptr) return 0;
    AddOpenDialog(window, dialog);
    dialog->Initialise(window);
    return 0;
  }
  DialogWindow* dialog = FindOpenDialog(window);
  if (dialog == nullptr) return 0;
  if (kind == MessageKind::Destroy) {
    RemoveOpenDialog(window);
    dialog->Release();
    return 0;
  }
  if (kind == MessageKind::KeyDown && dialog->mode != DialogMode::Layout) {
    return dialog->AnswerKey(wParam);
  }
  dialog->HandleMessage(kind, wParam, lParam);
  return 0;
}

// The keys of a box. A question answers Return with its default button, Yes,
// and ignores Escape, as a question box does: Return must not pass for "not
// Yes" (at exit that would drop the game unsaved). A message box has only OK,
// which both keys press.
std::intptr_t DialogWindow::AnswerKey(std::uintptr_t key) {
  if (key != platform::key::kReturn && key != platform::key::kEscape) return 0;
  if (mode == DialogMode::Message) {
    platform::EndDialog(window, kDialogOk);
  } else if (key == platform::key::kReturn) {
    platform::EndDialog(window, kDialogYes);
  }
  return 1;
}

void DialogWindow::HandleMessage(MessageKind kind, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (kind) {
    case MessageKind::Paint:
    case MessageKind::NonClientPaint:
      Paint();
      break;
    case MessageKind::LeftButtonDown:
      StartDrag(lParam);
      break;
    case MessageKind::MouseMove:
      ResetButtonLooks();
      Drag();
      break;
    case MessageKind::LeftButtonUp:
      EndDrag();
      break;
    case MessageKind::Activate:
      if (caption) caption->SetActive(wParam);
      break;
    case MessageKind::Command:
      if (EndsDialog(wParam)) platform::EndDialog(window, static_cast<std::intptr_t>(wParam));
      break;
    default:
      break;
  }
}

void DialogWindow::Initialise(platform::WindowHandle dialogWindow) {
  window = dialogWindow;
  // The desktop names the dialog as its caption does (task bar, window list).
  platform::SetWindowText(window, captionText);
  CreateButtons();
  LoadPictures();
  CloseArchives();
  boxFont = platform::CreateFont(kBoxFontHeight, FontWeight(weight));
  if (boxFont == 0) {
    platform::EndDialog(window, kDialogOk);
    return;
  }
  PlaceOnScreen();
  canvas.Create(window, 0, 0, width, height, Canvas::kNoFont, platform::kFontWeightNormal);
  PaintBackground();
  if (caption) caption->Create(window, kCaptionClass, captionTimerId, captionTimerPeriod);
}

void DialogWindow::CreateButtons() {
  ArchiveBytes archives;
  for (DialogButton& slot : buttons) {
    if (!slot.button) continue;
    platform::Rect rect{slot.x, slot.y, slot.x + slot.width, slot.y + slot.height};
    slot.button->fallbackLabel = FallbackLabel(slot.commandId);
    slot.button->Create(window, slot.commandId, rect, slot.className,
                        archives.Of(ArchiveStream(slot.archive)), slot.looks, ButtonKind::Push);
  }
}

void DialogWindow::LoadPictures() {
  for (DialogImage& slot : images) {
    std::FILE* archive = ArchiveStream(slot.archive);
    if (!slot.used || archive == nullptr) continue;
    loaded->bitmapLoader.LoadArchiveImage(window, slot.sprite, archive,
                                          static_cast<std::uint32_t>(slot.offset),
                                          ImageParts::WithMask);
    slot.sprite.x = slot.x;
    slot.sprite.y = slot.y;
  }
}

// A dialog larger than the screen keeps its top-left corner on it, where its
// caption and the start of its text are.
void DialogWindow::PlaceOnScreen() {
  const int screenWidth = platform::GetSystemMetric(platform::Metric::ScreenWidth);
  const int screenHeight = platform::GetSystemMetric(platform::Metric::ScreenHeight);
  if (centre) {
    x = screenWidth / 2 - width / 2;
    y = screenHeight / 2 - height / 2;
  }
  x = std::clamp(x, 0, std::max(screenWidth - 1, 0));
  y = std::clamp(y, 0, std::max(screenHeight - 1, 0));
  platform::PlaceWindow(window, platform::ZPlace::Keep, x, y, width, height,
                        platform::place::kHide);
}

void DialogWindow::Paint() {
  PaintBackground();
  PaintBevel();
  if (caption) caption->Redraw();
  for (DialogButton& slot : buttons) {
    if (slot.button) slot.button->Redraw();
  }
  PaintTexts();
}

void DialogWindow::PaintBackground() {
  const Sprite& tile = backgroundTile;
  // A tile without size would never advance; treat it as no tile.
  if (tile.colour != 0 && tile.width > 0 && tile.height > 0) {
    for (int tileY = 0; tileY < height; tileY += tile.height) {
      for (int tileX = 0; tileX < width; tileX += tile.width) {
        canvas.QueueSpriteAt(tile, tileX, tileY, 0);
      }
    }
  }
  for (const DialogImage& slot : images) {
    if (slot.sprite.colour != 0) canvas.QueueSprite(slot.sprite, 1);
  }
  canvas.Present();
}

// Three rings, light on the top and left edges, dark on the bottom and right,
// each ring one step lighter than the one outside it: the dialog looks raised.
// Lines stop short of their end point, so each ring pixel is drawn once: the
// top-right corner comes out light and the bottom-left one dark.
void DialogWindow::PaintBevel() {
  platform::DrawingContext dc = platform::GetWindowContext(window);
  if (!dc.IsValid()) return;
  int left = 0;
  int top = 0;
  int right = width - 1;
  int bottom = height - 1;
  for (int ring = 0; ring < kBevelRings; ++ring) {
    dc.SetPenColour(ShiftColour(backgroundColour, 40 + 40 * ring));
    dc.Line({right, top}, {left, top});
    dc.Line({left, top}, {left, bottom});
    dc.SetPenColour(ShiftColour(backgroundColour, -120 + 40 * ring));
    dc.Line({left, bottom}, {right, bottom});
    dc.Line({right, bottom}, {right, top});
    ++left;
    ++top;
    --right;
    --bottom;
  }
}

void DialogWindow::PaintTexts() {
  if (mode == DialogMode::Layout) {
    PaintLayoutTexts();
  } else {
    PaintBoxTexts();
  }
}

// Each text has its own height and weight; the font is made again only when
// they change from one text to the next.
void DialogWindow::PaintLayoutTexts() {
  platform::DrawingContext dc = platform::GetWindowContext(window);
  if (!dc.IsValid()) return;
  const DialogText* previous = nullptr;
  for (const DialogText& text : texts) {
    if (!text.text) continue;
    bool sameFont = previous != nullptr && previous->fontHeight == text.fontHeight &&
                    previous->weight == text.weight;
    if (!sameFont) {
      platform::DeleteFont(itemFont);
      itemFont = platform::CreateFont(text.fontHeight, FontWeight(text.weight));
      if (itemFont == 0) return;
    }
    dc.SelectFont(itemFont);
    DrawShadowedText(dc, text, text.shadowColour != kNoShadow);
    previous = &text;
  }
}

void DialogWindow::PaintBoxTexts() {
  platform::DrawingContext dc = platform::GetWindowContext(window);
  if (!dc.IsValid() || boxFont == 0) return;
  dc.SelectFont(boxFont);
  for (const DialogText& text : texts) {
    if (text.text) DrawShadowedText(dc, text, true);
  }
}

void DialogWindow::StartDrag(std::intptr_t lParam) {
  int pressX = platform::LowWord(lParam);
  int pressY = platform::HighWord(lParam);
  bool inCaptionBand = pressX >= kCaptionBandTop && pressX <= width - kCaptionBandTop &&
                       pressY >= kCaptionBandTop && pressY <= kCaptionBandBottom;
  if (!inCaptionBand) return;
  platform::SetCapture(window);
  dragOrigin_ = platform::Point{pressX, pressY};
}

// From the pointer's own place, as the main window's drag (a button's hover
// notice carries the button's coordinates).
void DialogWindow::Drag() {
  if (platform::GetCapture() != window) return;
  platform::Point screen = platform::GetCursorPos();
  platform::PlaceWindow(window, platform::ZPlace::Keep, screen.x - dragOrigin_.x,
                        screen.y - dragOrigin_.y, 0, 0,
                        platform::place::kNoSize | platform::place::kShow);
}

void DialogWindow::EndDrag() {
  if (platform::GetCapture() == window) platform::ReleaseCapture();
}

void DialogWindow::ResetButtonLooks() {
  for (DialogButton& slot : buttons) {
    if (slot.button) slot.button->ResetHover();
  }
}
