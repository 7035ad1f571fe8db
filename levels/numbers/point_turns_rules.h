#pragma once
// The rules of level 75's point and turns: eight switches spell the point's column and row in
// base two (8, 4, 2 and 1 each), and the player has eight turns to bring it onto the target.
#include <string>

namespace korvane::point_turns {

inline constexpr int kGridSize = 16;  // columns and rows 0 to 15
inline constexpr int kTurns = 8;
inline constexpr double kColumnWidth = 26.25;
inline constexpr double kRowHeight = 21;

// The scene position of column c and row r.
inline double gridX(int column) {
  return column * kColumnWidth;
}
inline double gridY(int row) {
  return row * kRowHeight;
}

// The point and the turns left.
struct Point {
  int pointValueX = 0;  // the column, 0 to 15
  int pointValueY = 0;  // the row, 0 to 15
  int totalTurns = kTurns;
};

// The treasure mark, drawn anew at every start.
struct Target {
  int column = 0, row = 0;
};

// Solved: the point stands on the target.
inline bool solved(const Point& p, const Target& t) {
  return p.pointValueX == t.column && p.pointValueY == t.row;
}

// Whether a switch with this type and value moves the point: type "x" (the column) or "y" (the
// row), value 8, 4, 2 or 1.
bool validSwitch(const std::string& type, int value);

// A tap on a switch that is now `on`: with a turn left, the switch flips, the point's column
// (type "x") or row (type "y") gains the value when the switch turns on and loses it when it
// turns off, and a turn is used; true. With no turns left, or for a switch that is not valid,
// nothing changes; false.
bool flip(Point& p, bool& on, const std::string& type, int value);

// The fewest turns that bring a point from (0, 0) to column c and row r: one per bit set.
int turnsNeeded(int column, int row);

}  // namespace korvane::point_turns
