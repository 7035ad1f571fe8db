#include "levels/boards/hexagons_rules.h"

#include <cmath>
#include <utility>

namespace korvane::hexagons {

const Flower kStart{{
    {"R", "R", "R", "R", "G", "G"},
    {"R", "R", "G", "B", "B", "R"},
    {"R", "G", "G", "R", "B", "B"},
    {"R", "B", "G", "R", "B", "G"},
    {"B", "R", "R", "R", "B", "G"},
    {"R", "B", "G", "R", "G", "G"},
    {"R", "B", "R", "R", "B", "G"},
}};

const std::array<Meeting, 12> kMeetings{{
    {1, 3, 2, 6},
    {1, 4, 4, 1},
    {1, 5, 3, 2},
    {2, 4, 5, 1},
    {2, 5, 4, 2},
    {3, 3, 4, 6},
    {3, 4, 6, 1},
    {4, 3, 5, 6},
    {4, 4, 7, 1},
    {4, 5, 6, 2},
    {5, 5, 7, 2},
    {6, 3, 7, 6},
}};

void turn(Edges& edges) {
  std::string kept = std::move(edges[0]);
  for (int j = 0; j + 1 < kSlots; ++j) edges[j] = std::move(edges[j + 1]);
  edges[kSlots - 1] = std::move(kept);
}

bool solved(const Flower& flower) {
  for (const Meeting& m : kMeetings)
    if (flower[m.a - 1][m.sa - 1] != flower[m.b - 1][m.sb - 1]) return false;
  return true;
}

bool insideHexagon(double dx, double dy, double radius) {
  // A point-up hexagon: its left and right edges are upright, the other four slope at 30 degrees.
  const double apothem = radius * std::sqrt(3.0) / 2;
  double ax = std::fabs(dx), ay = std::fabs(dy);
  if (ax > apothem || ay > radius) return false;
  return ax / std::sqrt(3.0) + ay <= radius;
}

void centreOf(int k, double cx, double cy, double radius, double gap, double& x, double& y) {
  // Rows of two, three and two; touching centres lie one edge-to-edge distance apart.
  const double step = std::sqrt(3.0) * radius + gap;  // between centres side by side
  const double rise = step * std::sqrt(3.0) / 2;       // between rows
  static const double col[kHexagons] = {-0.5, 0.5, -1, 0, 1, -0.5, 0.5};
  static const int row[kHexagons] = {-1, -1, 0, 0, 0, 1, 1};
  x = cx + col[k - 1] * step;
  y = cy + row[k - 1] * rise;
}

}  // namespace korvane::hexagons
