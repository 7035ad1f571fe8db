#include "levels/numbers/true_false_row.h"

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kTrue = "sprTrue";
constexpr const char* kFalse = "sprFalse";
constexpr double kRowY = 550;
constexpr Colour kWhite{0xFF, 0xFF, 0xFF, 255};

class TrueButton : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    setPicture(pictureName() == kTrue ? kFalse : kTrue);
    playSound(world(), sound::kSwitch);
  }
  void onDraw() override {
    World& w = world();
    w.setFont("fontA18");
    w.setColour(kWhite);
    // The row runs along the foot of the scene: the button's height picks its place in it.
    w.drawText(y, kRowY, pictureName() == kTrue ? "1" : "0");
    w.drawText(10, kRowY, "9");
    drawSelf();
  }
};

}  // namespace

void registerTrueFalseRow(ActorTypes& types, LevelBook&) {
  types.add<TrueButton>("objTrue", kFalse, {{"depth", SetupKind::Number}});
}

}  // namespace korvane
