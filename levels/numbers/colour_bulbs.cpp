#include "levels/numbers/colour_bulbs.h"

#include <cmath>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

std::string bulbCodeText(double code) {
  if (!std::isfinite(code) || code < 1 || code >= 1e18 || std::floor(code) != code) return "none";
  return std::to_string(static_cast<long long>(code));
}

namespace {

constexpr Colour kCodeColour{0xF4, 0xD3, 0x5E, 255};

struct BulbKind {
  const char* type;
  const char* on;
  const char* off;
};
// Bulb 1 to 5, each with its own glass shape: round, star, triangle, square, diamond.
constexpr BulbKind kBulbs[5] = {
    {"objBulbBrown", "sprBulbBrownOn", "sprBulbBrownOff"},
    {"objBulbYellow", "sprBulbYellowOn", "sprBulbYellowOff"},
    {"objBulbGreen", "sprBulbGreenOn", "sprBulbGreenOff"},
    {"objBulbOrange", "sprBulbOrangeOn", "sprBulbOrangeOff"},
    {"objBulbBlue", "sprBulbBlueOn", "sprBulbBlueOff"},
};

// The glow around a lit bulb reaches into its neighbours' pictures: a tap there belongs to the
// bulb whose centre is nearest, so one tap never presses two bulbs.
bool nearestBulb(World& w, const Actor& self) {
  double px = w.pointerX(), py = w.pointerY();
  double own = std::hypot(px - self.x, py - self.y);
  for (const BulbKind& kind : kBulbs) {
    Actor* other = w.find(kind.type);
    if (other && other != &self && std::hypot(px - other->x, py - other->y) < own) return false;
  }
  return true;
}

template <int K>
class Bulb : public Actor {
 public:
  void onTap() override {
    if (!nearestBulb(world(), *this)) return;
    bulbs::press(world().template values<BulbValues>(), K);
    playSound(world(), sound::kSwitch);
  }
  void onRelease() override {
    if (nearestBulb(world(), *this)) bulbs::release(world().template values<BulbValues>(), K);
  }
  void onDraw() override {
    const BulbKind& kind = kBulbs[K - 1];
    setPicture(world().template values<BulbValues>().lit[K - 1] ? kind.on : kind.off);
    drawSelf();
  }
};

class Go : public Actor {
 public:
  void onTap() override {
    World& w = world();
    BulbValues& v = w.values<BulbValues>();
    v.code = 0;
    w.reseed();
    std::array<int, 5> sequence{};
    for (int& k : sequence) k = w.random(4) + 1;
    apply(bulbs::go(v, sequence));
  }

  void onTimer(int k) override {
    BulbValues& v = world().template values<BulbValues>();
    apply(k == 0 ? bulbs::timer0(v) : k == 1 ? bulbs::timer1(v) : bulbs::TimerSets{});
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    const BulbValues& v = w.values<BulbValues>();
    if (!bulbs::matches(v)) return;
    w.setFont("fontLCD");
    w.setColour(kCodeColour);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x + 150, y, bulbCodeText(v.code));
  }

 private:
  void apply(const bulbs::TimerSets& t) {
    if (t.timer0 > 0) setTimer(0, t.timer0);
    if (t.timer1 > 0) setTimer(1, t.timer1);
  }
};

}  // namespace

void registerColourBulbs(ActorTypes& types, LevelBook& levels) {
  types.add<Bulb<1>>(kBulbs[0].type, kBulbs[0].off);
  types.add<Bulb<2>>(kBulbs[1].type, kBulbs[1].off);
  types.add<Bulb<3>>(kBulbs[2].type, kBulbs[2].off);
  types.add<Bulb<4>>(kBulbs[3].type, kBulbs[3].off);
  types.add<Bulb<5>>(kBulbs[4].type, kBulbs[4].off);
  types.add<Go>("objLevel41Go", "sprL41Go");
  // Every start: no sequence, no presses, and a code no typed number matches.
  levels.onStart(41, [](World& w) { w.values<BulbValues>() = {}; });
  levels.runCode(41, "code", [](World& w) { return bulbCodeText(w.values<BulbValues>().code); });
}

}  // namespace korvane
