/*
 * Looks the digit up in two tables after a range check, so button 3 gives 2 or 7.
 */
#include "levels/numbers/right_wrong_rules.h"

namespace korvane::rightwrong {

int digit(int button, bool right) {
  static constexpr int kRight[5] = {9, 1, 2, 3, 4};
  static constexpr int kOtherwise[5] = {5, 6, 7, 8, 9};
  if (button < 1 || button > 5) return -1;
  return right ? kRight[button - 1] : kOtherwise[button - 1];
}

}  // namespace korvane::rightwrong
