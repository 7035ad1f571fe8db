#pragma once
// The frame every level scene shares: the safe with its door, the home, reset and hint buttons, the
// door-open handshake with the keypad, and markLevelSolved for the puzzles. Also the game's
// sounds, which every scene plays through playSound.
#include <string>

namespace korvane {

class ActorTypes;
class World;

// Shows the door open and records the level as solved: Level<level> = 1, CurrentCode = eight
// blanks, NewGame = 0, in one group. No scene change.
void markLevelSolved(World& world);
// Shows the door closed; writes nothing.
void showDoorClosed(World& world);
// The one way a puzzle shows its test: markLevelSolved while `solved`, else the door closed.
// Each puzzle's rules answer "solved?" over its plain values; its actors hand the answer here
// whenever the test runs (on a tap, a release, a timer or every frame, as the puzzle needs).
void showSolved(World& world, bool solved);
bool doorOpen(const World& world);
// Whether the live scene has the frame's door (a level scene; a level kept under the keypad
// does not count).
bool hasDoor(const World& world);

void registerLevelFrame(ActorTypes& types);

// The game's sounds, by the names of their files in content/sounds.
namespace sound {
inline constexpr const char* kKey = "key";        // a keypad key
inline constexpr const char* kButton = "button";  // a menu or frame button
inline constexpr const char* kWrong = "wrong";    // a code confirmed that is not right
inline constexpr const char* kRight = "right";    // the right code confirmed
inline constexpr const char* kDoor = "door";      // the safe door swings open
inline constexpr const char* kSafe = "safe";      // the open safe tapped
inline constexpr const char* kPraise = "praise";  // the praise screen
inline constexpr const char* kSolved = "solved";  // a puzzle opened the safe
inline constexpr const char* kTile = "tile";      // a tile, disc or dial turned
inline constexpr const char* kSwitch = "switch";  // a switch or toggle flipped
inline constexpr const char* kPlace = "place";    // a piece placed or moved
inline constexpr const char* kUnmute = "unmute";  // the sound switched back on
inline constexpr const char* kLocked = "locked";  // a locked level tile tapped
// The fairground bulbs of level 41, each its own note (bulb 1 to 5 at index 0 to 4).
inline constexpr const char* kBulbNotes[5] = {"bulb1", "bulb2", "bulb3", "bulb4", "bulb5"};
}  // namespace sound

// Plays a sound unless the player has muted the game. Never waits.
void playSound(World& world, const std::string& name);
// The player's mute, kept in the settings file (key Muted) across runs.
bool soundMuted(World& world);
void setSoundMuted(World& world, bool muted);
// The key in the settings file's [Settings] section.
inline constexpr const char* kMutedKey = "Muted";

// Depths of the frame: in front of every picture of the level.
inline constexpr double kFrameDepth = -1000;

}  // namespace korvane
