#pragma once
// The rules of level 41's colour bulbs over plain numbers: the code a sequence makes, the show's
// steps as its two timers run out, and the player's presses.
#include <array>

namespace korvane {

// The game-wide values of the bulbs (index 0 is the first step, bulb or press).
struct BulbValues {
  int seq = 0;                                 // 0 idle, 1 to 5 the show's step, 6 presses count
  std::array<int, 5> sequence{9, 9, 9, 9, 9};  // the bulb (1 to 5) of each step of the show
  std::array<int, 5> lit{};                    // bulb k lit (1) or dark (0)
  std::array<int, 5> click{8, 8, 8, 8, 8};     // the last five bulbs pressed, oldest first
  double code = -99;                           // the number the keypad accepts for level 41; -99 matches nothing
};

namespace bulbs {

inline constexpr int kDark = 20;  // frames dark before each step, and after the last
inline constexpr int kLit = 40;   // frames a step's bulb is lit

// What a handler asks of the Go button's timers: a count to set, or 0 to leave the timer be.
struct TimerSets {
  int timer0 = 0;
  int timer1 = 0;
};

// The code of a sequence: the product of its five bulb numbers, times 123.
double codeOf(const std::array<int, 5>& sequence);

// Go: a new sequence (five bulb numbers 1 to 5), its code, and the show from step 1.
TimerSets go(BulbValues& v, const std::array<int, 5>& sequence);
// Timer 0 ran out: light the step's bulb, or at the show's end clear the press history.
TimerSets timer0(BulbValues& v);
// Timer 1 ran out: darken the step's bulb and move on to the next step.
TimerSets timer1(BulbValues& v);

// A press on bulb k (1 to 5) and the release over it; both count only once the show is over.
void press(BulbValues& v, int k);
void release(BulbValues& v, int k);

// The last five presses are the sequence: the Go button shows the code.
bool matches(const BulbValues& v);

// How far the player's presses have come along the sequence: the longest run of the latest
// presses that is the sequence's start (0 to 5). Only the last five presses count, so a try that
// went wrong starts again with the next press of the first bulb.
int progress(const BulbValues& v);
// Whether the press that took `before` to `after` went wrong: it did not press the next bulb of
// the try (after a whole sequence, a new try begins at the first bulb).
bool pressFailed(int before, int after);

}  // namespace bulbs
}  // namespace korvane
