#include "levels/interactions/flag_dials.h"

#include "engine/world.h"

namespace korvane {

void registerFlagDials(ActorTypes& /*types*/) {}

}  // namespace korvane
