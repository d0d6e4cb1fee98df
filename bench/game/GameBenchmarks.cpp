// The game's hot paths on the headless backend: one whole tick as the timers
// run it, its parts one by one, a full repaint, a message box, the character
// archive's tables and an animation's frames, and one caption strip redraw.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchGame.h"
#include "WindowLookup.h"
#include "app/GameTick.h"
#include "data/CharacterData.h"
#include "dialogs/MessageBoxes.h"
#include "director/AnimationDirector.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "game/LocalClock.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "ui/CaptionClock.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

BenchGame* bench = nullptr;

// One game tick of virtual time: timer 100 runs GameTick, the main strip's timer 110
// redraws it twice, and the changed pixels are composed and presented.
void BM_TickAsTheTimersRunIt(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame::HoldOrdinaryDay();
    bench->Backend().AdvanceTime(kGameTickPeriodMs);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickAsTheTimersRunIt);

// GameTick alone, then the composition it causes.
void BM_GameTick(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame::HoldOrdinaryDay();
    GameTick();
    bench->Backend().RunUntilIdle();
  }
}
BENCHMARK(BM_GameTick);

void BM_RepaintPetAndGauges(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RepaintPetAndGauges());
}
BENCHMARK(BM_RepaintPetAndGauges);

void BM_UpdateCaptionClock(benchmark::State& state) {
  for (auto _ : state) UpdateCaptionClock();
}
BENCHMARK(BM_UpdateCaptionClock);

// The director's step of a tick with a standing animation: the state
// update and the chatter.
void BM_DirectorStep(benchmark::State& state) {
  for (auto _ : state) {
    UpdateAnimationState(AnimationUpdate::IfChanged);
    RandomChatter();
  }
}
BENCHMARK(BM_DirectorStep);

void BM_PetStateTick(benchmark::State& state) {
  for (auto _ : state) {
    BenchGame::HoldOrdinaryDay();
    benchmark::DoNotOptimize(game->petState.Tick());
  }
}
BENCHMARK(BM_PetStateTick);

// The whole 200 x 200 scene and its composition.
void BM_RepaintScene(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(RepaintScene());
    bench->Backend().RunUntilIdle();
  }
}
BENCHMARK(BM_RepaintScene);

// Opening a skinned message box (it reads the frame skin) and closing it with
// a click on its OK button as soon as it waits.
void BM_MessageBoxOpenAndClose(benchmark::State& state) {
  platform::HeadlessBackend& backend = bench->Backend();
  const std::string text = platform::Sjis("ベンチマーク");
  for (auto _ : state) {
    backend.WhenIdle([&backend] {
      const platform::WindowHandle ok = TopmostShowingWindowOfClass("BtnOKWnd");
      const platform::Point centre = WindowCentreOnScreen(ok);
      backend.InjectMouseMove(centre);
      backend.InjectClick(centre);
    });
    if (ShowMessage(text.c_str(), appTitle) != 1)
      state.SkipWithError("the box did not close by OK");
    backend.RunUntilIdle();
  }
}
BENCHMARK(BM_MessageBoxOpenAndClose);

void BM_LoadCharacterArchive(benchmark::State& state) {
  for (auto _ : state) {
    if (LoadCharacterArchive(loaded->dataFolders, loaded->characterData) != 1) state.SkipWithError("Rika.pm did not load");
  }
}
BENCHMARK(BM_LoadCharacterArchive);

// What every animation start costs: the archive reopened, four frames decoded.
void BM_LoadAnimationFrames(benchmark::State& state) {
  for (auto _ : state) if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
}
BENCHMARK(BM_LoadAnimationFrames);

// The main strip: a wobbling, scrolling text over the gradient, presented.
void BM_CaptionStripRedraw(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui->mainCaptionStrip.Redraw());
    bench->Backend().RunUntilIdle();
  }
}
BENCHMARK(BM_CaptionStripRedraw);

}  // namespace

int main(int argc, char** argv) {
  BenchGame running;
  if (!running.Started()) {
    std::fprintf(stderr, "pomuru_bench_game: the game did not start\n");
    return 1;
  }
  bench = &running;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  bench = nullptr;
  return 0;
}
