#include "levels/interactions/mirror.h"

#include "engine/world.h"

namespace korvane {

void registerMirror(ActorTypes& /*types*/) {}

}  // namespace korvane
