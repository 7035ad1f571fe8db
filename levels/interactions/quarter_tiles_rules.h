#pragma once
// The rules of the quarter-turn tiles: picture tiles and squares that stand at 0, 90, 180 or 270
// degrees (counterclockwise, 0 upright) and turn a quarter turn on each tap.
#include <vector>

namespace korvane::tiles {

// The starting angle for a random draw r from 0 to 3.
double startAngle(int r);
// A picture tile's next angle: a quarter turn on, anything past 270 back to 0.
double rotatorTurn(double angle);
// A level-17 square's next angle: a quarter turn on, a full turn (360) back to 0.
double squareTurn(double angle);
// Whether every square stands upright; with no squares there is no picture to read.
bool allUpright(const std::vector<double>& angles);

}  // namespace korvane::tiles
