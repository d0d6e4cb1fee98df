#pragma once
// A running game for the benchmarks: the default data files in a folder of
// its own, a restored save (so no greeting waits for a click), the main
// window and the whole start-up on the headless backend, in a Game of its own.
#include <string>

#include "app/Game.h"
#include "platform/headless/HeadlessBackend.h"

class BenchGame {
 public:
  BenchGame();
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  bool Started() const { return started_; }
  platform::HeadlessBackend& Backend() { return backend_; }

  // Keeps a long benchmark on an ordinary day: no day ends into an
  // evolution or the farewell and the pet never starves into running away,
  // either of which would open a box that waits for a click.
  static void HoldOrdinaryDay();

 private:
  platform::HeadlessBackend backend_;
  Game game_;
  std::string folder_;
  bool started_ = false;
};
