#pragma once
// Level 77: seven hexagons like a flower, each edge red, green or blue. A tap turns a hexagon by
// 60 degrees; when every pair of touching edges matches, the safe opens.
#include "levels/boards/hexagons_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values h<k>c<j>: h[k-1][j-1].
struct HexagonValues {
  hexagons::Flower h;
};

// Corner radius of the hexagon pictures and the gap between touching edges in the scene.
inline constexpr double kHexRadius = 80;
inline constexpr double kHexGap = 4;

// Registers objH1 ... objH7.
void registerHexagons(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
