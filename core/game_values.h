#pragma once
// Game-wide values shared by the flow scenes and the level frame; they live for the whole run.
#include <string>

namespace korvane {

struct GameValues {
  int level = 1;         // the level being played
  std::string display;   // the keypad's display text
};

}  // namespace korvane
