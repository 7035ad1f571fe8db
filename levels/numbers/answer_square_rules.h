#pragma once
// The rules of level 46's answer squares over plain numbers: a circle's step, the four sums and
// the solved test.
#include <array>

namespace korvane::sums {

// The numbers in circles 1 to 10 (entry 0 unused), each 1 to 12.
using Circles = std::array<int, 11>;

// The circles at every start of the scene: 7, 5, 1, 1, 1, 1, 1, 1, 4, 12.
Circles startCircles();

// A tapped circle's next number: one up, and after 12 back to 1.
int next(int n);

// The sums the answer squares 1 to 4 show (entry 0 is square 1):
//   n1 + n2 + n3 + n4,  n7 + n8 + n9 + n10,  n4 + n6 + n10,  n1 + n5 + n7.
std::array<int, 4> squareSums(const Circles& n);

// All four sums are 21.
bool solved(const Circles& n);

}  // namespace korvane::sums
