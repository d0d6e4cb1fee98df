#pragma once
// The skinned modal dialog behind every message, question and screen: a
// frameless popup with a caption strip for a title bar, a tiled background in
// a three-ring bevel, skin buttons, texts and pictures from image archives.
//
//   DialogWindow dialog;                       // usually on the heap
//   dialog.Setup(mainWindow, kDialogTemplateId, &rect, DialogMode::Layout, TextWeight::Bold);
//   dialog.SetBackground(dialogTile, skinColours[3]);
//   dialog.TakeArchive(DialogArchive::Frame, std::move(frame));
//   dialog.AddText(...); dialog.SetCaption(...); dialog.AddButton(...); dialog.AddImage(...);
//   int result = dialog.Run();  // 1, 6 or 7; kDialogNotShown when it cannot be shown
//
// Builders return true, or false (changing nothing) when they fail; a screen
// that shows without an item that did not fit says so where it adds it. In the box modes
// AddText comes before SetCaption and AddButton: it fixes the box's size.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "data/ArchiveFile.h"
#include "data/Sprite.h"
#include "dialogs/DialogItems.h"
#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"
#include "ui/Canvas.h"
#include "ui/CaptionStrip.h"

class CaptionStrip;

inline constexpr int kDialogTemplateId = 105;
inline constexpr int kDialogSlotCount = 256;
// The commands that end a dialog: OK, Yes, No.
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogYes = 6;
inline constexpr int kDialogNo = 7;
// What running a dialog gives when it cannot be shown.
inline constexpr int kDialogNotShown = -1;

class DialogWindow {
 public:
  DialogWindow();
  ~DialogWindow();
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  void Reset();
  // rect null: the box modes take their size from AddText; Layout mode fails.
  [[nodiscard]] bool Setup(platform::WindowHandle owner, int templateId, const platform::Rect* rect,
                           DialogMode mode, TextWeight weight);
  [[nodiscard]] bool SetBackground(const Sprite& tile, platform::Colour colour);
  [[nodiscard]] bool AddText(const char* text, int x, int y, platform::Colour colour,
                             platform::Colour shadowColour, int fontHeight, TextWeight weight);
  [[nodiscard]] bool SetCaption(const char* text, int hintCommand, TextMotion motion, int timerId,
                                int timerPeriod);
  [[nodiscard]] bool SetCaptionColours(platform::Colour base, platform::Colour text,
                                       platform::Colour shadow);
  // The dialog keeps `file` as its `which` archive, for the buttons and
  // pictures added from it, and closes it once they are loaded.
  void TakeArchive(DialogArchive which, ArchiveFile file);
  // That archive's stream, still the dialog's; null when it holds none.
  std::FILE* ArchiveStream(DialogArchive which) const;
  [[nodiscard]] bool AddButton(int commandId, ButtonPlacement placement, const platform::Rect& rect,
                               const char* className, DialogArchive from, const ButtonLooks& looks);
  [[nodiscard]] bool AddImage(DialogArchive from, int offset, int x, int y);
  int Run();
  // Frees everything the dialog owns, closes the archives it still holds; harmless twice.
  void Release();

  // The one procedure of every dialog window.
  static std::intptr_t DialogProc(platform::WindowHandle window, platform::MessageKind kind,
                                  std::uintptr_t wParam, std::intptr_t lParam);

  // Read by the screens' tests and the scripted driver's view of open dialogs.
  platform::WindowHandle window = 0;
  platform::WindowHandle owner = 0;
  std::int32_t templateId = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  DialogMode mode = DialogMode::Message;
  std::int32_t captionTimerId = -1;
  std::int32_t captionTimerPeriod = -1;
  platform::Colour backgroundColour = 0;
  platform::FontHandle boxFont = 0;
  platform::FontHandle itemFont = 0;
  std::int32_t centre = 0;
  TextWeight weight = TextWeight::Normal;  // of the box texts
  Canvas canvas;
  std::unique_ptr<CaptionStrip> caption;
  std::string captionText;  // what the strip shows, kept for the driver's view
  std::array<DialogText, kDialogSlotCount> texts;
  std::array<DialogButton, kDialogSlotCount> buttons;
  std::array<DialogImage, kDialogSlotCount> images;
  Sprite backgroundTile;

 private:
  [[nodiscard]] bool AddLayoutText(const char* text, int x, int y, platform::Colour colour,
                                   platform::Colour shadowColour, int fontHeight,
                                   TextWeight weight);
  [[nodiscard]] bool AddBoxMessage(const char* text, platform::Colour colour,
                                   platform::Colour shadowColour);

  // Message handling, in DialogWindowEvents.cpp.
  void HandleMessage(platform::MessageKind kind, std::uintptr_t wParam, std::intptr_t lParam);
  std::intptr_t AnswerKey(std::uintptr_t key);  // non-zero when the key was taken
  void Initialise(platform::WindowHandle dialogWindow);
  void CreateButtons();
  void LoadPictures();
  void CloseArchives();
  void PlaceOnScreen();
  void Paint();
  void PaintBackground();
  void PaintBevel();
  void PaintTexts();
  void PaintLayoutTexts();
  void PaintBoxTexts();
  void StartDrag(std::intptr_t lParam);
  void Drag();
  void EndDrag();
  void ResetButtonLooks();

  // Where the running caption drag began, in the client area.
  platform::Point dragOrigin_{};
  std::array<ArchiveFile, kDialogArchiveCount> archives_;
};
