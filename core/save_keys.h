#pragma once
// The keys of the save record (section GameData of Korvane.ini) that the frame and the flow
// scenes use, and their defaults. Keys a level keeps for itself belong to its module.
#include <cstddef>
#include <string>

namespace korvane::save {

inline constexpr const char* kCurrentLevel = "CurrentLevel";  // number, default 1
inline constexpr const char* kNewGame = "NewGame";            // 1 = next level start is fresh, default 1
inline constexpr const char* kCurrentCode = "CurrentCode";    // marker + eight display characters

inline constexpr double kDefaultCurrentLevel = 1;
inline constexpr double kDefaultNewGame = 1;

// CurrentCode is a marker character, then the keypad's eight display characters. A blank one
// comes in three lengths because each writer has always written its own and save files in the
// wild hold all three; the keypad reads every one of them as a blank display.
inline constexpr std::size_t kDisplayLength = 8;
inline constexpr std::size_t kBlankCodeUnwritten = 10;  // the default: no CurrentCode written yet
inline constexpr std::size_t kBlankCodeNextLevel = 9;   // new game, the next level: marker + eight blanks
inline constexpr std::size_t kBlankCodeSolved = 8;      // level select, a solved puzzle: read as seven blanks
inline const std::string kDefaultCurrentCode(kBlankCodeUnwritten, ' ');
inline const std::string kNineBlanks(kBlankCodeNextLevel, ' ');
inline const std::string kEightBlanks(kBlankCodeSolved, ' ');

// Level numbers are written without leading zeros: LevelOpen7, Level7.
inline std::string levelOpenKey(int n) { return "LevelOpen" + std::to_string(n); }
inline std::string levelKey(int n) { return "Level" + std::to_string(n); }
// How far the player went on level N's hint card: 0 never opened, 1 the gentle hint, 2 the
// stronger hint, 3 the way shown. Cleared by New game.
inline std::string hintsKey(int n) { return "Hints" + std::to_string(n); }
inline constexpr int kHintsWayShown = 3;

}  // namespace korvane::save

namespace korvane {

// The last level; the levels are 1 to kLastLevel, each with its scene (levelSceneName).
inline constexpr int kLastLevel = 90;

// A level number read from the save record: rounded down, 1 for anything below 1 or not a
// number, and at most the one past the last level (which leads to the ending).
inline int levelFromRecord(double stored) {
  if (!(stored >= 1)) return 1;
  if (stored >= kLastLevel + 1) return kLastLevel + 1;
  return static_cast<int>(stored);
}

// The level of a level scene's name (rm01 to rm90), or 0 for any other scene.
inline int levelOfScene(const std::string& scene) {
  if (scene.size() != 4 || scene[0] != 'r' || scene[1] != 'm' || scene[2] < '0' || scene[2] > '9' || scene[3] < '0' ||
      scene[3] > '9')
    return 0;
  int n = (scene[2] - '0') * 10 + (scene[3] - '0');
  return n >= 1 && n <= kLastLevel ? n : 0;
}

// The scene of a level: "rm" and the number with at least two digits (rm01, rm10, rm90).
inline std::string levelSceneName(int level) {
  std::string n = std::to_string(level);
  return "rm" + (level >= 0 && level < 10 ? "0" + n : n);
}

}  // namespace korvane
