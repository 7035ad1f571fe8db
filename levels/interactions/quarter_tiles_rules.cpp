/*
 * Angles move in whole steps of 90, exact in a double, so the tests against 360 and 0 need no
 * tolerance.
 */
#include "levels/interactions/quarter_tiles_rules.h"

namespace korvane::tiles {

double startAngle(int r) {
  return 90.0 * r;
}

double rotatorTurn(double angle) {
  double next = angle + 90;
  // From 270 the sum is 360, which wraps.
  return next > 270 ? 0 : next;
}

double squareTurn(double angle) {
  double next = angle + 90;
  return next == 360 ? 0 : next;
}

bool allUpright(const std::vector<double>& angles) {
  if (angles.empty()) return false;
  for (double a : angles)
    if (a != 0) return false;
  return true;
}

}  // namespace korvane::tiles
