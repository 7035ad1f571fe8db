#pragma once
// The turning disc: 2 degrees clockwise each time it is drawn while switched on.

namespace korvane::disc {

inline constexpr double kStep = 2;
// The angle after one step: 2 degrees less, kept within 0 (included) to 360 (excluded).
double step(double angle);

}  // namespace korvane::disc
