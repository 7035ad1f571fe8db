#pragma once
// Level 30: a chess position, White to move and mate in one. Two taps enter a move; the line
// under the board answers it, and the mating move's answer ends with the safe's code.
#include "levels/boards/chess_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values: selectedBlock and move.
struct ChessValues {
  chess::MoveLine line;
};

// Registers objBlack (the squares, set-up value eblock: the square's name), objPiece (a piece's
// picture) and objChessPiece (the controller that sets up the position and keeps the move line).
void registerChess(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
