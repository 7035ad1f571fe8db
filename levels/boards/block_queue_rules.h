#pragma once
// Level 82's block queue as plain values: the deal of the numbers 1 to 7 onto the seven blocks,
// and the order test of the releases (1 first, 7 last, one wrong release ends the game).
#include <array>

namespace korvane::block_queue {

inline constexpr int kBlocks = 7;
inline constexpr int kDealSwaps = 14;   // the deal always makes exactly this many swaps
inline constexpr int kSwapKinds = 13;   // each swap is one of the thirteen pairs below
inline constexpr int kShowFrames = 75;  // how long the numbers show before they hide
// The count the sign shows while the numbers show: 3, 2, 1 in equal parts of the frames left
// (a whole part or its start shows the higher number), 0 once they hide.
inline constexpr int kCountdownFrom = 3;
int countdownNumber(int framesLeft);

// Entry k (1 to 7) is the number block k shows; entry 0 is unused.
using Arrangement = std::array<int, kBlocks + 1>;

// The two blocks that swap their numbers for a draw a of 1 to 13.
struct SwapPair {
  int first, second;
};
SwapPair swapFor(int a);

// Block k shows k.
Arrangement natural();
// Starting from the natural arrangement, one swap per draw, in order. A draw outside 1 to 13
// swaps nothing.
Arrangement deal(const std::array<int, kDealSwaps>& draws);
// Whether the arrangement holds each of 1 to 7 exactly once.
bool isArrangement(const Arrangement& a);
// Whether it can be reached from the natural arrangement by an even number of exchanges.
// Only meaningful for an arrangement (isArrangement).
bool isEven(const Arrangement& a);

// The order test: the number the next release must find, and whether releases are taken.
struct Queue {
  int nextNumber = 1;   // the number the next release must find: 1 to 7, 8 once all are found
  bool taking = false;  // whether releases are taken (not while the numbers show, nor once lost)
};
enum class Release {
  Ignored,  // not taken (still showing, lost, or won)
  Right,    // the next number, more to come
  Won,      // the seventh number
  Wrong,    // not the next number: the game is lost
};
// A release on a block showing `number`.
Release release(Queue& q, int number);
// Solved: all seven found in order.
inline bool solved(const Queue& q) {
  return q.nextNumber > kBlocks;
}

}  // namespace korvane::block_queue
