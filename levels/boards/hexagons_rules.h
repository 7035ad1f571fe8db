#pragma once
// Level 77's seven hexagons as plain data: the colour of each edge slot, one turn, where the
// hexagons touch, and the test for a finished flower. No engine, no pictures, no store.
#include <array>
#include <string>

namespace korvane::hexagons {

inline constexpr int kHexagons = 7;
inline constexpr int kSlots = 6;

// The colours a hexagon shows in slots 1 to 6 (entry 0 is slot 1): "R", "G" or "B". Slots run
// clockwise on the screen from the upper left edge: upper left, upper right, right, lower right,
// lower left, left.
using Edges = std::array<std::string, kSlots>;
// The game-wide h<k>c<j>: entry k-1 is hexagon k.
using Flower = std::array<Edges, kHexagons>;

// The colours of every hexagon's picture at angle 0.
extern const Flower kStart;

// One turn: the picture turns 60 degrees counterclockwise, so slot j takes the colour of slot
// j + 1 and slot 6 that of slot 1.
void turn(Edges& edges);

// Where two hexagons touch: hexagon a's slot sa meets hexagon b's slot sb (numbers from 1).
struct Meeting {
  int a, sa, b, sb;
};
extern const std::array<Meeting, 12> kMeetings;

// All twelve meeting edges have the same colour on both sides.
bool solved(const Flower& flower);

// Whether a point (dx, dy) from a point-up hexagon's centre lies inside it; radius is from the
// centre to a corner.
bool insideHexagon(double dx, double dy, double radius);

// The layout of the flower: the centre of hexagon k (1 to 7) for hexagons of a given corner
// radius placed with a gap between touching edges; (cx, cy) is the middle hexagon's centre.
void centreOf(int k, double cx, double cy, double radius, double gap, double& x, double& y);

}  // namespace korvane::hexagons
