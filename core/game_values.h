#pragma once
// Game-wide values shared by the flow scenes and the level frame; they live for the whole run.
#include <string>

namespace korvane {

// The smallest tap target, in scene pixels, on each side: 7 mm, a fingertip, on a 6-inch phone
// held sideways. Such a phone (915 x 412 points, 20:9) shows the 800 x 600 scene 412 points high,
// so one scene pixel is about 0.104 mm and 7 mm is just over 67 pixels.
inline constexpr double kSmallestTapTarget = 68;

// The scenes besides the levels' own (levelSceneName in core/save_keys.h).
namespace scene {
inline constexpr const char* kStartScreen = "rm000_Start_Screen";
inline constexpr const char* kLevelSelect = "rmLevelSelect";
inline constexpr const char* kKeyPad = "rmKeyPad";
inline constexpr const char* kInterLevel = "rmInterLevel";
inline constexpr const char* kEnding = "rmEnding";
}  // namespace scene

struct GameValues {
  int level = 1;         // the level being played
  std::string display;   // the keypad's display text
};

}  // namespace korvane
