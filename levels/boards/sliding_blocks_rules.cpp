/*
 * Holds the board as a vector indexed by place, so a slide swaps a block's number with the 0 of
 * the empty place and the order test compares indexes with values. The blocks write themselves in
 * between makePlaces and the first slide.
 */
#include "levels/boards/sliding_blocks_rules.h"

namespace korvane::blocks {

const std::array<int, kPlaces + 1> kStart{0, 1, 2, 14, 15, 5, 6, 7, 8, 13, 10, 12, 11, 9, 3, 4, 0};

void ensurePlaces(Places& places) {
  if (places.size() < kPlaces + 1) places.resize(kPlaces + 1, 0);
}

void makePlaces(Places& places) {
  ensurePlaces(places);
  places[kPlaces] = 0;
}

namespace {
bool emptyAt(const Places& places, int q) { return q >= 1 && q <= kPlaces && q < int(places.size()) && places[q] == 0; }
}  // namespace

Slide slide(Places& places, int p) {
  Slide s;
  if (p < 1 || p > kPlaces || p >= int(places.size())) return s;
  // Rows are four wide: place 5 gives 5 % 4 == 1, so it never slides left to place 4, which ends
  // the row above.
  bool rightColumn = p % 4 == 0, leftColumn = p % 4 == 1;
  if (!rightColumn && emptyAt(places, p + 1))
    s = {1, 0, p + 1};
  else if (!leftColumn && emptyAt(places, p - 1))
    s = {-1, 0, p - 1};
  else if (p > 4 && emptyAt(places, p - 4))
    s = {0, -1, p - 4};
  else if (p < 13 && emptyAt(places, p + 4))
    s = {0, 1, p + 4};
  else
    return s;
  places[s.to] = places[p];
  places[p] = 0;
  return s;
}

bool inOrder(const Places& places) {
  if (places.size() < kPlaces) return false;
  for (int k = 1; k <= kBlocks; ++k)
    if (places[k] != k) return false;
  return true;
}

}  // namespace korvane::blocks
