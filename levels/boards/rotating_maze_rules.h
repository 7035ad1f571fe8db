#pragma once
// Level 88's rotating maze as plain values: the 20 x 20 grid with its walls, ball and exit, the
// quarter turns of the whole maze, and the ball's fall, one cell at a time.
#include <array>
#include <optional>
#include <vector>

namespace korvane::maze {

inline constexpr int kSize = 20;
inline constexpr int kFirstFallFrames = 2;  // from a turn to the first cell of the fall
inline constexpr int kFallFrames = 5;       // from one cell of the fall to the next

enum Cell : int { kEmpty = 0, kWall = 1, kBall = 2, kExit = 3 };

// Cells by column c and row r, both 1 to 20 (column 1 on the left, row 1 on top).
struct Grid {
  std::array<int, (kSize + 1) * (kSize + 1)> cells{};
  int& at(int c, int r) { return cells[static_cast<std::size_t>(c * (kSize + 1) + r)]; }
  int at(int c, int r) const { return cells[static_cast<std::size_t>(c * (kSize + 1) + r)]; }
  bool operator==(const Grid&) const = default;
};

struct Pos {
  int c = 0, r = 0;
  bool operator==(const Pos&) const = default;
};

// The maze as the level starts: the outer wall with the exit at (10, 20), the ball at (2, 19)
// and 72 walls inside.
Grid startingMaze();

enum class Turn { Clockwise, Anticlockwise };
// The whole maze a quarter turn: clockwise, (c, r) takes what (r, 21 - c) held; anticlockwise,
// (c, r) takes what (21 - r, c) held.
Grid turned(const Grid& g, Turn t);

// The ball's cell, or nothing when the grid holds no ball.
std::optional<Pos> ball(const Grid& g);

enum class Fall { Rest, Moved, Won };
struct FallStep {
  Fall result = Fall::Rest;
  Pos from, to;  // the two cells that changed (Moved and Won)
};
// One cell of the fall: the first ball found, column by column and top to bottom (rows 1 to
// 19), with an empty cell or the exit below it moves down one cell. Won when it entered the exit.
FallStep fallStep(Grid& g);

struct Settled {
  int cells = 0;     // how far the ball fell
  bool won = false;  // it fell into the exit
};
// Falls until the ball rests or wins.
Settled settle(Grid& g);

}  // namespace korvane::maze
