#pragma once
// Level 62: three buttons on a quiz-show desk, marked 4, 2 and 6. Hold each one for about as
// many seconds as it shows and it turns green; with all three green the safe opens. A stopwatch
// on the wall runs while a hold is being timed.
namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the buttons: t1, t2 and t3 are 1 once the 4-, 2- and 6-second
// buttons were held right; totalTime is the length of the last timed hold in milliseconds.
struct TimedButtonValues {
  int t1 = 0, t2 = 0, t3 = 0;
  long long totalTime = 0;
};

// Registers objButton62, obj62Stopwatch and the starting values of level 62.
void registerTimedButtons(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
