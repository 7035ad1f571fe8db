/*
 * Works only on the numbers passed in; solved adds up the sums afresh on each call.
 */
#include "levels/numbers/answer_square_rules.h"

namespace korvane::sums {

Circles startCircles() {
  return {0, 7, 5, 1, 1, 1, 1, 1, 1, 4, 12};
}

int next(int n) {
  return n >= 1 && n < 12 ? n + 1 : 1;
}

std::array<int, 4> squareSums(const Circles& n) {
  // The starting circles give 14, 18, 14 and 9. Shared circles tie the sums together: n1 counts in
  // squares 1 and 4.
  return {n[1] + n[2] + n[3] + n[4], n[7] + n[8] + n[9] + n[10], n[4] + n[6] + n[10], n[1] + n[5] + n[7]};
}

bool solved(const Circles& n) {
  for (int s : squareSums(n))
    if (s != 21) return false;
  return true;
}

}  // namespace korvane::sums
