#pragma once
// The rules of level 49's turning wheels over plain angles: turning forward and back in steps
// of 40 degrees, what a tap on each wheel turns, the scramble at the start, and when all three
// stand upright.
#include <array>

namespace korvane::wheels {

// The angles of wheels 1 to 3 (entry 0 is wheel 1), multiples of 40 from 0 to 360.
using Angles = std::array<double, 3>;

// Forward by d: the angle grows by d, and loses 360 when it is above 360.
double forward(double angle, double d);
// Back by d: the angle shrinks by d, and gains 360 when it is below 0.
double back(double angle, double d);

// What a tap on each wheel drives: the tapped wheel turns forward a step, and the wheel it is
// linked to turns back by `back` degrees. The scene draws these links as rods between the wheels.
inline constexpr double kStep = 40;
struct Link {
  int driven;   // the wheel (1 to 3) the tapped one turns back
  double back;  // by how much
};
inline constexpr std::array<Link, 3> kLinks{{{2, 80}, {3, 80}, {1, 40}}};  // taps on wheel 1, 2, 3

// A tap on wheel k (1 to 3): wheel 1 turns itself forward 40 and wheel 2 back 80; wheel 2 turns
// itself forward 40 and wheel 3 back 80; wheel 3 turns itself forward 40 and wheel 1 back 40.
void tap(Angles& a, int k);

// The start: from upright, the taps 1, 2, 1, 2, 3, 3, 3, 3; the wheels then stand at 280, 280, 360.
Angles scrambled();

// 0 and 360 both count as upright.
bool upright(double angle);
bool allUpright(const Angles& a);

}  // namespace korvane::wheels
