/*
 * Swaps between two pictures on a tap, for a set number of frames or until the next tap. The
 * picture now showing is the only state: a lasting swap compares its name to choose the next one,
 * while a flash starts timer 0, whose end brings the placed picture back.
 */
#include "levels/interactions/tap_prop.h"

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

class TapProp : public Actor {
 public:
  void onSceneStart() override {
    setPicture(setupText("picture"));
    depth = setupNumber("depth", 0);
    xscale = yscale = setupNumber("scale", 1);
    angle = setupNumber("angle", 0);
  }
  void onTap() override {
    const std::string placed = setupText("picture"), other = setupText("other");
    if (other.empty()) return;
    // The cast drops the fraction, so 0.5 becomes 0 and gives a lasting swap.
    const int flash = static_cast<int>(setupNumber("flash", 0));
    if (flash > 0) {
      setPicture(other);
      setTimer(0, flash);
    } else {
      setPicture(pictureName() == other ? placed : other);
    }
    playSound(world(), sound::kSwitch);
  }
  void onTimer(int) override { setPicture(setupText("picture")); }
};

}  // namespace

void registerTapProp(ActorTypes& types, LevelBook&) {
  types.add<TapProp>("objTapProp", "",
                     {{"picture", SetupKind::Picture},
                      {"other", SetupKind::Picture},
                      {"flash", SetupKind::Number},
                      {"depth", SetupKind::Number},
                      {"scale", SetupKind::Number},
                      {"angle", SetupKind::Number}});
}

}  // namespace korvane
