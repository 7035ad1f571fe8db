#pragma once
// Level 15: four flags that work as dials. Each flag shows one of ten flag pictures and stands
// for that picture's digit (0 to 9); a tap turns it to the next flag, and the digit is kept in
// the save record (Level15Flag1 ... Level15Flag4) until the level's reset button clears it.
#include <string>

namespace korvane {

class ActorTypes;
class LevelBook;

// The save key of flag 1 to 4; only level 15's reset button clears them.
inline std::string level15FlagKey(int flag) { return "Level15Flag" + std::to_string(flag); }

// The flag pictures in the order a dial steps through them: entry d is the picture of digit d.
inline constexpr int kFlagDigits = 10;
extern const char* const kFlagPictures[kFlagDigits];

// The digit a flag picture stands for; a picture that is not a flag counts as 0.
int flagDigit(const std::string& picture);

// Registers objFlag1, objFlag2, objFlag3 and objFlag4.
void registerFlagDials(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
