#include "levels/numbers/animal_code.h"

#include <array>

#include "core/level_book.h"
#include "engine/world.h"

namespace korvane {

namespace {

// One of the four places; hidden until Go shows an animal there.
class AnimalPlace : public Actor {
 public:
  void onCreate() override {
    visible = false;
    xscale = yscale = 0.8;  // the animal pictures fill the window at this size
  }
};

// The animal place numbered `k`, or null.
Actor* place(World& w, int k) {
  for (Actor* a : w.actors())
    if (a->type() == "objLevel32Animal" && a->setupNumber("animal") == k) return a;
  return nullptr;
}

class Go : public Actor {
 public:
  void onCreate() override { world().values<AnimalCodeValues>() = {}; }

  void onTap() override {
    World& w = world();
    w.reseed();
    std::array<int, 4> draws{};
    for (int k = 1; k <= 4; ++k) {
      draws[static_cast<std::size_t>(k - 1)] = w.random(animals::kAnimalCount - 1);
      if (Actor* a = place(w, k)) {
        a->setPicture(animals::animalOf(draws[static_cast<std::size_t>(k - 1)]).picture);
        a->visible = true;
      }
    }
    setTimer(0, kAnimalsOnView);
    w.values<AnimalCodeValues>().level32Answer = animals::codeOf(draws);
  }

  void onTimer(int k) override {
    if (k != 0) return;
    for (int p = 1; p <= 4; ++p)
      if (Actor* a = place(world(), p)) a->visible = false;
  }
};

}  // namespace

void registerAnimalCode(ActorTypes& types, LevelBook& levels) {
  types.add<AnimalPlace>("objLevel32Animal", "sprElephant", {{"animal", SetupKind::Number}});
  types.add<Go>("objLevel32Go", "sprL32Go");
  levels.runCode(32, "level32Answer", [](World& w) { return w.values<AnimalCodeValues>().level32Answer; });
}

}  // namespace korvane
