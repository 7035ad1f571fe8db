#pragma once
// Level 50's walk: fifteen islands joined by twenty bridges. The walker starts on island 1 and
// may cross a bridge only to an island not yet reached; the walk is complete when it has reached
// all fifteen. Plain values only, so they can be tested alone.
#include <array>

namespace korvane::islands {

inline constexpr int kIslands = 15;
inline constexpr int kBridges = 20;

struct Centre {
  double x, y;
};
// The centre of island 1 to 15 (entry 0 is not used).
extern const std::array<Centre, kIslands + 1> kCentres;

struct Bridge {
  int a, b;
};
// The twenty bridges in the order they are drawn.
extern const std::array<Bridge, kBridges> kBridgeList;

// Whether a bridge joins islands a and b (either way round).
bool joined(int a, int b);

// The walk so far: which islands have been reached and where the walker stands.
struct Walk {
  std::array<bool, kIslands + 1> visited{};
  int currentIsland = 1;

  static Walk start();  // on island 1, which counts as reached
  bool complete() const;
};

// A tap on island t: the walker crosses to it when it is not yet reached and a bridge joins it
// to the current island. Returns whether the walker moved.
bool step(Walk& w, int t);

}  // namespace korvane::islands
