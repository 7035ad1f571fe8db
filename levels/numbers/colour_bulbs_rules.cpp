/*
 * Runs the show as a relay between two countdowns, then judges presses. go starts timer 0; timer0
 * lights a bulb and sets timer 1; timer1 darkens it, advances seq and sets timer 0 again. At seq 6
 * the relay stops, and press feeds the five-entry history that matches and progress read.
 */
#include "levels/numbers/colour_bulbs_rules.h"

namespace korvane::bulbs {

namespace {
bool isBulb(int k) {
  return k >= 1 && k <= 5;
}
int& bulb(BulbValues& v, int k) {
  return v.lit[static_cast<std::size_t>(k - 1)];
}
// The bulb of the show's current step, or 0 outside the show.
int stepBulb(const BulbValues& v) {
  return v.seq >= 1 && v.seq <= 5 ? v.sequence[static_cast<std::size_t>(v.seq - 1)] : 0;
}
}  // namespace

// The sequence 2, 1, 3, 1, 5 gives 123 * 30 = 3690; the order of the bulbs does not change the
// product.
double codeOf(const std::array<int, 5>& sequence) {
  double code = 123;
  for (int k : sequence) code *= k;
  return code;
}

TimerSets go(BulbValues& v, const std::array<int, 5>& sequence) {
  v.sequence = sequence;
  v.code = codeOf(sequence);
  v.seq = 1;
  return {kDark, 0};
}

TimerSets timer0(BulbValues& v) {
  if (v.seq <= 5) {
    if (isBulb(stepBulb(v))) bulb(v, stepBulb(v)) = 1;
    return {0, kLit};
  }
  v.click = {0, 0, 0, 0, 0};
  return {};
}

TimerSets timer1(BulbValues& v) {
  if (isBulb(stepBulb(v))) bulb(v, stepBulb(v)) = 0;
  ++v.seq;
  return {kDark, 0};
}

void press(BulbValues& v, int k) {
  if (v.seq != 6 || !isBulb(k)) return;
  v.lit = {0, 0, 0, 0, 0};
  bulb(v, k) = 1;
  for (std::size_t i = 0; i + 1 < v.click.size(); ++i) v.click[i] = v.click[i + 1];
  v.click[4] = k;
}

void release(BulbValues& v, int k) {
  if (v.seq != 6 || !isBulb(k)) return;
  bulb(v, k) = 0;
}

bool matches(const BulbValues& v) {
  return v.click == v.sequence;
}

int progress(const BulbValues& v) {
  // Tries the longest run first, so the first match is the answer: presses 4, 1, 4, 2, 3 against
  // 2, 3, 5, 1, 1 give 2.
  for (std::size_t n = v.click.size(); n > 0; --n) {
    bool same = true;
    for (std::size_t i = 0; i < n && same; ++i) same = v.click[v.click.size() - n + i] == v.sequence[i];
    if (same) return static_cast<int>(n);
  }
  return 0;
}

bool pressFailed(int before, int after) {
  return after != (before >= 5 ? 1 : before + 1);
}

}  // namespace korvane::bulbs
