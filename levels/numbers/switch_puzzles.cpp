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
    double k = setupNumber("switchNumber", 0);
    int* s = k == std::floor(k) && std::fabs(k) < 100 ? w.values<SwitchValues>().state(static_cast<int>(k)) : nullptr;
    if (s) {
      *s = state_;
    } else {
      w.warn("obJSwitch22: switchNumber must be 1 to 6, not " + std::to_string(k));
    }
    if (switches::matchesCard(w.values<SwitchValues>().all()))
      markLevelSolved(w);
    else
      showDoorClosed(w);
  }

 private:
  int state_ = 0;
};

}  // namespace

void registerSwitchPuzzles(ActorTypes& types, LevelBook& levels) {
  types.add<Switch22>("obJSwitch22", kOpen, {{"switchNumber", SetupKind::Number}});
  levels.onStart(22, [](World& w) { w.values<SwitchValues>() = {}; });
}

}  // namespace korvane
