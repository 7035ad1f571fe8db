#pragma once
// Level 90's pair tiles as plain values: the deal of fifteen motifs onto thirty tiles, and the
// scoring of each try (two tiles turned up: a pair stays, a mismatch costs one of 17 turns).
#include <array>

namespace korvane::pair_tiles {

inline constexpr int kTiles = 30;
inline constexpr int kMotifs = 15;
inline constexpr int kTurns = 17;           // mismatches allowed in one game
inline constexpr int kMismatchFrames = 50;  // how long a mismatch stays face up

// Entry k (1 to 30) is the motif number (1 to 15) of tile k; entry 0 is unused.
using Deal = std::array<int, kTiles + 1>;

// Motif k on tiles k and k + 15, before any swap.
Deal ordered();
// For k from 1 to 30, tile k swaps its motif with tile draws[k - 1] (1 to 30; k itself is
// allowed). A draw outside 1 to 30 swaps nothing.
Deal deal(const std::array<int, kTiles>& draws);
// Whether every motif 1 to 15 lies on exactly two tiles.
bool isDeal(const Deal& d);

// The game as the tiles play it.
struct Game {
  int select1 = 0, select2 = 0;  // motifs of the first and second tile of the try, 0 = none yet
  int correct = 0;               // pairs found
  int canClick = 1;              // 0 while a mismatch is showing
  int turnsLeft = kTurns;        // mismatches still allowed
};

enum class Tap {
  Ignored,   // not taken: a mismatch is showing, no turns are left, or the tile is face up
  First,     // the first tile of a try
  Pair,      // the second tile matches: both stay face up, no turn is used
  Mismatch,  // the second tile differs: both turn back after kMismatchFrames, one turn used
};
// A tap on a tile showing `motif`; faceDown tells whether the tile is still face down.
// A tap that is taken turns the tile face up.
Tap tap(Game& g, int motif, bool faceDown);
// The mismatch has been shown: the try is over and taps are taken again.
void turnBack(Game& g);

inline bool solved(const Game& g) {
  return g.correct >= kMotifs;
}
inline bool lost(const Game& g) {
  return g.turnsLeft <= 0 && !solved(g);
}

}  // namespace korvane::pair_tiles
