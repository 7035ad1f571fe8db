#pragma once
// The rules of the level-10 clock. Angles are degrees, counterclockwise, 0 pointing to 3
// o'clock and 90 to 12; an hour on the dial and five minutes are both 30 degrees.

namespace korvane::clock {

// The hour hand's angle for the wall clock's hour (0 to 23); only whole hours count.
int hourAngle(int hour);
// The minute hand's angle for the minute (0 to 59), to the exact minute.
int minuteAngle(int minute);
// A hand's angle after one tap: 30 degrees clockwise, kept within 0 to 359.
double turn(double angle);
// Whether the hands show the time: the hour hand exactly on the hour, and the minute hand
// less than 30 degrees either side of the minute's angle. The difference is a plain one,
// not taken around the dial.
bool showsTime(double hourHand, double minuteHand, int hour, int minute);

// A hand as drawn: from `tail` behind the pivot to `length` in front of it, `baseHalfWidth`
// either side at the pivot, narrowing evenly to `tipHalfWidth` at the tip.
struct HandShape {
  double length = 0, tail = 0, baseHalfWidth = 0, tipHalfWidth = 0;
};
// Whether the scene point (px, py) lies on a hand turned to `angle` about (pivotX, pivotY);
// y grows downward.
bool onHand(double px, double py, double pivotX, double pivotY, double angle, const HandShape& hand);

}  // namespace korvane::clock
