#pragma once
// Level 41: the colour-bulb memory game. Go plays a random sequence of five bulbs; pressing the
// bulbs in the same order shows the code beside the Go button. The code is made while the level
// runs, from the sequence; the keypad's answer rules take it under the name `code`.
#include <string>

#include "levels/numbers/colour_bulbs_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The code as the keypad reads typed digits: a whole number without leading zeros. Anything
// else ("none") matches no typed code.
std::string bulbCodeText(double code);

// Registers the five bulbs (objBulbBrown, objBulbYellow, objBulbGreen, objBulbOrange,
// objBulbBlue) and the Go button objLevel41Go.
void registerColourBulbs(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
