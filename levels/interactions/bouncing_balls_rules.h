#pragma once
// The rules of the bouncing balls: each swings straight up and down between the top of the
// scene, near y = 10, and its own turning depth, 5 pixels a frame, without end.
#include <optional>

namespace korvane::balls {

inline constexpr double kSpeed = 5;
inline constexpr double kTop = 10;  // a ball above this heads down again
inline constexpr double kUp = 90;   // directions, degrees counterclockwise
inline constexpr double kDown = 270;

struct Ball {
  double firstTarget;  // the height it heads for when made
  double depth;        // deeper than this it heads up
};
inline constexpr Ball kRed{100, 120}, kGreen{220, 220}, kYellow{220, 330}, kBlue{220, 40};

// The direction a ball made at height y starts in: towards its first target; a ball made at
// that very height heads down.
double startDirection(const Ball& ball, double y);
// The turn a ball at height y makes before the frame's movement, if any.
std::optional<double> turn(const Ball& ball, double y);

}  // namespace korvane::balls
