#pragma once
// Quarter-turn tiles. Levels 4 and 72: a picture cut into tiles (objRotator) that start at
// random quarter turns and turn a further quarter on every tap; set upright, the picture shows
// what the code needs. Level 17: nine squares (objSquare2 ... objSquare12) that turn the same
// way, and the code square objSquare1 that writes the code while all nine stand upright.

namespace korvane {

class ActorTypes;
class LevelBook;

// The squares the level-17 code square waits for.
inline constexpr const char* kLevel17Squares[] = {"objSquare2",  "objSquare3",  "objSquare4",
                                                  "objSquare6",  "objSquare7",  "objSquare8",
                                                  "objSquare10", "objSquare11", "objSquare12"};

void registerQuarterTiles(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
