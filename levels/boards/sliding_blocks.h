#pragma once
// Level 26: fifteen numbered blocks in a frame of four by four places. A tap slides a block into
// the empty place next to it; with the blocks in order, the safe's code shows on the board.
#include "levels/boards/sliding_blocks_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide value: blockPos.
struct SlidingBlocksValues {
  blocks::Places blockPos;
};

// Registers objBlock (set-up values dblock: its number, poss: its starting place) and objLevel26
// (writes the code while the blocks stand in order), and level 26's starting values.
void registerSlidingBlocks(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
