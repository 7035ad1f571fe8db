#pragma once
// Level 32: four animals shown for a moment spell a four-digit code. The code is made while the
// level runs; the keypad's answer rules take it under the name `level32Answer`.
#include <string>

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the animal code.
struct AnimalCodeValues {
  // The code of the animals last shown; eleven digits, more than the keypad holds, match nothing.
  std::string level32Answer = "33333333333";
};

void registerAnimalCode(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
