#include "levels/boards/hexagons.h"

#include <cmath>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr double kHexDepth = 10;
const char* const kTypes[hexagons::kHexagons] = {"objH1", "objH2", "objH3", "objH4", "objH5", "objH6", "objH7"};
const char* const kPictures[hexagons::kHexagons] = {"sprL77Hex1", "sprL77Hex2", "sprL77Hex3", "sprL77Hex4",
                                                    "sprL77Hex5", "sprL77Hex6", "sprL77Hex7"};

// Hexagon K of the seven; the types differ only in their number and starting colours.
template <int K>
class Hexagon : public Actor {
 public:
  void onCreate() override { depth = kHexDepth; }
  // Stands as the start drew it: turned, and a pixel of play off its place.
  void onSceneStart() override {
    const HexagonValues& v = world().template values<HexagonValues>();
    angle = v.startTurns[K - 1] * 60;
    x += v.playX[K - 1];
    y += v.playY[K - 1];
  }

  void onTap() override {
    World& w = world();
    if (!mine(w, w.pointerX(), w.pointerY())) return;
    HexagonValues& v = w.values<HexagonValues>();
    hexagons::turn(v.h[K - 1]);
    playSound(w, sound::kTile);
    angle = std::fmod(angle + 60, 360);
    showSolved(w, hexagons::solved(v.h));
  }

 private:
  // A tap reaches every picture square under it, and the squares reach into the neighbours'
  // corners: the tap belongs to the hexagon whose shape holds the point (the nearest one, where
  // the pixel of play at the start lets two shapes touch).
  bool mine(World& w, double px, double py) const {
    if (!hexagons::insideHexagon(px - x, py - y, kHexRadius + kHexGap / 2)) return false;
    double own = std::hypot(px - x, py - y);
    for (const char* type : kTypes) {
      Actor* other = w.find(type);
      if (other && other != this && std::hypot(px - other->x, py - other->y) < own) return false;
    }
    return true;
  }
};

}  // namespace

void registerHexagons(ActorTypes& types, LevelBook& levels) {
  types.add<Hexagon<1>>(kTypes[0], kPictures[0]);
  types.add<Hexagon<2>>(kTypes[1], kPictures[1]);
  types.add<Hexagon<3>>(kTypes[2], kPictures[2]);
  types.add<Hexagon<4>>(kTypes[3], kPictures[3]);
  types.add<Hexagon<5>>(kTypes[4], kPictures[4]);
  types.add<Hexagon<6>>(kTypes[5], kPictures[5]);
  types.add<Hexagon<7>>(kTypes[6], kPictures[6]);
  // Every start: the starting colours, each hexagon a random number of turns on, and a pixel of
  // play in place.
  levels.onStart(77, [](World& w) {
    HexagonValues& v = w.values<HexagonValues>();
    for (std::size_t k = 0; k < hexagons::kHexagons; ++k) {
      v.h[k] = hexagons::kStart[k];
      w.reseed();
      v.startTurns[k] = w.random(5);
      for (int t = 0; t < v.startTurns[k]; ++t) hexagons::turn(v.h[k]);
      w.reseed();
      v.playX[k] = w.random(2) - 1;
      w.reseed();
      v.playY[k] = w.random(2) - 1;
    }
  });
}

}  // namespace korvane
