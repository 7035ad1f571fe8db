#pragma once
// The rules of the number grids (levels 36, 51 and 52), over plain numbers: which number a tapped
// cell moves to, and whether a grid is solved.
#include <array>
#include <utility>
#include <vector>

namespace korvane::grids {

// The grid as the game keeps it: f[k] is 1 while number k is given or held by a cell (the
// game-wide f1 ... f9), F[c] is the number in cell c, 0 when empty (F1 ... F9). Entry 0 of
// both is unused.
struct Grid {
  std::array<int, 10> f{};  // f[k]: the game-wide fk
  std::array<int, 10> F{};  // F[c]: the game-wide Fc
};

// A tap on cell `cell` (1 to 9) that holds `value`, with numbers 1 to `top` in play: the number
// it held is freed, and the cell moves to the next free number above it, or to empty (0) when
// none above is free. Returns the cell's new number and keeps `grid` in step.
int step(Grid& grid, int cell, int value, int top);

// A Fubuki solution: each open cell with the number it must hold.
using Solution = std::vector<std::pair<int, int>>;  // (cell, number)

// Every open cell holds its solution number.
bool solved(const Grid& grid, const Solution& solution);

// The linked cells of level 52, as pairs of cell numbers.
using Links = std::vector<std::pair<int, int>>;
const Links& level52Links();

enum class LinkVerdict {
  Incomplete,  // some cell of 1 ... cells is empty: the door keeps its picture
  Passes,      // full, and no linked pair holds consecutive numbers
  Fails,       // full, and some linked pair holds consecutive numbers
};
LinkVerdict linkTest(const Grid& grid, const Links& links, int cells);

}  // namespace korvane::grids
