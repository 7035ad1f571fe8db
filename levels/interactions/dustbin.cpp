#include "levels/interactions/dustbin.h"

#include "engine/world.h"

namespace korvane {

void registerDustbin(ActorTypes& /*types*/) {}

}  // namespace korvane
