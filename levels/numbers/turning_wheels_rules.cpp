/*
 * Turns wheels by taps, wrapping each angle into 0 to 360 with both ends kept, so upright must
 * accept either.
 */
#include "levels/numbers/turning_wheels_rules.h"

namespace korvane::wheels {

double forward(double angle, double d) {
  angle += d;
  // 320 + 40 stays 360, while 360 + 40 becomes 40.
  if (angle > 360) angle -= 360;
  return angle;
}

double back(double angle, double d) {
  angle -= d;
  if (angle < 0) angle += 360;
  return angle;
}

void tap(Angles& a, int k) {
  if (k < 1 || k > 3) return;
  const Link& link = kLinks[static_cast<std::size_t>(k - 1)];
  a[static_cast<std::size_t>(k - 1)] = forward(a[static_cast<std::size_t>(k - 1)], kStep);
  a[static_cast<std::size_t>(link.driven - 1)] = back(a[static_cast<std::size_t>(link.driven - 1)], link.back);
}

Angles scrambled() {
  Angles a{0, 0, 0};
  // Built from taps on upright wheels, so the start follows the same links as play.
  for (int k : {1, 2, 1, 2, 3, 3, 3, 3}) tap(a, k);
  return a;
}

bool upright(double angle) {
  return angle == 0 || angle == 360;
}

bool allUpright(const Angles& a) {
  return upright(a[0]) && upright(a[1]) && upright(a[2]);
}

}  // namespace korvane::wheels
