#pragma once
// Level 56: the eight queens. Tapping a square places a queen there or takes one away; eight
// queens of which none attacks another open the safe.
#include <array>

#include "levels/boards/queens_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values: q1 ... q8 and queen (in board), and iq1 ... iq8, the queen
// picture of each slot (the actor's serial; meaningful while the slot is taken).
struct QueensValues {
  queens::Board board;
  std::array<long, queens::kSlots> iq{};
};

// Registers objBlack56 and objWhite56 (the squares, set-up value qblock: the square's name),
// objQueenOnBlack and objQueenOnWhite (the queen pictures), and level 56's starting values.
void registerQueens(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
