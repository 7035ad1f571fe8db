#pragma once
// Codes that two puzzles make while they run and hand to the keypad's answer rules:
// level 32's text code and level 41's number code. Until a puzzle sets them they match nothing.
#include <string>

namespace korvane {

struct RunTimeCodes {
  std::string level32Answer = "none";
  double code = -1;
};

}  // namespace korvane
