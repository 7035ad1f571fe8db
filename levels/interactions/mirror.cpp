/*
 * A tap on one mirror reaches the whole scene: it walks the mirrors by index and gives each the
 * shown picture.
 */
#include "levels/interactions/mirror.h"

#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kMirrorType = "objMirror3";
constexpr const char* kMirrorShown = "spr33";

class Mirror : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    World& w = world();
    // The first null from find ends the walk, so no count is needed.
    for (int k = 0; Actor* m = w.find(kMirrorType, k); ++k) m->setPicture(kMirrorShown);
  }
};

}  // namespace

void registerMirror(ActorTypes& types, LevelBook&) { types.add<Mirror>(kMirrorType, "sprMirror3"); }

}  // namespace korvane
