#include "levels/numbers/turning_wheels_rules.h"

namespace korvane::wheels {

double forward(double angle, double d) {
  angle += d;
  if (angle > 360) angle -= 360;
  return angle;
}

double back(double angle, double d) {
  angle -= d;
  if (angle < 0) angle += 360;
  return angle;
}

void tap(Angles& a, int k) {
  switch (k) {
    case 1:
      a[0] = forward(a[0], 40);
      a[1] = back(a[1], 80);
      break;
    case 2:
      a[1] = forward(a[1], 40);
      a[2] = back(a[2], 80);
      break;
    case 3:
      a[2] = forward(a[2], 40);
      a[0] = back(a[0], 40);
      break;
    default: break;
  }
}

Angles scrambled() {
  Angles a{0, 0, 0};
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
