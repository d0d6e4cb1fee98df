// Timers over virtual time, and the tick count.
#include "HeadlessFixture.h"
#include "platform/window/Timers.h"

namespace platform::testing {
namespace {

class TimersTest : public HeadlessTest {
 protected:
  // (time, timer id) for every timer message so far.
  std::vector<std::pair<std::int64_t, std::uintptr_t>> Fired() { return fired_; }
  void RecordTimers() {
    React() = [this](WindowHandle, MessageKind kind, std::uintptr_t wParam, std::intptr_t) {
      if (kind == MessageKind::Timer) fired_.emplace_back(desktop.NowMs(), wParam);
      return kUnhandled;
    };
  }
  std::vector<std::pair<std::int64_t, std::uintptr_t>> fired_;
};

TEST_F(TimersTest, TimersOfDifferentPeriodsInterleaveInTimeOrder) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  RecordTimers();
  SetTimer(w, 110, 100);
  SetTimer(w, 100, 200);
  desktop.AdvanceTime(650);
  using F = std::vector<std::pair<std::int64_t, std::uintptr_t>>;
  EXPECT_EQ(Fired(), (F{{100, 110},
                        {200, 110},
                        {200, 100},
                        {300, 110},
                        {400, 110},
                        {400, 100},
                        {500, 110},
                        {600, 110},
                        {600, 100}}));
  EXPECT_EQ(desktop.NowMs(), 650);
  EXPECT_EQ(TickCount(), 650u);
}

TEST_F(TimersTest, AdvancingInSmallStepsGivesTheSameTicks) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  RecordTimers();
  SetTimer(w, 1, 200);
  for (int i = 0; i < 10; ++i) desktop.AdvanceTime(70);
  ASSERT_EQ(Fired().size(), 3u);
  EXPECT_EQ(Fired()[2].first, 600);
}

TEST_F(TimersTest, KillStopsOneTimerAndSettingAgainRestartsItsPeriod) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  RecordTimers();
  SetTimer(w, 1, 100);
  SetTimer(w, 2, 100);
  desktop.AdvanceTime(150);
  EXPECT_EQ(KillTimer(w, 1), 1);
  EXPECT_EQ(KillTimer(w, 1), 0);
  SetTimer(w, 2, 300);  // restarts from now: next at 450
  desktop.AdvanceTime(400);
  using F = std::vector<std::pair<std::int64_t, std::uintptr_t>>;
  EXPECT_EQ(Fired(), (F{{100, 1}, {100, 2}, {450, 2}}));
}

// A timer set beside a running one whose period divides its own (or is a
// multiple of it) takes that timer's phase: its first due time moves back to
// the last point of their shared grid. Unrelated periods keep their own time.
TEST_F(TimersTest, ANewTimerTakesThePhaseOfARunningOneOnASharedGrid) {
  struct Case {
    int runningPeriod;
    int setAt;
    int period;
    std::int64_t firstFire;
  };
  const Case cases[] = {
      {100, 3, 200, 200},                      // the game tick set just after the caption timer
      {100, 0, 200, 200},                      // already on the grid
      {200, 250, 100, 300},                    // a shorter period on a longer one's grid
      {100, 37, 100, 100},  {100, 3, 70, 73},  // no shared grid
  };
  for (const Case& c : cases) {
    WindowHandle w = TopLevel({0, 0, 10, 10});
    fired_.clear();
    const std::int64_t start = desktop.NowMs();
    SetTimer(w, 1, c.runningPeriod);
    desktop.AdvanceTime(c.setAt);
    RecordTimers();
    SetTimer(w, 2, c.period);
    desktop.AdvanceTime(400);
    std::int64_t first = -1;
    for (auto [at, id] : Fired()) {
      if (id == 2 && first < 0) first = at - start;
    }
    EXPECT_EQ(first, c.firstFire) << "running " << c.runningPeriod << ", set at " << c.setAt
                                  << ", period " << c.period;
    DestroyWindow(w);
  }
}

TEST_F(TimersTest, TimersDueWithinAFewMillisecondsShareOneWakeUp) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  SetTimer(w, 1, 100);
  desktop.AdvanceTime(2);
  SetTimer(w, 2, 99);  // due at 101, no shared grid
  EXPECT_EQ(NextTimerDueMs(), 100);
  EXPECT_EQ(NextWakeUpMs(), 101);
  KillTimer(w, 2);
  SetTimer(w, 3, 130);  // due at 132
  EXPECT_EQ(NextWakeUpMs(), 100);
}

TEST_F(TimersTest, ATimerDiesWithItsWindow) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  SetTimer(w, 1, 100);
  DestroyWindow(w);
  EXPECT_EQ(NextTimerDueMs(), -1);
  EXPECT_EQ(SetTimer(w, 1, 100), 0);
}

TEST_F(TimersTest, TimerMessagesComeAfterPostedOnes) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  desktop.RunUntilIdle();
  SetTimer(w, 9, 100);
  desktop.AdvanceTime(100);
  Log().clear();
  desktop.LetTimePass(100);  // timer due at 200
  PostMessage(w, MessageKind::Command, 5, 0);
  desktop.AdvanceTime(0);
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].kind, MessageKind::Command);
  EXPECT_EQ(Log()[1].kind, MessageKind::Timer);
}

}  // namespace
}  // namespace platform::testing
