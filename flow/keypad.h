#pragma once
// rmKeyPad: thirteen keys, the display, the verdict star and the director that reads the save
// record and hears the keyboard. The display rules are plain functions for tests.
#include <string>

namespace korvane {

class ActorTypes;
class World;

// The display a visit starts with, from the stored CurrentCode: characters 2 to 9.
std::string displayFromStored(const std::string& stored);
// One key on the display: "0".."9", "Back"; other names leave it as it is.
std::string displayAfterKey(const std::string& display, const std::string& key);
// The verdict ("red", "yellow", "green") of a display for the game-wide level.
std::string scrLevelAnswer(World& world, const std::string& display);
// The verdict the keypad's star shows ("red", "yellow" or "green"), or "" when the live scene
// has no star.
std::string starShown(const World& world);

// The display's sideways shake after a refused Go: frames it lasts, and the offset in pixels
// with this many frames still to draw (0 once it is over).
inline constexpr int kShakeFrames = 8;
double shakeOffset(int framesLeft);
// The display's glass after a refused Go: red with a cross, for this many frames (a second).
inline constexpr int kRefusedFrames = 30;
inline constexpr const char* kRefusedPicture = "sprDisplayWrong";

void registerKeypad(ActorTypes& types);

}  // namespace korvane
