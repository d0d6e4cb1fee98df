#pragma once
// The speech balloon in the top-left corner of the pet area: a line is said
// after a delay, shows for 16 per-tick repaints and goes away. Plain globals,
// one instance.
#include <array>
#include <cstdint>

// The character's speech lines are numbered 0 to kSpeechLineTotal - 1.
inline constexpr std::uint32_t kSpeechLineTotal = 315;
// Ticks a said line stays on screen once its delay has run out.
inline constexpr std::int32_t kBalloonShowTicks = 16;
// A row holds at most a whole 32-byte speech line, plus its terminator.
inline constexpr std::size_t kBalloonRowSize = 33;

using BalloonRow = std::array<char, kBalloonRowSize>;

// What the two queueing operations draw onto.
enum BalloonMode : int {
  kOnSceneCanvas = 0,  // client coordinates; the countdown stands still
  kOnPetCanvas = 1,    // pet-area coordinates; the countdown advances
};

extern std::int32_t balloonLine;   // -1 = none
extern std::int32_t balloonTimer;  // delay + 16; above 16 waiting, 16..1 shown, -1 nothing
extern std::int32_t balloonTwoLines;
extern BalloonRow balloonRow1;
extern BalloonRow balloonRow2;
extern std::int32_t balloonRow1X;
extern std::int32_t balloonRow1Y;
extern std::int32_t balloonRow2X;
extern std::int32_t balloonRow2Y;

// Drops any earlier line and says `line` after `delay` ticks; a line number of
// 315 or more (unsigned) only clears the balloon.
void SayLine(std::uint32_t line, std::int32_t delay);
void ClearBalloon();
// Queues the balloon and its text if it is showing; mode 1 also counts it down.
void QueueBalloon(int mode);
// True while the balloon's delay has run out and it is on screen.
bool BalloonShowing();
