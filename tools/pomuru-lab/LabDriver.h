#pragma once
// Plays one run of the program on the headless backend: answers every dialog
// (OK; Yes or No to "start over?" as the strategy says), lets one tick pass
// at a time and, on every tick on which a care button is enabled, presses
// what the strategy chooses. The run ends when a life ends in running away or
// memory viewing, or in a new life the strategy does not play on, or when it
// runs too long. Each step runs inside the program's wait for events, like a
// pomuru-sim command.
#include <cstdint>

#include "Player.h"
#include "RunResult.h"
#include "platform/headless/HeadlessBackend.h"

class LabDriver {
 public:
  // The working folder must hold a fresh copy of the data files.
  LabDriver(platform::HeadlessBackend& backend, const Strategy& strategy, std::uint32_t seed);

  RunResult Run();

 private:
  void ScheduleStep();
  void Step();
  bool AnswerOpenDialog();
  void WatchFarewell();
  void NoteLifeEnds();
  void EndLife(LifeEnd end, int finalForm);
  void PlayTick();
  void PassOneTick();
  PetReading Read() const;
  void Press(LabButton button);
  void EndRun();
  [[noreturn]] static void Abandon(const char* why);

  platform::HeadlessBackend& backend_;
  Player player_;
  std::uint32_t seed_;
  int newLivesLeft_;
  std::int64_t tickLimit_;
  std::int64_t tick_ = 0;
  int answersInARow_ = 0;
  bool farewellRunning_ = false;
  int farewellForm_ = 0;
  bool ended_ = false;
  RunResult result_;
};
