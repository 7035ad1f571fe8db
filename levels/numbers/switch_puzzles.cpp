#include "levels/numbers/switch_puzzles.h"

#include <cmath>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/numbers/switch_puzzles_rules.h"

namespace korvane {

int* SwitchValues::state(int k) {
  switch (k) {
    case 1: return &s1;
    case 2: return &s2;
    case 3: return &s3;
    case 4: return &s4;
    case 5: return &s5;
    case 6: return &s6;
    default: return nullptr;
  }
}

namespace {

constexpr const char* kOpen = "sprSwitchOpen";
constexpr const char* kClosed = "sprSwitchClose";

// A level-22 knife switch. It is made open (state 0), so the first tap closes it.
class Switch22 : public Actor {
 public:
  void onTap() override {
    World& w = world();
    if (pictureName() == kClosed) {
      setPicture(kOpen);
      state_ = 0;
    } else if (pictureName() == kOpen) {
      setPicture(kClosed);
      state_ = 1;
    }
    playSound(w, sound::kSwitch);
    double k = setupNumber("switchNumber", 0);
    int* s = k == std::floor(k) && std::fabs(k) < 100 ? w.values<SwitchValues>().state(static_cast<int>(k)) : nullptr;
    if (s) {
      *s = state_;
    } else {
      w.warn("objSwitch22: switchNumber must be 1 to 6, not " + std::to_string(k));
    }
    showSolved(w, switches::solved(w.values<SwitchValues>().all()));
  }

 private:
  int state_ = 0;
};

// A level-68 toggle switch. A press let go over it turns its lever over and flips its switch.
class Switch68 : public Actor {
 public:
  void onRelease() override {
    World& w = world();
    angle += 180;
    playSound(w, sound::kSwitch);
    SwitchValues& v = w.values<SwitchValues>();
    double k = setupNumber("sw", 0);
    int* s = (k == 1 || k == 2 || k == 3) ? v.state(static_cast<int>(k)) : nullptr;
    if (s)
      *s = switches::flipped(*s);
    else
      w.warn("obj68Switch: sw must be 1 to 3, not " + std::to_string(k));
    if (Actor* lamp = w.find("objLight68"))
      lamp->setPicture(switches::lampPicture(switches::lampFor(v.s1, v.s2, v.s3)));
  }
};

// The level-68 lamp. Each coloured glass carries its own sign and the number etched on it.
class Light68 : public Actor {
 public:
  void onDraw() override {
    drawSelf();
    const char* number = switches::lampNumber(switches::lampOfPicture(pictureName()));
    if (*number == 0) return;
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(Colour{0x2B, 0x2D, 0x42, 255});
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y + kNumberDrop, number);
  }

 private:
  static constexpr double kNumberDrop = 26;  // below the glass's sign
};

}  // namespace

void registerSwitchPuzzles(ActorTypes& types, LevelBook& levels) {
  types.add<Switch22>("objSwitch22", kOpen, {{"switchNumber", SetupKind::Number}});
  levels.onStart(22, [](World& w) { w.values<SwitchValues>() = {}; });
  types.add<Switch68>("obj68Switch", "sprL68Switch", {{"sw", SetupKind::Number}});
  types.add<Light68>("objLight68", "spr68white");
  levels.onStart(68, [](World& w) { w.values<SwitchValues>() = {}; });
}

}  // namespace korvane
