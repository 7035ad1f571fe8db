#pragma once
// Level 56's eight queens as plain data: the eight queen slots, what a tap on a square does to
// them, and the test for a finished board. No engine, no pictures, no store.
#include <array>
#include <string>
#include <string_view>

namespace korvane::queens {

inline constexpr int kSlots = 8;
inline constexpr const char* kFree = "0";

// The game-wide q1 ... q8 (q[0] is q1): the square of each slot's queen, or "0" when the slot is
// free; and queen, the slot the latest placement used (0 before the first one).
struct Board {
  std::array<std::string, kSlots> q{kFree, kFree, kFree, kFree, kFree, kFree, kFree, kFree};
  int queen = 0;
};

// A square name: a file letter "A" to "H", then a rank digit "1" to "8".
bool validSquare(std::string_view square);
// Dark squares have file number + rank even (A1 is dark, A8 light).
bool darkSquare(std::string_view square);
// Whether one of the slots holds exactly this square.
bool holds(const Board& board, std::string_view square);

// What a tap on a square did.
struct TapResult {
  bool removed = false;  // a queen was taken off the square (no test follows)
  int slot = 0;          // the slot freed or filled, 1 to 8
  std::string left;      // on a placement into a taken slot: the square its old queen left
};

// A tap on `square`: removes the queen standing there (the first slot holding it), or places a
// queen there in the lowest free slot, or, with all eight taken, in the slot after the one used
// last (after 8 comes 1 again).
TapResult tap(Board& board, const std::string& square);

// The solution test: eight queens, no two on one file, one rank or one diagonal.
bool solved(const Board& board);

}  // namespace korvane::queens
