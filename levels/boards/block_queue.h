#pragma once
// Level 82: seven blocks show the numbers 1 to 7 for a moment, then hide them; the player taps
// them from memory in the order of their numbers. One wrong tap ends the game until reset.
#include <array>

#include "levels/boards/block_queue_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values: block[k] is the number block k shows (k from 1 to 7), queue
// the order test of the releases, showing whether the numbers are still shown to be learnt.
struct BlockQueueValues {
  block_queue::Arrangement block = block_queue::natural();
  block_queue::Queue queue;
  bool showing = true;
};

// Registers objBlock82 (the blocks, set-up value cblock 1 to 7), obj82Queue (the controller)
// and objL82Sign (the sign that says what to do).
void registerBlockQueue(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
