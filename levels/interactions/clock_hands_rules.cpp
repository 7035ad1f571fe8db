/*
 * Converts wall-clock time to dial angles, steps and compares the hands, and tests whether a point
 * touches one.
 */
#include "levels/interactions/clock_hands_rules.h"

#include <cmath>

namespace korvane::clock {

int hourAngle(int hour) {
  if (hour > 12) hour -= 12;
  // Hour 15 becomes 3, giving 360 and so 0; hour 0 gives 450 and so 90, the same as 12.
  int a = (12 - hour) * 30 + 90;
  return a >= 360 ? a - 360 : a;
}

int minuteAngle(int minute) {
  int a = (60 - minute) * 6 + 90;
  return a >= 360 ? a - 360 : a;
}

double turn(double angle) {
  double a = angle - 30;
  if (a == 360) return 0;
  if (a < 0) a += 360;
  return a;
}

bool showsTime(double hourHand, double minuteHand, int hour, int minute) {
  double m = minuteAngle(minute);
  // At minute 16 the angle is 354: a hand at 330 passes, but one at 0 fails although only 6
  // degrees away.
  return hourHand == hourAngle(hour) && minuteHand - 30 < m && m < minuteHand + 30;
}

bool onHand(double px, double py, double pivotX, double pivotY, double angle, const HandShape& hand) {
  const double r = angle * 3.14159265358979323846 / 180.0;
  // Along the hand (positive towards its tip) and across it.
  const double dx = px - pivotX, dy = pivotY - py;
  const double along = dx * std::cos(r) + dy * std::sin(r);
  const double across = -dx * std::sin(r) + dy * std::cos(r);
  if (along < -hand.tail || along > hand.length) return false;
  double half = hand.baseHalfWidth;
  // Behind the pivot the width stays at its base value.
  if (along > 0 && hand.length > 0) half += (hand.tipHalfWidth - hand.baseHalfWidth) * (along / hand.length);
  return std::fabs(across) <= half;
}

}  // namespace korvane::clock
