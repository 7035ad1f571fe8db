/*
 * Moves cells through the free numbers and judges the result. step keeps two views together: f
 * says which numbers are taken, F which number each cell holds. The tests read only F.
 */
#include "levels/numbers/number_grids_rules.h"

#include <cstdlib>

namespace korvane::grids {

namespace {
bool inPlay(int k, int top) {
  return k >= 1 && k <= top && k < 10;
}
}  // namespace

int step(Grid& grid, int cell, int value, int top) {
  if (top > 9) top = 9;
  // Frees the old number but searches from above it: a cell holding 3 with 4 and 5 taken moves to
  // 6, and one holding top becomes empty.
  if (inPlay(value, top)) grid.f[static_cast<std::size_t>(value)] = 0;
  int v = value < 0 ? 0 : value;
  for (;;) {
    ++v;
    if (v > top) {
      v = 0;
      break;
    }
    if (grid.f[static_cast<std::size_t>(v)] == 0) {
      grid.f[static_cast<std::size_t>(v)] = 1;
      break;
    }
  }
  if (cell >= 1 && cell <= 9) grid.F[static_cast<std::size_t>(cell)] = v;
  return v;
}

bool solved(const Grid& grid, const Solution& solution) {
  for (const auto& [cell, number] : solution)
    if (cell < 1 || cell > 9 || grid.F[static_cast<std::size_t>(cell)] != number) return false;
  return true;
}

const Links& level52Links() {
  static const Links links = {{7, 4}, {7, 1}, {7, 3}, {4, 1}, {1, 3}, {4, 6}, {4, 8}, {1, 8}, {1, 5},
                              {3, 8}, {3, 5}, {1, 6}, {6, 8}, {6, 2}, {8, 2}, {8, 5}, {2, 5}};
  return links;
}

LinkVerdict linkTest(const Grid& grid, const Links& links, int cells) {
  // Empty cells are ruled out first, since a 0 linked to a 1 would otherwise count as consecutive.
  for (int c = 1; c <= cells && c <= 9; ++c)
    if (grid.F[static_cast<std::size_t>(c)] == 0) return LinkVerdict::Incomplete;
  for (const auto& [a, b] : links)
    if (std::abs(grid.F[static_cast<std::size_t>(a)] - grid.F[static_cast<std::size_t>(b)]) <= 1)
      return LinkVerdict::Fails;
  return LinkVerdict::Passes;
}

}  // namespace korvane::grids
