/*
 * Swaps the scene's backdrop on a tap and draws labels only while the second picture is up. The
 * world's current backdrop is the shared state: telescope and label each compare it with the
 * set-up names, so neither has to notify the other.
 */
#include "levels/numbers/telescope.h"

#include <string>

#include "core/label.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kTelescopeType = "objTelescope";

class Telescope : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    World& w = world();
    if (!hasSetup("a") || !hasSetup("b")) {
      w.warn("objTelescope at " + std::to_string(x) + "," + std::to_string(y) + " needs its backdrops a and b");
      return;
    }
    const std::string a = setupText("a"), b = setupText("b");
    // The current scales are passed back in, so the swap changes only the picture.
    w.setBackdrop(w.backdrop() == a ? b : a, w.backdropXScale(), w.backdropYScale());
  }
};

class TelescopeLabel : public Label {
 public:
  void onDraw() override {
    const Actor* t = world().find(kTelescopeType);
    if (t && t->hasSetup("b") && world().backdrop() == t->setupText("b")) Label::onDraw();
  }
};

}  // namespace

void registerTelescope(ActorTypes& types, LevelBook&) {
  types.add<Telescope>(kTelescopeType, "sprL73Telescope",
                       {{"a", SetupKind::Picture}, {"b", SetupKind::Picture}, {"depth", SetupKind::Number}});
  types.add<TelescopeLabel>("objTelescopeLabel", "", labelSetups());
}

}  // namespace korvane
