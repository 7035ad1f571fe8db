#include "levels/numbers/switch_puzzles_rules.h"

namespace korvane::switches {

bool matchesCard(const std::array<int, 6>& states, const std::array<Need, 6>& card) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (card[i] == Need::Either) continue;
    int want = card[i] == Need::Closed ? 1 : 0;
    if (states[i] != want) return false;
  }
  return true;
}

int flipped(int state) {
  return state == 0 ? 1 : 0;
}

}  // namespace korvane::switches
