#include "levels/crossings/water_tanks.h"

#include <cmath>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/crossings/water_tanks_rules.h"

namespace korvane {

namespace {

using tanks::Tanks;

// One unit of water is one picture height in the large tank and 1.7 in the small one, so both
// full tanks stand about as tall.
constexpr double kSmallUnit = 1.7;
constexpr Colour kSurface{0xD8, 0xF1, 0xF7, 255};

class Pump : public Actor {
 public:
  void onSceneStart() override {
    int n = static_cast<int>(setupNumber("pump"));
    if (!tanks::isPump(n)) {
      world().warn(world().sceneName() + ": objPump needs pump = 1 to 5, not " + std::to_string(n));
      return;
    }
    setPicture("sprL39Pump" + std::to_string(n));
  }
  void onTap() override {
    Tanks& t = world().values<Tanks>();
    t = tanks::pump(t, static_cast<int>(setupNumber("pump")));
    playSound(world(), sound::kSwitch);
  }
};

class Water : public Actor {
 public:
  void onCreate() override { depth = 5; }  // behind the tanks' glass and marks
  void onSceneStart() override {
    large_ = setupNumber("tank", 5) != 3;
    setPicture(large_ ? "sprL39Water5" : "sprL39Water3");
  }
  void onDraw() override {
    const Tanks& t = world().values<Tanks>();
    double units = large_ ? t.tank5 : kSmallUnit * t.tank3;
    yscale = -units;
    if (units <= 0) return;  // an empty tank shows no water
    drawSelf();
    // A bright line along the surface.
    const PictureInfo* p = picture();
    if (!p) return;
    double top = y - p->height * units;
    world().drawLine(x + 3, top + 1, x + p->width - 3, top + 1, 3, kSurface);
  }

 private:
  bool large_ = true;
};

class Needle : public Actor {
 public:
  void onCreate() override { depth = 2; }
  // The needle is also the level's test: while the large tank holds 4 units the safe stands open.
  void onDraw() override {
    const Tanks& t = world().values<Tanks>();
    angle = tanks::needleAngle(t.tank5);
    drawSelf();
    showSolved(world(), tanks::solved(t));
  }
};

}  // namespace

void registerWaterTanks(ActorTypes& types, LevelBook& levels) {
  types.add<Pump>("objPump", "sprL39Pump1", {{"pump", SetupKind::Number}});
  types.add<Water>("objBlue", "sprL39Water5", {{"tank", SetupKind::Number}});
  types.add<Needle>("objNeedle", "sprL39Needle");
  levels.onStart(39, [](World& w) { w.values<Tanks>() = {}; });
}

}  // namespace korvane
