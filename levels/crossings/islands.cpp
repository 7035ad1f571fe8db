#include "levels/crossings/islands.h"

#include <array>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/crossings/islands_rules.h"

namespace korvane {

namespace {

using namespace islands;

constexpr const char* kCode = "732518";  // level 50's code on the keypad
constexpr Colour kDarkGreen{0x00, 0x80, 0x00, 255};
constexpr double kDiscRadius = 20;
constexpr double kWalkerAbove = 20;

class Island;

// The game-wide values of the walk, by their names in the game. `w` is the width the bridges
// are drawn with.
struct IslandValues {
  std::array<Island*, kIslands + 1> isl{};  // the island actors of the live scene, by number
  int currentIsland = 1;
  int showCode = 0;
  double w = 10;
};

IslandValues& values(World& w) {
  return w.values<IslandValues>();
}

class Island : public Actor {
 public:
  int island = 0;
  int visited = 0;

  void onCreate() override { depth = 5; }

  void onTap() override {
    World& w = world();
    IslandValues& v = values(w);
    Walk walk;
    walk.currentIsland = v.currentIsland;
    for (int i = 1; i <= kIslands; ++i) {
      Island* a = v.isl[static_cast<std::size_t>(i)];
      walk.visited[static_cast<std::size_t>(i)] = a && a->visited == 1;
    }
    if (step(walk, island)) {
      v.currentIsland = island;
      playSound(w, sound::kPlace);
      visited = 1;
      if (Actor* walker = w.find("objMan50")) {
        walker->x = x;
        walker->y = y - kWalkerAbove;
      }
    }
    if (walk.complete()) v.showCode = 1;
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    TextStyle before = w.textStyle();
    w.setFont("fontA18");
    w.setColour(kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, std::to_string(island));
    w.textStyle() = before;
    if (visited == 1) {
      w.drawCircle(x, y, kDiscRadius, kDarkGreen);
      // A tick on the disc, so a reached island differs in shape too.
      w.drawLine(x - 9, y + 1, x - 3, y + 8, 4, kWhite);
      w.drawLine(x - 3, y + 8, x + 9, y - 7, 4, kWhite);
    }
  }
};

class Lines : public Actor {
 public:
  void onCreate() override {
    depth = 10;  // the bridges lie under the islands
    World& w = world();
    IslandValues& v = values(w);
    v.isl = {};
    for (int i = 1; i <= kIslands; ++i) {
      const Centre& c = kCentres[static_cast<std::size_t>(i)];
      auto* a = w.createAs<Island>("objIsland", c.x, c.y);
      if (!a) continue;
      a->island = i;
      v.isl[static_cast<std::size_t>(i)] = a;
    }
    v.currentIsland = 1;
    for (Island* a : v.isl)
      if (a) a->visited = 0;
    if (Island* first = v.isl[1]) first->visited = 1;
    v.showCode = 0;
  }

  // The islands go with the scene; nothing may reach them afterwards.
  void onSceneEnd() override { values(world()).isl = {}; }

  void onDraw() override {
    World& w = world();
    IslandValues& v = values(w);
    v.w = 10;
    for (const Bridge& b : kBridgeList) {
      const Centre& p = kCentres[static_cast<std::size_t>(b.a)];
      const Centre& q = kCentres[static_cast<std::size_t>(b.b)];
      w.drawLine(p.x, p.y, q.x, q.y, v.w, kDarkGreen);
    }
    if (v.showCode != 1) return;
    TextStyle before = w.textStyle();
    w.setFont("fontA26B");
    w.setColour(kDarkGreen);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y + 50, kCode);
    w.textStyle() = before;
  }
};

// The walker: a picture moved by the islands.
class Walker : public Actor {
 public:
  void onCreate() override { depth = 1; }
};

}  // namespace

void registerIslands(ActorTypes& types, LevelBook&) {
  types.add<Lines>("objLines");
  types.add<Island>("objIsland", "sprL50Island");
  types.add<Walker>("objMan50", "sprL50Walker");
}

}  // namespace korvane
