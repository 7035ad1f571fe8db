#pragma once
#include <string>

namespace korvane {
class ActorTypes;
class World;
// rm000_Start_Screen: new game, continue, level select, hints, exit; and the return button.
void registerStartScreen(ActorTypes& types);
// Continue: the level kept in CurrentLevel; level 1 for a value that is no level (below 1, not a
// number); the ending once the last level is behind the player. It writes nothing.
void continueGame(World& world);
// The hints page's address at the section of the level kept in CurrentLevel ("...#level12"),
// when the page has a section for that level.
std::string hintsUrlFor(World& world);
// The line under the start screen's count of levels solved: how many of them were solved
// without the hint card showing the way.
std::string progressLine(int solved, int withoutTheWay);
}  // namespace korvane
