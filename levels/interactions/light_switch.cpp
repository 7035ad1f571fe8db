#include "levels/interactions/light_switch.h"

#include "engine/world.h"

namespace korvane {

void registerLightSwitch(ActorTypes& /*types*/) {}

}  // namespace korvane
