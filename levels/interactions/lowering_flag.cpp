#include "levels/interactions/lowering_flag.h"

#include "engine/world.h"

namespace korvane {

namespace {

class Flag : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    speed = kFlagSpeed;
    direction = 270;  // straight down
  }
  // Before the frame's movement: past the lowest point the flag stands still.
  void onStep() override {
    if (y > kFlagLowest) speed = 0;
  }
};

}  // namespace

void registerLoweringFlag(ActorTypes& types, LevelBook&) {
  types.add<Flag>("objFlag", "sprL35Banner", {{"depth", SetupKind::Number}});
}

}  // namespace korvane
