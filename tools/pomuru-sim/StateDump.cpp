#include "StateDump.h"

#include <cstring>

#include "JsonWriter.h"
#include "WindowLookup.h"
#include "dialogs/OpenDialogs.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/Window.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"

namespace {

std::string Utf8(const char* sjis) {
  return sjis != nullptr ? platform::FromShiftJis(sjis) : std::string();
}

std::string RowText(const BalloonRow& row) {
  return platform::FromShiftJis(std::string(row.data(), strnlen(row.data(), row.size())));
}

void WritePet(JsonWriter& json) {
  const PetState& pet = game->petState;
  json.Key("pet").BeginObject();
  json.Key("brains").Int(pet.brains).Key("strength").Int(pet.strength);
  json.Key("charm").Int(pet.charm).Key("fullness").Int(pet.fullness);
  json.Key("stamina").Int(pet.stamina).Key("mood").Int(pet.mood);
  json.Key("day").Int(pet.day).Key("affection").Int(pet.affection);
  json.Key("hour").Int(pet.hour).Key("form").Int(pet.form);
  json.Key("announcedForm").Int(pet.announcedForm).Key("finished").Int(pet.finished);
  json.Key("tickCount").Int(pet.tickCount).Key("clockRunning").Int(pet.clockRunning);
  json.Key("loadedFromSave").Int(pet.loadedFromSave).Key("addicted").Int(pet.addicted);
  json.EndObject();
}

void WriteGame(JsonWriter& json) {
  json.Key("game").BeginObject();
  json.Key("currentAnimation").Int(game->currentAnimation);
  json.Key("animationCountdown").Int(game->animationCountdown);
  json.Key("frameIndex").Int(game->frameIndex).Key("animationLength").Int(game->animationLength);
  json.Key("gradeUpPending")
      .Int(game->gradeUpPending)
      .Key("gradeUpCommand")
      .Int(game->gradeUpCommand);
  json.Key("exhausted").Int(game->exhausted).Key("nightSleep").Int(game->nightSleep);
  json.Key("nightDisturbed").Int(game->nightDisturbed).Key("memoryMode").Int(game->memoryMode);
  json.Key("stayOnTop")
      .Int(game->stayOnTop)
      .Key("windowX")
      .Int(game->windowX)
      .Key("windowY")
      .Int(game->windowY);
  json.Key("collection").BeginArray();
  for (std::uint8_t mark : game->collection) json.Int(mark);
  json.EndArray();
  json.EndObject();
}

void WriteBalloon(JsonWriter& json) {
  json.Key("balloon").BeginObject();
  json.Key("line").Int(ui->balloonLine).Key("timer").Int(ui->balloonTimer);
  json.Key("twoLines").Int(ui->balloonTwoLines);
  json.Key("row1").String(RowText(ui->balloonRow1)).Key("row2").String(RowText(ui->balloonRow2));
  json.EndObject();
}

void WriteCaption(JsonWriter& json) {
  json.Key("caption").BeginObject();
  json.Key("text").String(Utf8(ui->mainCaptionStrip.mainText.get()));
  json.Key("hint");
  if (ui->mainCaptionStrip.hintText) {
    json.String(Utf8(ui->mainCaptionStrip.hintText.get()));
  } else {
    json.Null();
  }
  json.EndObject();
}

// Buttons that were never created (a failed start) have no class to be named by.
void WriteButtons(JsonWriter& json) {
  json.Key("buttons").BeginObject();
  for (const SkinButton* button : MainButtons()) {
    const std::string className = WindowClassName(button->window);
    if (className.empty()) continue;
    json.Key(className).BeginObject();
    json.Key("enabled").Bool(button->enabled != 0).Key("pressed").Bool(button->pressed != 0);
    json.Key("hover").Bool(button->hover != 0).Key("toggled").Bool(button->toggled != 0);
    json.EndObject();
  }
  json.EndObject();
}

void WriteWindow(JsonWriter& json) {
  const bool exists = platform::IsWindow(game->mainWindow);
  const platform::Rect rect = exists ? platform::GetWindowRect(game->mainWindow) : platform::Rect{};
  json.Key("window").BeginObject();
  json.Key("x")
      .Int(exists ? rect.left : game->windowX)
      .Key("y")
      .Int(exists ? rect.top : game->windowY);
  json.Key("visible").Bool(exists && platform::IsWindowVisible(game->mainWindow));
  json.Key("minimised").Bool(exists && platform::IsMinimised(game->mainWindow));
  json.Key("topMost").Bool(exists && platform::IsTopMost(game->mainWindow));
  json.Key("active").Bool(exists && platform::GetActiveWindow() == game->mainWindow);
  json.EndObject();
}

void WriteDialogs(JsonWriter& json) {
  json.Key("dialogs").BeginArray();
  for (const OpenDialogView& dialog : ViewOpenDialogs()) {
    json.BeginObject();
    json.Key("caption").String(platform::FromShiftJis(dialog.caption));
    const platform::Rect place = platform::GetWindowRect(dialog.window);
    json.Key("x").Int(place.left).Key("y").Int(place.top);
    json.Key("texts").BeginArray();
    for (const std::string& text : dialog.texts) json.String(platform::FromShiftJis(text));
    json.EndArray();
    json.Key("buttons").BeginArray();
    for (const std::string& name : dialog.buttonClasses) json.String(name);
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
}

void WriteMessageBoxes(JsonWriter& json, std::span<const platform::RecordedMessageBox> boxes) {
  json.Key("messageBoxes").BeginArray();
  for (const platform::RecordedMessageBox& box : boxes) {
    json.BeginObject();
    json.Key("title").String(platform::FromShiftJis(box.title));
    json.Key("text").String(platform::FromShiftJis(box.text));
    json.EndObject();
  }
  json.EndArray();
}

}  // namespace

std::string DumpState(const DumpInput& input) {
  JsonWriter json;
  json.BeginObject();
  WritePet(json);
  WriteGame(json);
  WriteBalloon(json);
  WriteCaption(json);
  WriteButtons(json);
  WriteWindow(json);
  WriteDialogs(json);
  WriteMessageBoxes(json, input.newMessageBoxes);
  json.Key("exited").Bool(input.exitCode.has_value());
  json.Key("exitCode");
  if (input.exitCode) {
    json.Int(*input.exitCode);
  } else {
    json.Null();
  }
  json.EndObject();
  return json.Text();
}
