/*
 * Builds the maze grid, turns it by quarter turns and lets the ball fall. Gravity always points to
 * higher rows, so a turn moves the cells and not the direction of the fall. fallStep moves the
 * ball one cell per call, and settle repeats it until the ball rests or reaches the exit.
 */
#include "levels/boards/rotating_maze_rules.h"

#include <initializer_list>
#include <utility>

namespace korvane::maze {

namespace {
// The walls inside the outer wall, by column: runs of rows (first, last).
struct Run {
  int column, first, last;
};
constexpr Run kInnerWalls[] = {
    {3, 3, 12},   {3, 14, 18},  {4, 16, 16},  {5, 2, 2},   {5, 6, 10},   {5, 18, 18},  {6, 10, 10},  {6, 18, 19},
    {7, 3, 3},    {8, 5, 5},    {8, 12, 12},  {9, 15, 17}, {10, 3, 3},   {10, 10, 10}, {10, 16, 16}, {11, 3, 3},
    {11, 5, 5},   {11, 7, 7},   {11, 13, 13}, {12, 5, 5},  {12, 7, 8},   {12, 18, 18}, {13, 3, 3},   {13, 8, 9},
    {13, 13, 13}, {14, 4, 4},   {14, 12, 17}, {15, 4, 6},  {15, 16, 16}, {16, 2, 2},   {16, 4, 4},   {16, 7, 7},
    {16, 14, 14}, {16, 16, 16}, {16, 19, 19}, {17, 9, 9},  {17, 16, 16}, {18, 12, 16}, {19, 6, 6},
};
}  // namespace

Grid startingMaze() {
  Grid g;
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r <= kSize; ++r) g.at(c, r) = (c == 1 || c == kSize || r == 1 || r == kSize) ? kWall : kEmpty;
  for (const Run& w : kInnerWalls)
    for (int r = w.first; r <= w.last; ++r) g.at(w.column, r) = kWall;
  // Comes after the outer wall is filled, because the exit replaces one of its cells.
  g.at(10, 20) = kExit;
  g.at(2, 19) = kBall;
  return g;
}

// Each target cell fetches its source, so the result needs a separate grid. Clockwise, the ball at
// column 2, row 19 lands at column 2, row 2.
Grid turned(const Grid& g, Turn t) {
  Grid out;
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r <= kSize; ++r)
      out.at(c, r) = t == Turn::Clockwise ? g.at(r, kSize + 1 - c) : g.at(kSize + 1 - r, c);
  return out;
}

std::optional<Pos> ball(const Grid& g) {
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r <= kSize; ++r)
      if (g.at(c, r) == kBall) return Pos{c, r};
  return std::nullopt;
}

FallStep fallStep(Grid& g) {
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r < kSize; ++r) {
      if (g.at(c, r) != kBall) continue;
      int below = g.at(c, r + 1);
      if (below != kEmpty && below != kExit) continue;
      g.at(c, r) = kEmpty;
      g.at(c, r + 1) = kBall;
      // Returning here keeps it to one cell; the scan would otherwise meet the ball again a row
      // lower.
      return FallStep{below == kExit ? Fall::Won : Fall::Moved, Pos{c, r}, Pos{c, r + 1}};
    }
  return FallStep{};
}

Settled settle(Grid& g) {
  Settled s;
  for (;;) {
    FallStep f = fallStep(g);
    if (f.result == Fall::Rest) return s;
    ++s.cells;
    if (f.result == Fall::Won) {
      s.won = true;
      return s;
    }
  }
}

}  // namespace korvane::maze
