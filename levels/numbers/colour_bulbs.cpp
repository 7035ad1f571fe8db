#include "levels/numbers/colour_bulbs.h"

#include <cmath>
#include <string>

#include "core/level_book.h"
#include "engine/world.h"

namespace korvane {

std::string bulbCodeText(double code) {
  if (!std::isfinite(code) || code < 1 || code >= 1e18 || std::floor(code) != code) return "none";
  return std::to_string(static_cast<long long>(code));
}

void registerColourBulbs(ActorTypes&, LevelBook& levels) {
  levels.runCode(41, "code", [](World& w) { return bulbCodeText(w.values<BulbValues>().code); });
}

}  // namespace korvane
