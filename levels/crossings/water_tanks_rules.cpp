#include "levels/crossings/water_tanks_rules.h"

namespace korvane::tanks {

namespace {
void pour(int& from, int& to, int toHolds) {
  while (from > 0 && to < toHolds) {
    --from;
    ++to;
  }
}
}  // namespace

bool isPump(int which) {
  return which >= 1 && which <= 5;
}

Tanks pump(Tanks t, int which) {
  switch (which) {
    case 1: t.tank5 = kLargeHolds; break;
    case 2: pour(t.tank5, t.tank3, kSmallHolds); break;
    case 3: pour(t.tank3, t.tank5, kLargeHolds); break;
    case 4: t.tank5 = 0; break;
    case 5: t.tank3 = 0; break;
    default: break;
  }
  return t;
}

double needleAngle(int tank5) {
  // From empty at the top of the dial, clockwise round to full at the bottom; the last step is wider.
  static constexpr double kAngles[kLargeHolds + 1] = {80, 50, 20, 350, 320, 280};
  if (tank5 < 0) tank5 = 0;
  if (tank5 > kLargeHolds) tank5 = kLargeHolds;
  return kAngles[tank5];
}

}  // namespace korvane::tanks
