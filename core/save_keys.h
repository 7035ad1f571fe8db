#pragma once
// The keys of the save record (section GameData of Korvane.ini) that the frame and the flow
// scenes use, and their defaults. Keys a level keeps for itself belong to its module.
#include <string>

namespace korvane::save {

inline constexpr const char* kCurrentLevel = "CurrentLevel";  // number, default 1
inline constexpr const char* kNewGame = "NewGame";            // 1 = next level start is fresh, default 1
inline constexpr const char* kCurrentCode = "CurrentCode";    // marker + eight display characters

inline constexpr double kDefaultCurrentLevel = 1;
inline constexpr double kDefaultNewGame = 1;
inline const std::string kDefaultCurrentCode(10, ' ');
inline const std::string kNineBlanks(9, ' ');
inline const std::string kEightBlanks(8, ' ');

// Level numbers are written without leading zeros: LevelOpen7, Level7.
inline std::string levelOpenKey(int n) { return "LevelOpen" + std::to_string(n); }
inline std::string levelKey(int n) { return "Level" + std::to_string(n); }

}  // namespace korvane::save

namespace korvane {

inline constexpr int kLastLevel = 90;

// The scene of a level: "rm" and the number with at least two digits (rm01, rm10, rm90).
inline std::string levelSceneName(int level) {
  std::string n = std::to_string(level);
  return "rm" + (level >= 0 && level < 10 ? "0" + n : n);
}

}  // namespace korvane
