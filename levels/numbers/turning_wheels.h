#pragma once
// Level 49: three wheels that turn in steps of 40 degrees. A tap turns a wheel forward and one of
// the others back; the wheels start scrambled, and while all three stand upright the code shows.
#include "levels/numbers/turning_wheels_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The code wheel 1 writes while all three wheels stand upright, and where.
inline constexpr const char* kLevel49Code = "86241";
inline constexpr double kLevel49CodeX = 700, kLevel49CodeY = 100;

// Registers objPiano1, objPiano2 and objPiano3.
void registerTurningWheels(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
