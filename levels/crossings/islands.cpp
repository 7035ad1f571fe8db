#include "levels/crossings/islands.h"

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
constexpr double kBadgeRadius = 11, kBadgeDx = 22, kBadgeDy = 14;
constexpr double kWalkerAbove = 20;

constexpr double kBridgeWidth = 10;

// The game-wide values of the walk: which islands the walker has reached and where it stands,
// and whether the code shows (once every island is reached).
struct IslandValues {
  Walk walk = Walk::start();
  bool showCode = false;
};

IslandValues& values(World& w) {
  return w.values<IslandValues>();
}

class Island : public Actor {
 public:
  int island = 0;  // 1 to 15, given by objLines when it makes the island

  void onCreate() override { depth = 5; }

  void onTap() override {
    World& w = world();
    IslandValues& v = values(w);
    if (step(v.walk, island)) {
      playSound(w, sound::kPlace);
      if (Actor* walker = w.find("objMan50")) {
        walker->x = x;
        walker->y = y - kWalkerAbove;
      }
    }
    if (v.walk.complete()) v.showCode = true;
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    const bool done = reached(w);
    // A reached island turns dark green with its number in white, and wears a tick badge at its
    // lower right, so it differs in shape too and its number stays readable.
    if (done) w.drawCircle(x, y, kDiscRadius, kDarkGreen);
    TextStyle before = w.textStyle();
    w.setFont("fontA18");
    w.setColour(done ? kWhite : kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, std::to_string(island));
    w.textStyle() = before;
    if (done) {
      const double bx = x + kBadgeDx, by = y + kBadgeDy;
      w.drawCircle(bx, by, kBadgeRadius + 2, kWhite);
      w.drawCircle(bx, by, kBadgeRadius, kDarkGreen);
      w.drawLine(bx - 6, by + 1, bx - 2, by + 5, 3, kWhite);
      w.drawLine(bx - 2, by + 5, bx + 6, by - 5, 3, kWhite);
    }
  }

 private:
  bool reached(World& w) const {
    return island >= 1 && island <= kIslands && values(w).walk.visited[static_cast<std::size_t>(island)];
  }
};

// Makes the fifteen islands, draws the bridges under them and, once the walk is complete, the code.
class Lines : public Actor {
 public:
  void onCreate() override {
    depth = 10;  // the bridges lie under the islands
    World& w = world();
    for (int i = 1; i <= kIslands; ++i) {
      const Centre& c = kCentres[static_cast<std::size_t>(i)];
      if (auto* a = w.createAs<Island>("objIsland", c.x, c.y)) a->island = i;
    }
  }

  void onDraw() override {
    World& w = world();
    for (const Bridge& b : kBridgeList) {
      const Centre& p = kCentres[static_cast<std::size_t>(b.a)];
      const Centre& q = kCentres[static_cast<std::size_t>(b.b)];
      w.drawLine(p.x, p.y, q.x, q.y, kBridgeWidth, kDarkGreen);
    }
    if (!values(w).showCode) return;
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

void registerIslands(ActorTypes& types, LevelBook& levels) {
  types.add<Lines>("objLines");
  types.add<Island>("objIsland", "sprL50Island");
  types.add<Walker>("objMan50", "sprL50Walker");
  // Every start: the walker on island 1, which counts as reached, and no code.
  levels.onStart(50, [](World& w) { values(w) = {}; });
}

}  // namespace korvane
