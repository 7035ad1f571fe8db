/*
 * Applies a lever tap to the point and counts the fewest taps a target needs.
 */
#include "levels/numbers/point_turns_rules.h"

#include <bit>

namespace korvane::point_turns {

bool validSwitch(const std::string& type, int value) {
  return (type == "x" || type == "y") && (value == 1 || value == 2 || value == 4 || value == 8);
}

bool flip(Point& p, bool& on, const std::string& type, int value) {
  // Checked before the toggle, so a refused tap leaves the lever, the point and the turns as they
  // were.
  if (p.totalTurns <= 0 || !validSwitch(type, value)) return false;
  on = !on;
  int step = on ? value : -value;
  if (type == "x")
    p.pointValueX += step;
  else
    p.pointValueY += step;
  p.totalTurns -= 1;
  return true;
}

int turnsNeeded(int column, int row) {
  return std::popcount(static_cast<unsigned>(column)) + std::popcount(static_cast<unsigned>(row));
}

}  // namespace korvane::point_turns
