#include "levels/numbers/animal_code.h"

#include "core/level_book.h"
#include "engine/world.h"

namespace korvane {

void registerAnimalCode(ActorTypes&, LevelBook& levels) {
  levels.runCode(32, "level32Answer", [](World& w) { return w.values<AnimalCodeValues>().level32Answer; });
}

}  // namespace korvane
