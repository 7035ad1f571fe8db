#pragma once
// Level 75: point and turns. A ship's token stands on a sea chart of 16 by 16 squares; eight
// levers move it, four adding 8, 4, 2 and 1 to its column and four to its row. The player has
// eight turns to bring it onto the treasure mark, drawn anew at every start of the scene; while
// it stands there the safe is open.
#include "levels/numbers/point_turns_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values: the point with its turns left (PointValueX, PointValueY and
// TotalTurns) and the target it must reach.
struct PointTurnsValues {
  point_turns::Point point;
  point_turns::Target target;
};

// Registers obj75Switch, obj75Point, obj75Target and obj75Director.
void registerPointTurns(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
