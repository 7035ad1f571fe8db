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
constexpr Colour kWrongColour{0xE7, 0x6F, 0x51, 255};
constexpr Colour kDotColour{0x5C, 0x67, 0x7D, 255};

// How the booth answers the player, apart from the puzzle's values: each bulb sounds its own note
// when it lights in the show and when it is pressed, the bulb last pressed glows a moment after
// the finger has gone, and a press that broke the try shows the sign in the display.
struct BulbSigns {
  int glowBulb = 0;     // the bulb (1 to 5) that glows, or 0
  int glowFrames = 0;   // frames it still glows
  int wrongFrames = 0;  // frames the display still says the try went wrong
};
constexpr int kGlow = 15;
constexpr int kWrongShown = 75;
// The display beside Go: its middle, from the Go button's place.
constexpr double kDisplayDx = 242;
const char* const kWrongText = "Wrong bulb!#Start again";

struct BulbKind {
  const char* type;
  const char* on;
  const char* off;
};
// Bulb 1 to 5, each with its own glass shape: round, star, triangle, square, diamond.
constexpr BulbKind kBulbs[5] = {
    {"objBulbBrown", "sprBulbBrownOn", "sprBulbBrownOff"}, {"objBulbYellow", "sprBulbYellowOn", "sprBulbYellowOff"},
    {"objBulbGreen", "sprBulbGreenOn", "sprBulbGreenOff"}, {"objBulbOrange", "sprBulbOrangeOn", "sprBulbOrangeOff"},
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
    World& w = world();
    if (!nearestBulb(w, *this)) return;
    BulbValues& v = w.template values<BulbValues>();
    if (v.seq != 6) {  // before Go and during the show the bulbs take no presses
      playSound(w, sound::kSwitch);
      return;
    }
    const int before = bulbs::progress(v);
    bulbs::press(v, K);
    BulbSigns& signs = w.template values<BulbSigns>();
    signs.glowBulb = K;
    signs.glowFrames = kGlow;
    if (bulbs::pressFailed(before, bulbs::progress(v))) {
      signs.wrongFrames = kWrongShown;
      playSound(w, sound::kWrong);
    } else {
      signs.wrongFrames = 0;
      playSound(w, sound::kBulbNotes[K - 1]);
    }
  }
  void onRelease() override {
    if (nearestBulb(world(), *this)) bulbs::release(world().template values<BulbValues>(), K);
  }
  void onDraw() override {
    const BulbKind& kind = kBulbs[K - 1];
    const BulbSigns& signs = world().template values<BulbSigns>();
    const bool glows = signs.glowBulb == K && signs.glowFrames > 0;
    setPicture(world().template values<BulbValues>().lit[K - 1] || glows ? kind.on : kind.off);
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
    const int step = v.seq;
    apply(k == 0 ? bulbs::timer0(v) : k == 1 ? bulbs::timer1(v) : bulbs::TimerSets{});
    if (k == 0 && step >= 1 && step <= 5) playSound(world(), sound::kBulbNotes[v.sequence[step - 1] - 1]);
  }

  void onStep() override {
    BulbSigns& signs = world().values<BulbSigns>();
    if (signs.glowFrames > 0) --signs.glowFrames;
    if (signs.wrongFrames > 0) --signs.wrongFrames;
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    const BulbValues& v = w.values<BulbValues>();
    if (!bulbs::matches(v)) {
      drawTry(w, v);
      return;
    }
    w.setFont("fontLCD");
    w.setColour(kCodeColour);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x + 150, y, bulbCodeText(v.code));
  }

 private:
  // Once the bulbs take presses, the display tells the try: a dot for each bulb, lit for each one
  // pressed right so far, or the sign that the last press went wrong.
  void drawTry(World& w, const BulbValues& v) {
    if (v.seq != 6) return;
    if (w.values<BulbSigns>().wrongFrames > 0) {
      w.setFont("fontA18");
      w.setColour(kWrongColour);
      w.setAlign(HAlign::Centre, VAlign::Middle);
      w.drawText(x + kDisplayDx, y, kWrongText);
      return;
    }
    const int done = bulbs::progress(v);
    for (int i = 0; i < 5; ++i) w.drawCircle(x + kDisplayDx + (i - 2) * 30, y, 8, i < done ? kCodeColour : kDotColour);
  }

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
  levels.onStart(41, [](World& w) {
    w.values<BulbValues>() = {};
    w.values<BulbSigns>() = {};
  });
  levels.runCode(41, "code", [](World& w) { return bulbCodeText(w.values<BulbValues>().code); });
}

}  // namespace korvane
