#pragma once
// Level 88: a 20 x 20 maze with a ball inside and one green exit in its outer wall. Two buttons
// turn the whole maze a quarter turn; after each turn the ball falls straight down, one cell at
// a time. Falling into the exit opens the safe.
#include "levels/boards/rotating_maze_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values: the maze (block; each cell actor shows its own cell of it)
// and whether the buttons work (canTurn).
struct RotatingMazeValues {
  maze::Grid block = maze::startingMaze();
  int canTurn = 1;
};

// The picture of a cell's content.
const char* mazeCellPicture(int content);

// Registers Level88Ctrl (the controller), Level88Block (the cells it makes), objTurnClock and
// objTurnAntiClock (the two turn buttons).
void registerRotatingMaze(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
