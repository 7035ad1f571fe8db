#pragma once
// What the player sees of a scene, as lines to compare before and after a visit: every actor
// with its picture, place, turn, scale and visibility, the backdrop, and every drawn text.
#include <string>
#include <vector>

#include "engine/world.h"

namespace korvane::testing {

// One line per actor. With `withoutDoor`, the door's picture is left out (a green code opens it).
std::vector<std::string> actorState(const std::vector<Actor*>& actors, bool withoutDoor = false);
// One line per text drawn in the last frame.
std::vector<std::string> textState(World& w);
// The live scene's actors, backdrop and texts.
std::vector<std::string> levelState(World& w, bool withoutDoor = false);
// The first lines where two states part, for a failure message.
std::string difference(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace korvane::testing
