/*
 * Builds a snapshot of the running program as one line of JSON. DumpState asks one helper per
 * section and stores the results in a fixed order, which the ordered JSON type keeps in the
 * output. The helpers only read: most take their values from the shared game and ui records, which
 * must exist before a dump is made, while the dialogs and window details come from the window
 * layer. The message boxes and the exit code are passed in by the caller. Texts held in Shift_JIS
 * are converted on the way, so the JSON text is UTF-8.
 */
#include "StateDump.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "WindowLookup.h"
#include "dialogs/OpenDialogs.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

// Keys stay in the order they are written.
using Json = nlohmann::ordered_json;

// A null pointer gives an empty string, so FromShiftJis is called only when there is text to
// convert.
std::string Utf8(const char* sjis) {
  return sjis != nullptr ? platform::FromShiftJis(sjis) : std::string();
}

// The row is a fixed-size buffer. strnlen stops at the first zero byte or at the end of the row,
// so a row filled to its last byte needs no terminator, and bytes left behind a terminator are not
// shown.
std::string RowText(const BalloonRow& row) {
  return platform::FromShiftJis(std::string(row.data(), strnlen(row.data(), row.size())));
}

Json Pet() {
  const PetState& pet = game->petState;
  return Json{{"brains", pet.brains},
              {"strength", pet.strength},
              {"charm", pet.charm},
              {"fullness", pet.fullness},
              {"stamina", pet.stamina},
              {"mood", pet.mood},
              {"day", pet.day},
              {"affection", pet.affection},
              {"hour", pet.hour},
              {"form", pet.form},
              {"announcedForm", pet.announcedForm},
              {"finished", pet.finished},
              {"tickCount", pet.tickCount},
              {"clockRunning", pet.clockRunning},
              {"loadedFromSave", pet.loadedFromSave},
              {"addicted", pet.addicted}};
}

Json GameFlow() {
  // Starting from an explicit array makes an empty collection come out as [] and not as null. Each
  // mark is an 8-bit integer and is stored as a number, so a mark of 1 prints as 1, not as a
  // character.
  Json collection = Json::array();
  for (std::uint8_t mark : game->collection) collection.push_back(mark);
  return Json{{"currentAnimation", game->currentAnimation},
              {"animationCountdown", game->animationCountdown},
              {"frameIndex", game->frameIndex},
              {"animationLength", game->animationLength},
              {"gradeUpPending", game->gradeUpPending},
              {"gradeUpCommand", game->gradeUpCommand},
              {"exhausted", game->exhausted},
              {"nightSleep", game->nightSleep},
              {"nightDisturbed", game->nightDisturbed},
              {"memoryMode", game->memoryMode},
              {"stayOnTop", game->stayOnTop},
              {"windowX", game->windowX},
              {"windowY", game->windowY},
              {"collection", collection}};
}

Json Balloon() {
  return Json{{"line", ui->balloonLine},
              {"timer", ui->balloonTimer},
              {"twoLines", ui->balloonTwoLines},
              {"row1", RowText(ui->balloonRow1)},
              {"row2", RowText(ui->balloonRow2)}};
}

// A missing main text and an empty one both read as "", but a missing hint is null, so a reader
// can tell "no hint" from an empty hint. Both branches are wrapped in Json because the conditional
// needs one common type.
Json Caption() {
  const CaptionStrip& strip = ui->mainCaptionStrip;
  return Json{{"text", Utf8(strip.mainText.get())},
              {"hint", strip.hintText ? Json(Utf8(strip.hintText.get())) : Json(nullptr)}};
}

// Buttons that were never created (a failed start) have no class to be named by.
Json Buttons() {
  Json buttons = Json::object();
  for (const SkinButton* button : MainButtons()) {
    const std::string className = WindowClassName(button->window);
    if (className.empty()) continue;
    // The class name is the key, so each button needs a class of its own: a second button with the
    // same class would replace the first entry. The comparisons with 0 make the flags print as
    // true or false.
    buttons[className] = Json{{"enabled", button->enabled != 0},
                              {"pressed", button->pressed != 0},
                              {"hover", button->hover != 0},
                              {"toggled", button->toggled != 0}};
  }
  return buttons;
}

// Works with or without a live window. When it is gone, the position falls back to the one kept in
// the game record and the && chains give false for the four flags without querying the handle.
// With windowX at 48 and no window, x is 48 and visible is false; the empty rectangle is never
// output.
Json MainWindow() {
  const platform::WindowHandle window = game->mainWindow;
  const bool exists = platform::IsWindow(window);
  const platform::Rect rect = exists ? platform::GetWindowRect(window) : platform::Rect{};
  return Json{{"x", exists ? rect.left : game->windowX},
              {"y", exists ? rect.top : game->windowY},
              {"visible", exists && platform::IsWindowVisible(window)},
              {"minimised", exists && platform::IsMinimised(window)},
              {"topMost", exists && platform::IsTopMost(window)},
              {"active", exists && platform::GetActiveWindow() == window}};
}

Json Dialogs() {
  Json dialogs = Json::array();
  // Entries follow the order of ViewOpenDialogs. Captions and texts are converted from Shift_JIS,
  // while the button class names go in as they are.
  for (const OpenDialogView& dialog : ViewOpenDialogs()) {
    Json texts = Json::array();
    for (const std::string& text : dialog.texts) texts.push_back(platform::FromShiftJis(text));
    const platform::Rect place = platform::GetWindowRect(dialog.window);
    dialogs.push_back(Json{{"caption", platform::FromShiftJis(dialog.caption)},
                           {"x", place.left},
                           {"y", place.top},
                           {"texts", texts},
                           {"buttons", dialog.buttonClasses}});
  }
  return dialogs;
}

// Reads the caller's records through a span without copying the list, so they must stay alive for
// the call. Which boxes count as new is decided by the caller; no boxes give [].
Json MessageBoxes(std::span<const platform::RecordedMessageBox> boxes) {
  Json shown = Json::array();
  for (const platform::RecordedMessageBox& box : boxes) {
    shown.push_back(Json{{"title", platform::FromShiftJis(box.title)},
                         {"text", platform::FromShiftJis(box.text)}});
  }
  return shown;
}

}  // namespace

std::string DumpState(const DumpInput& input) {
  Json dump = Json::object();
  dump["pet"] = Pet();
  dump["game"] = GameFlow();
  dump["balloon"] = Balloon();
  dump["caption"] = Caption();
  dump["buttons"] = Buttons();
  dump["window"] = MainWindow();
  dump["dialogs"] = Dialogs();
  dump["messageBoxes"] = MessageBoxes(input.newMessageBoxes);
  // Tests whether a code is present, not its value: an exit code of 0 gives exited true and
  // exitCode 0, while a program still running gives false and null.
  dump["exited"] = input.exitCode.has_value();
  dump["exitCode"] = input.exitCode ? Json(*input.exitCode) : Json(nullptr);
  // Texts come from stored files: a byte that is no UTF-8 must not end the dump.
  return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}
