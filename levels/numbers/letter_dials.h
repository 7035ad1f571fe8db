#pragma once
// Level 53: six letter dials on a briefcase lock. A tap steps a dial from "A" to "O" and round;
// the safe opens while the six dials spell the level's word.
#include <array>
#include <string>

#include "levels/numbers/letter_dials_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide letters l1 ... l6 (entry 0 is l1).
struct LetterDialValues {
  std::array<std::string, 6> l{"A", "A", "A", "A", "A", "A"};
};

// The level's word: the note in the scene spells it as positions in the alphabet.
inline constexpr const char* kLevel53Word = "CANDLE";

// Registers objLetter53 (set-up value letter = its place, 1 to 6).
void registerLetterDials(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
