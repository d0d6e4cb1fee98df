#include "LabDriver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "WindowLookup.h"
#include "app/ProgramEntry.h"
#include "data/CharacterData.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/PetState.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

constexpr std::int64_t kTicksPerLife = 135000;
constexpr int kNoonMinute = 12 * 60;
// Start over can stretch a life; twice its length ends the run as unfinished.
constexpr std::int64_t kTickLimitPerLife = 2 * kTicksPerLife;
// The farewell shows six boxes in a row; far more means a box does not close.
constexpr int kMostAnswersInARow = 50;

// By LabButton.
SkinButton UiRecords::*const kButtons[kLabButtonCount] = {
    &UiRecords::trainButton,  &UiRecords::studyButton, &UiRecords::charmButton,
    &UiRecords::praiseButton, &UiRecords::drinkButton, &UiRecords::startOverButton};

void ClickWindow(platform::HeadlessBackend& backend, platform::WindowHandle window) {
  const platform::Point centre = WindowCentreOnScreen(window);
  backend.InjectMouseMove(centre);
  backend.InjectClick(centre);
}

// Thrown from inside the program's wait for events to give a run up.
struct AbandonedRun {};

}  // namespace

LabDriver::LabDriver(platform::HeadlessBackend& backend, const Strategy& strategy,
                     std::uint32_t seed)
    : backend_(backend),
      player_(strategy, seed),
      seed_(seed),
      newLivesLeft_(strategy.newLivesToPlay),
      tickLimit_(kTickLimitPerLife * (strategy.newLivesToPlay + 1)) {}

RunResult LabDriver::Run() {
  const auto start = std::chrono::steady_clock::now();
  ScheduleStep();
  ProgramOptions options;
  options.randomSeed = seed_;
  options.clockStartMinute = kNoonMinute;
  try {
    RunProgram(options);
  } catch (const AbandonedRun&) {
    return RunResult{};
  }
  result_.ticks = tick_;
  result_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result_;
}

void LabDriver::ScheduleStep() {
  backend_.WhenIdle([this] { Step(); });
}

void LabDriver::Step() {
  result_.started = true;
  WatchFarewell();
  if (AnswerOpenDialog()) {
    if (++answersInARow_ > kMostAnswersInARow) Abandon("a box does not close");
    ScheduleStep();
    return;
  }
  answersInARow_ = 0;
  NoteLifeEnds();
  if (!ended_ && tick_ >= tickLimit_) EndLife(LifeEnd::Unfinished, game->petState.form);
  if (ended_) {
    EndRun();
    return;
  }
  PlayTick();
  ScheduleStep();
}

// Yes/No is only ever the start-over question: no time passes while a box is open.
bool LabDriver::AnswerOpenDialog() {
  const bool yes = player_.strategy().startOverAnswerYes;
  for (const char* className : {yes ? "BtnYesWnd" : "BtnNoWnd", "BtnOKWnd"}) {
    if (platform::WindowHandle button = TopmostShowingWindowOfClass(className)) {
      ClickWindow(backend_, button);
      return true;
    }
  }
  return false;
}

// The farewell holds the final form in announcedForm while its boxes show.
void LabDriver::WatchFarewell() {
  if (game->petState.form != kWentHomeForm) return;
  farewellRunning_ = true;
  farewellForm_ = game->petState.announcedForm;
}

void LabDriver::NoteLifeEnds() {
  if (farewellRunning_ && game->petState.form != kWentHomeForm) {
    farewellRunning_ = false;
    if (game->memoryMode == 1) {
      EndLife(LifeEnd::MemoryMode, farewellForm_);
    } else if (newLivesLeft_ > 0) {
      --newLivesLeft_;
      result_.lives.push_back({LifeEnd::NewLife, farewellForm_});
    } else {
      EndLife(LifeEnd::NewLife, farewellForm_);
    }
  } else if (game->petState.form == kRanAwayForm) {
    EndLife(LifeEnd::RanAway, game->petState.announcedForm);
  }
}

void LabDriver::EndLife(LifeEnd end, int finalForm) {
  result_.lives.push_back({end, finalForm});
  ended_ = true;
}

void LabDriver::PlayTick() {
  const PetReading reading = Read();
  bool careEnabled = false;
  for (int i = 0; i < kCareButtonCount; ++i) careEnabled = careEnabled || reading.enabled[i];
  if (careEnabled) {
    if (const auto button = player_.Choose(reading, tick_)) Press(*button);
  }
  PassOneTick();
}

void LabDriver::PassOneTick() {
  backend_.LetTimePass(kGameTickPeriodMs);
  ++tick_;
}

PetReading LabDriver::Read() const {
  PetReading reading;
  auto set = [&reading](Term term, int value) {
    reading.values[static_cast<std::size_t>(term)] = value;
  };
  set(Term::Brains, game->petState.brains);
  set(Term::Strength, game->petState.strength);
  set(Term::Charm, game->petState.charm);
  set(Term::Fullness, game->petState.fullness);
  set(Term::Stamina, game->petState.stamina);
  set(Term::Mood, game->petState.mood);
  set(Term::Affection, game->petState.affection);
  set(Term::Day, game->petState.day);
  set(Term::Hour, game->petState.hour);
  set(Term::Form, game->petState.form);
  set(Term::Addicted, game->petState.addicted);
  set(Term::Life, static_cast<int>(result_.lives.size()) + 1);
  for (int i = 0; i < kLabButtonCount; ++i) {
    reading.enabled[i] = platform::IsWindowEnabled((ui->*kButtons[i]).window);
  }
  return reading;
}

void LabDriver::Press(LabButton button) {
  ClickWindow(backend_, (ui->*kButtons[static_cast<int>(button)]).window);
}

// Inside a modal loop the program cannot be ended the ordinary way: its calls
// are unwound from inside its wait for events, and the run counts as failed.
void LabDriver::Abandon(const char* why) {
  std::fprintf(stderr, "pomuru-lab: %s; the run is abandoned\n", why);
  throw AbandonedRun{};
}

// Closing the main window ends the program the ordinary way: its loop sees the
// quit and RunProgram returns.
void LabDriver::EndRun() {
  for (int form = 0; form < kLabFormCount; ++form) {
    result_.reached[form] = game->collection[form] == collectionMarks[form];
  }
  for (int i = 0; i <= kLabFormCount; ++i) {
    result_.formNames[i] = platform::FromShiftJis(loaded->characterData.formNames[i].data());
  }
  platform::PostMessage(game->mainWindow, platform::MessageKind::Close, 0, 0);
  backend_.WhenIdle([] { Abandon("the program did not end when its window closed"); });
}
