#pragma once
// Level 77: seven hexagons like a flower, each edge red, green or blue. A tap turns a hexagon by
// 60 degrees; when every pair of touching edges matches, the safe opens.
#include "levels/boards/hexagons_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values h<k>c<j>: h[k-1][j-1]. Each start also draws, for hexagon k,
// how many sixth turns it starts with and the pixel of play it stands off its place by.
struct HexagonValues {
  hexagons::Flower h;
  std::array<int, hexagons::kHexagons> startTurns{};
  std::array<int, hexagons::kHexagons> playX{}, playY{};
};

// Corner radius of the hexagon pictures and the gap between touching edges in the scene.
inline constexpr double kHexRadius = 80;
inline constexpr double kHexGap = 4;

// Registers objH1 ... objH7.
void registerHexagons(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
