#pragma once
// Level 50: fifteen islands joined by bridges. objLines makes the islands (objIsland), draws
// the bridges and, once the walk has reached every island, the level's code; objMan50 is the
// walker, moved by the island tapped.
namespace korvane {

class ActorTypes;
class LevelBook;

void registerIslands(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
