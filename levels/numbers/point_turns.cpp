#include "levels/numbers/point_turns.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace pt = point_turns;

namespace {

constexpr const char* kPoint = "obj75Point";
constexpr const char* kTarget = "obj75Target";

class Switch75 : public Actor {
 public:
  void onSceneStart() override {
    if (!pt::validSwitch(setupText("SwitchType"), value()))
      world().warn("obj75Switch: SwitchType must be \"x\" or \"y\" and SwitchValue 8, 4, 2 or 1");
  }
  void onTap() override {
    if (pt::flip(world().values<PointTurnsValues>().point, on_, setupText("SwitchType"), value())) angle += 180;
  }

 private:
  int value() const {
    double v = setupNumber("SwitchValue", 0);
    return v == 1 || v == 2 || v == 4 || v == 8 ? static_cast<int>(v) : 0;
  }
  bool on_ = false;  // off when made
};

// The point stands at the grid's origin from the moment it is made; after each drawing it moves
// to the square of the current column and row.
class Point75 : public Actor {
 public:
  void onCreate() override {
    x = pt::gridX(0);
    y = pt::gridY(0);
    depth = -2;
  }
  void onDraw() override {
    drawSelf();
    const pt::Point& p = world().values<PointTurnsValues>().point;
    x = pt::gridX(p.pointValueX);
    y = pt::gridY(p.pointValueY);
  }
};

// The treasure mark, drawn at the target's square.
class Target75 : public Actor {
 public:
  void onCreate() override { depth = -1; }
  void onDraw() override {
    const pt::Target& t = world().values<PointTurnsValues>().target;
    x = pt::gridX(t.column);
    y = pt::gridY(t.row);
    drawSelf();
  }
};

class Director75 : public Actor {
 public:
  void onCreate() override { world().create(kTarget, 0, 0); }

  // The test, every frame before drawing.
  void onStep() override {
    World& w = world();
    const PointTurnsValues& v = w.values<PointTurnsValues>();
    showSolved(w, pt::solved(v.point, v.target));
  }

  void onDraw() override {
    World& w = world();
    w.setFont("fontA12");
    w.setColour(kBlack);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x, y, "Turns left: " + std::to_string(w.values<PointTurnsValues>().point.totalTurns));
  }
};

}  // namespace

void registerPointTurns(ActorTypes& types, LevelBook& levels) {
  types.add<Switch75>("obj75Switch", "sprL75Switch",
                      {{"SwitchType", SetupKind::Text}, {"SwitchValue", SetupKind::Number}});
  types.add<Point75>(kPoint, "sprL75Point");
  types.add<Target75>(kTarget, "sprL75Target");
  types.add<Director75>("obj75Director");
  // Every start of the scene: eight turns, a new target, the point at (0, 0).
  levels.onStart(75, [](World& w) {
    PointTurnsValues& v = w.values<PointTurnsValues>();
    w.reseed();
    v.point = {};
    v.target.column = w.random(pt::kGridSize - 1);
    v.target.row = w.random(pt::kGridSize - 1);
  });
}

}  // namespace korvane
