#pragma once
// Level 41: the colour-bulb memory game. Its code is made while it runs, from the sequence the
// bulbs played; the keypad's answer rules take it under the name `code`.
#include <string>

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the bulbs.
struct BulbValues {
  double code = -99;  // the number the keypad accepts for level 41; -99 matches nothing
};

// The code as the keypad reads typed digits: a whole number without leading zeros. Anything
// else ("none") matches no typed code.
std::string bulbCodeText(double code);

void registerColourBulbs(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
