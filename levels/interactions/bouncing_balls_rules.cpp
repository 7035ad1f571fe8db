/*
 * Chooses a ball's direction from its height alone, keeping no state between calls.
 */
#include "levels/interactions/bouncing_balls_rules.h"

namespace korvane::balls {

double startDirection(const Ball& ball, double y) {
  return ball.firstTarget >= y ? kDown : kUp;
}

std::optional<double> turn(const Ball& ball, double y) {
  std::optional<double> out;
  // Exactly at the depth, nothing changes yet.
  if (y > ball.depth) out = kUp;
  if (y < kTop) out = kDown;
  return out;
}

}  // namespace korvane::balls
