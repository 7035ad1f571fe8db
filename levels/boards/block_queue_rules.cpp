/*
 * Deals the numbers by swapping pairs of blocks, which keeps every deal a permutation, and judges
 * releases against a Queue that the caller keeps from tap to tap.
 */
#include "levels/boards/block_queue_rules.h"

#include <utility>

namespace korvane::block_queue {

namespace {
constexpr SwapPair kSwaps[kSwapKinds] = {
    {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {1, 3}, {2, 5}, {3, 6}, {4, 2}, {5, 3}, {6, 7}, {1, 7},
};
}  // namespace

SwapPair swapFor(int a) {
  return a >= 1 && a <= kSwapKinds ? kSwaps[a - 1] : SwapPair{0, 0};
}

Arrangement natural() {
  Arrangement a{};
  for (int k = 1; k <= kBlocks; ++k) a[k] = k;
  return a;
}

Arrangement deal(const std::array<int, kDealSwaps>& draws) {
  Arrangement a = natural();
  for (int d : draws) {
    SwapPair p = swapFor(d);
    if (p.first != 0) std::swap(a[p.first], a[p.second]);
  }
  return a;
}

bool isArrangement(const Arrangement& a) {
  std::array<bool, kBlocks + 1> seen{};
  for (int k = 1; k <= kBlocks; ++k) {
    // The range test comes first because a[k] then indexes seen.
    if (a[k] < 1 || a[k] > kBlocks || seen[a[k]]) return false;
    seen[a[k]] = true;
  }
  return true;
}

bool isEven(const Arrangement& a) {
  // Count the exchanges that sort it back, one cycle at a time.
  Arrangement b = a;
  int exchanges = 0;
  for (int k = 1; k <= kBlocks; ++k)
    while (b[k] != k && b[k] >= 1 && b[k] <= kBlocks) {
      // Each exchange sends one number home, which ends the loop as long as no number repeats; 2,
      // 3, 1 takes two exchanges.
      std::swap(b[k], b[b[k]]);
      ++exchanges;
    }
  return exchanges % 2 == 0;
}

Release release(Queue& q, int number) {
  if (!q.taking || solved(q)) return Release::Ignored;
  if (number != q.nextNumber) {
    // Later releases are Ignored until the queue is reset.
    q.taking = false;
    return Release::Wrong;
  }
  ++q.nextNumber;
  return solved(q) ? Release::Won : Release::Right;
}

int countdownNumber(int framesLeft) {
  if (framesLeft <= 0) return 0;
  // Rounds up: 51 frames left give (153 + 74) / 75 = 3, 50 give 2.
  return (framesLeft * kCountdownFrom + kShowFrames - 1) / kShowFrames;
}

}  // namespace korvane::block_queue
