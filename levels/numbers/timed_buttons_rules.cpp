/*
 * Rounds clock readings, judges holds and turns elapsed time into a hand angle.
 */
#include "levels/numbers/timed_buttons_rules.h"

#include <cmath>

namespace korvane::timed_buttons {

namespace {
constexpr long long kWindowMs = 800;
constexpr double kTurnMs = 10000;
}  // namespace

long long wholeMillis(double ms) {
  return std::isfinite(ms) ? std::llround(ms) : 0;
}

bool heldRight(long long heldMs, double seconds) {
  long long target = wholeMillis(seconds * 1000);
  // For 4 seconds, holds of 3201 to 4799 ms count; 3200 and 4800 do not.
  return heldMs > target - kWindowMs && heldMs < target + kWindowMs;
}

int flagFor(double seconds) {
  if (seconds == 4) return 1;
  if (seconds == 2) return 2;
  if (seconds == 6) return 3;
  return 0;
}

double stopwatchTurn(double ms) {
  if (!std::isfinite(ms) || ms <= 0) return 0;
  // 12500 ms leaves 2500 of a turn: 90 degrees.
  return std::fmod(ms, kTurnMs) / kTurnMs * 360;
}

}  // namespace korvane::timed_buttons
