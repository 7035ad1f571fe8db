#pragma once
// A flag (objFlag) that a tap lowers: it moves straight down at 1 pixel a frame and stops in
// the first frame its y is past 100. A tap on a flag already past 100 does not move it.

namespace korvane {

class ActorTypes;
class LevelBook;

inline constexpr double kFlagLowest = 100;  // the flag stops once its y is past this
inline constexpr double kFlagSpeed = 1;     // pixels a frame

void registerLoweringFlag(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
