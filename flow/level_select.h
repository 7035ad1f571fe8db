#pragma once
// rmLevelSelect: a button for each level 1 to kLevelButtons; unlocked ones start their level
// afresh. The buttons stand in pages of 30, large enough for a fingertip; the page arrows turn
// the pages. Buttons past the last level show levels still to come.
#include <string>

namespace korvane {

class ActorTypes;
class World;

inline constexpr int kLevelButtons = 100;
inline constexpr int kLevelsPerPage = 30;
inline constexpr int kLevelPages = (kLevelButtons + kLevelsPerPage - 1) / kLevelsPerPage;

// The page (0 to kLevelPages - 1) that holds a level's button.
int pageOfLevel(int lev);
// Where a level's button stands while its page is shown (scene pixels).
struct TilePlace {
  double x, y;
};
TilePlace tilePlace(int lev);
// Levels solved so far: those of 1 to kLastLevel that are unlocked and whose next level is unlocked too.
int levelsSolved(World& world);
// Of those, the levels whose hint card never showed the way.
int levelsSolvedWithoutTheWay(World& world);
// What a tap on a locked level's button tells: the level that opens it.
std::string lockedNote(int lev);

void registerLevelSelect(ActorTypes& types);

}  // namespace korvane
