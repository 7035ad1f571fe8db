#include "levels/interactions/turning_disc.h"

#include "core/label.h"
#include "engine/world.h"
#include "levels/interactions/turning_disc_rules.h"

namespace korvane {

namespace {

constexpr const char* kDiscType = "objCircle";

class Disc : public Actor {
 public:
  int rotating = 0;

  void onCreate() override { rotating = 0; }
  void onSceneStart() override {
    depth = setupNumber("depth", 0);
    angle = setupNumber("angle", 0);
  }
  void onTap() override { rotating = rotating == 0 ? 1 : 0; }
  void onDraw() override {
    if (rotating == 1) {
      World& w = world();
      for (int k = 0; Actor* d = w.find(kDiscType, k); ++k) d->angle = disc::step(d->angle);
    }
    drawSelf();
  }
};

bool anyTurning(World& w) {
  for (int k = 0; Actor* d = w.find(kDiscType, k); ++k)
    if (static_cast<Disc*>(d)->rotating == 1) return true;
  return false;
}

// The texts that go with the disc: one shown while every disc stands, one (that a tap stops it)
// while a disc turns. Both take objLabel's set-up values.
template <bool WhileTurning>
class DiscLabel : public Label {
 public:
  void onDraw() override {
    if (anyTurning(world()) == WhileTurning) Label::onDraw();
  }
};

}  // namespace

void registerTurningDisc(ActorTypes& types, LevelBook&) {
  types.add<Disc>(kDiscType, "sprL74Wheel", {{"angle", SetupKind::Number}, {"depth", SetupKind::Number}});
  types.add<DiscLabel<false>>("objDiscStillLabel", "", labelSetups());
  types.add<DiscLabel<true>>("objDiscTurningLabel", "", labelSetups());
}

}  // namespace korvane
