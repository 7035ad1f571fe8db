#pragma once
// Levels 36, 51 and 52: number grids solved inside the scene. Levels 36 and 51 are Fubuki
// squares (1 to 9 once each, two numbers given, the row and column sums printed); level 52 has
// eight linked cells for 1 to 8, no two linked cells holding consecutive numbers. A tap steps a
// cell to the next free number; the door opens while the grid is solved.
#include "levels/numbers/number_grids_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the grids, shared by the three levels: grid.f[k] is fk, grid.F[c] is Fc.
struct NumberGridValues {
  grids::Grid grid;
};

// The level data: the number each open cell of levels 36 and 51 must hold.
const grids::Solution& level36Solution();
const grids::Solution& level51Solution();

// Registers objFubuki (level 36), objFubuki2 (level 51) and objNum (level 52).
void registerNumberGrids(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
