/*
 * Keeps a button's mark in its picture alone: a tap swaps the picture, and the next draw reads it
 * back to choose the digit.
 */
#include "levels/numbers/right_wrong.h"

#include <cmath>
#include <string>

#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/numbers/right_wrong_rules.h"

namespace korvane {

namespace {

constexpr const char* kRight = "sprCorrect";
constexpr const char* kWrong = "sprWrong";

class RightWrongButton : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    // The unmarked picture is not kRight, so the first tap marks the button right.
    setPicture(pictureName() == kRight ? kWrong : kRight);
    playSound(world(), sound::kSwitch);
  }
  void onDraw() override {
    drawSelf();
    const double f = setupNumber("function", 0);
    // A fraction gives -1 and draws nothing; the cast alone would make 2.5 pass as button 2.
    const int d = f == std::floor(f) ? rightwrong::digit(static_cast<int>(f), pictureName() == kRight) : -1;
    if (d >= 0) world().drawText(x + 100, y, std::to_string(d));
  }
};

}  // namespace

void registerRightWrong(ActorTypes& types, LevelBook&) {
  // The buttons start unmarked: neither right nor wrong, so they write their second digit.
  types.add<RightWrongButton>("objLevel29Button", "sprL29Unmarked",
                              {{"function", SetupKind::Number}, {"depth", SetupKind::Number}});
}

}  // namespace korvane
