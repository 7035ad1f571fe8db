#pragma once
// Level 32: four animals shown for a moment spell a four-digit code, each animal standing for a
// digit (the chart in the scene says which). The code is made while the level runs; the
// keypad's answer rules take it under the name `level32Answer`.
#include <string>

#include "levels/numbers/animal_code_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the animal code.
struct AnimalCodeValues {
  // The code of the animals last shown; eleven digits, more than the keypad holds, match nothing.
  std::string level32Answer = "33333333333";
};

// Frames the animals stay on view after a tap on Go.
inline constexpr int kAnimalsOnView = 70;

// Registers the four animal places objLevel32Animal (set-up value animal = 1 to 4) and the Go
// button objLevel32Go.
void registerAnimalCode(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
