/*
 * Deals the motifs and scores each try. deal starts from ordered and only swaps entries, so every
 * motif stays on two tiles, the property isDeal checks. tap fills select1, then select2; a
 * mismatch sets canClick to 0, and further taps are ignored until turnBack is called.
 */
#include "levels/boards/pair_tiles_rules.h"

#include <utility>

namespace korvane::pair_tiles {

Deal ordered() {
  Deal d{};
  for (int k = 1; k <= kMotifs; ++k) d[k] = d[k + kMotifs] = k;
  return d;
}

Deal deal(const std::array<int, kTiles>& draws) {
  Deal d = ordered();
  for (int k = 1; k <= kTiles; ++k) {
    int j = draws[k - 1];
    // Swaps build on earlier ones: draws starting 2, 1 exchange tiles 1 and 2, then change them
    // back.
    if (j >= 1 && j <= kTiles) std::swap(d[k], d[j]);
  }
  return d;
}

bool isDeal(const Deal& d) {
  std::array<int, kMotifs + 1> count{};
  for (int k = 1; k <= kTiles; ++k) {
    if (d[k] < 1 || d[k] > kMotifs) return false;
    ++count[d[k]];
  }
  for (int m = 1; m <= kMotifs; ++m)
    if (count[m] != 2) return false;
  return true;
}

Tap tap(Game& g, int motif, bool faceDown) {
  if (g.canClick != 1 || g.turnsLeft <= 0 || !faceDown) return Tap::Ignored;
  if (g.select1 == 0) {
    g.select1 = motif;
    return Tap::First;
  }
  if (g.select2 != 0) return Tap::Ignored;  // a try is already complete
  g.select2 = motif;
  if (g.select1 == g.select2) {
    ++g.correct;
    g.select1 = g.select2 = 0;
    return Tap::Pair;
  }
  g.canClick = 0;
  --g.turnsLeft;
  return Tap::Mismatch;
}

void turnBack(Game& g) {
  g.select1 = g.select2 = 0;
  g.canClick = 1;
}

}  // namespace korvane::pair_tiles
