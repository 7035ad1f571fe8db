/*
 * Wraps the lowered angle; fmod keeps the sign, so 1 becomes -1, then 359.
 */
#include "levels/interactions/turning_disc_rules.h"

#include <cmath>

namespace korvane::disc {

double step(double angle) {
  double a = std::fmod(angle - kStep, 360.0);
  return a < 0 ? a + 360 : a;
}

}  // namespace korvane::disc
