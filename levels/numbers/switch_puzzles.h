#pragma once
// Switch puzzles. Level 22: six knife switches on a fuse board; set them as the wiring card on
// the wall shows and the safe opens. Level 68: three toggle switches choose the colour of a
// harbour lantern, and the green glass carries the safe's code.
#include <array>

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide switch states: 0 open (off), 1 closed (on); 0 at every start of levels 22 and 68.
struct SwitchValues {
  int s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0;
  // The state of switch k (1 to 6); nullptr for any other number.
  int* state(int k);
  std::array<int, 6> all() const { return {s1, s2, s3, s4, s5, s6}; }
};

// Registers objSwitch22, obj68Switch and objLight68 and the starting values of levels 22 and 68.
void registerSwitchPuzzles(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
