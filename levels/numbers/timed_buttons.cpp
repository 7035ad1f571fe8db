#include "levels/numbers/timed_buttons.h"

#include <cmath>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/numbers/timed_buttons_rules.h"

namespace korvane {

namespace tb = timed_buttons;

namespace {

constexpr const char* kGreen = "sprGreenButton";
constexpr double kNumberOffset = 20;  // the number sits 20 px right of and below the position

int* flag(TimedButtonValues& v, int k) {
  switch (k) {
    case 1: return &v.t1;
    case 2: return &v.t2;
    case 3: return &v.t3;
    default: return nullptr;
  }
}

class Button62 : public Actor {
 public:
  double myValue = 0;
  int pressed = 0;
  long long startTime = 0;

  void onSceneStart() override {
    myValue = setupNumber("butt", 0);
    pressed = 0;
    if (tb::flagFor(myValue) == 0)
      world().warn("objButton62: butt must be 4, 2 or 6 seconds, not " + std::to_string(myValue));
  }

  // Timed from the first frame the pointer is down over the button; later frames change nothing.
  void onHold() override {
    if (pressed == 0) {
      pressed = 1;
      startTime = tb::wholeMillis(world().millis());
    }
  }

  // A release outside the button leaves the hold running: the next release over it measures
  // from the same start.
  void onRelease() override {
    World& w = world();
    TimedButtonValues& v = w.values<TimedButtonValues>();
    if (pressed == 1) {
      pressed = 0;
      v.totalTime = tb::wholeMillis(w.millis()) - startTime;
      if (tb::heldRight(v.totalTime, myValue)) {
        if (int* f = flag(v, tb::flagFor(myValue))) {
          setPicture(kGreen);
          *f = 1;
        }
      }
    }
    showSolved(w, tb::solved(v.t1, v.t2, v.t3));
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x + kNumberOffset, y + kNumberOffset, std::to_string(static_cast<long long>(std::floor(myValue))));
  }
};

// The stopwatch on the wall, numbered 0 to 9 round its dial: its hand shows how long the latest
// hold being timed has lasted, one turn every ten seconds.
class Stopwatch62 : public Actor {
  static constexpr double kDigitRadius = 37;
  static constexpr double kPi = 3.14159265358979323846;
  static constexpr Colour kInk{0x2B, 0x2D, 0x42, 255};

 public:
  void onCreate() override { depth = 5; }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA12");
    w.setColour(kInk);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    for (int k = 0; k < 10; ++k) {
      double a = (k * 36 - 90) * kPi / 180;
      w.drawText(x + kDigitRadius * std::cos(a), y + kDigitRadius * std::sin(a), std::to_string(k));
    }
    long long start = -1;
    for (Actor* a : w.actors())
      if (auto* b = dynamic_cast<Button62*>(a); b && b->pressed == 1 && b->startTime > start) start = b->startTime;
    double turn = start < 0 ? 0 : tb::stopwatchTurn(static_cast<double>(tb::wholeMillis(w.millis()) - start));
    w.drawPicture("sprL62Hand", x, y, 1, 1, -turn);
  }
};

}  // namespace

void registerTimedButtons(ActorTypes& types, LevelBook& levels) {
  types.add<Button62>("objButton62", "sprL62Button", {{"butt", SetupKind::Number}});
  types.add<Stopwatch62>("obj62Stopwatch", "sprL62Stopwatch");
  levels.onStart(62, [](World& w) {
    TimedButtonValues& v = w.values<TimedButtonValues>();
    v.t1 = v.t2 = v.t3 = 0;
  });
}

}  // namespace korvane
