#include "levels/interactions/turning_disc.h"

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

}  // namespace

void registerTurningDisc(ActorTypes& types, LevelBook&) {
  types.add<Disc>(kDiscType, "sprL74Wheel", {{"angle", SetupKind::Number}, {"depth", SetupKind::Number}});
}

}  // namespace korvane
