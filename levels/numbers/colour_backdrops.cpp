#include "levels/numbers/colour_backdrops.h"

#include <string>

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

// The colour a button shows: its type is "objLevel40" + the colour, its backdrop "sprL40" +
// the colour, its own picture "sprL40Button" + the colour.
constexpr const char* kColours[] = {"Blue", "Red", "Yellow", "Green", "Black"};

class ColourButton : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    World& w = world();
    w.setBackdrop("sprL40" + type().substr(10), w.backdropXScale(), w.backdropYScale());
    playSound(w, sound::kSwitch);
  }
};

}  // namespace

void registerColourBackdrops(ActorTypes& types, LevelBook&) {
  for (const char* colour : kColours)
    types.add<ColourButton>(std::string("objLevel40") + colour, std::string("sprL40Button") + colour,
                            {{"depth", SetupKind::Number}});
}

}  // namespace korvane
