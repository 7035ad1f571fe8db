#pragma once
namespace korvane {
class ActorTypes;
class World;
// rm000_Start_Screen: new game, continue, level select, hints, exit; and the return button.
void registerStartScreen(ActorTypes& types);
// Where continue leads for a CurrentLevel read from the save record: the level's scene, level 1
// for a value that is no level, the ending once the last level is behind the player.
const char* continueTargetKind(double currentLevel);
void continueGame(World& world);
}  // namespace korvane
