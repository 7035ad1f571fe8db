#include "levels/numbers/true_false_row.h"

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kTrue = "sprTrue";
constexpr const char* kFalse = "sprFalse";
constexpr double kRowY = 550;
// The row stands this far right of the buttons' heights, so that the leading 9 fits before the
// first digit at the row's own spacing, clear of the scene's edge.
constexpr double kRowShift = 38;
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
    // The row runs along the foot of the scene: the button's height picks its place in it, and
    // the 9 stands one step before the first digit, a step being the gap of the first two.
    w.drawText(y + kRowShift, kRowY, pictureName() == kTrue ? "1" : "0");
    // Drawn once, by the first button: seven 9s over each other would read bolder than the row.
    if (w.find("objTrue", 0) == this) w.drawText(nineX(w), kRowY, "9");
    drawSelf();
  }

 private:
  static double nineX(World& w) {
    double first = 1e9, second = 1e9;
    for (int k = 0; Actor* a = w.find("objTrue", k); ++k) {
      if (a->y < first) {
        second = first;
        first = a->y;
      } else if (a->y < second) {
        second = a->y;
      }
    }
    const double step = second < 1e9 ? second - first : 0;
    return first + kRowShift - step;
  }
};

}  // namespace

void registerTrueFalseRow(ActorTypes& types, LevelBook&) {
  types.add<TrueButton>("objTrue", kFalse, {{"depth", SetupKind::Number}});
}

}  // namespace korvane
