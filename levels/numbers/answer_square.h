#pragma once
// Level 46: ten numbered circles in a figure, four answer squares showing the sums of four groups
// of them. Six circles step 1 to 12 when tapped; when all four sums are 21, square 1 also shows
// the code for the keypad.
#include "levels/numbers/answer_square_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide numbers n1 ... n10 (n[1] is n1).
struct AnswerSquareValues {
  sums::Circles n = sums::startCircles();
};

// The code square 1 shows, 70 pixels below itself, while all four sums are 21.
inline constexpr const char* kLevel46Code = "75342";

// Registers objAnswerCircle (set-up value n = its circle, 3 to 8) and objAnswerSquare (a = 1 to 4).
void registerAnswerSquare(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
