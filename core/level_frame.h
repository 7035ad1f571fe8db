#pragma once
// The frame every level scene shares: the safe with its door, the home and reset buttons, the
// door-open handshake with the keypad, and markLevelSolved for the puzzles.

namespace korvane {

class ActorTypes;
class World;

// Shows the door open and records the level as solved: Level<level> = 1, CurrentCode = eight
// blanks, NewGame = 0, in one group. No scene change.
void markLevelSolved(World& world);
// Shows the door closed; writes nothing.
void showDoorClosed(World& world);
bool doorOpen(const World& world);

void registerLevelFrame(ActorTypes& types);

// Depths of the frame: in front of every picture of the level.
inline constexpr double kFrameDepth = -1000;

}  // namespace korvane
