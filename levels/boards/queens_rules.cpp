#include "levels/boards/queens_rules.h"

namespace korvane::queens {

namespace {

int fileOf(std::string_view s) { return s[0] - 'A' + 1; }
int rankOf(std::string_view s) { return s[1] - '0'; }
std::string squareName(int file, int rank) {
  return std::string(1, static_cast<char>('A' + file - 1)) + static_cast<char>('0' + rank);
}

// Queens on the squares (file, rank) from (file, rank) on, one step (df, dr) at a time.
int queensOnLine(const Board& board, int file, int rank, int df, int dr) {
  int n = 0;
  for (; file >= 1 && file <= 8 && rank >= 1 && rank <= 8; file += df, rank += dr)
    if (holds(board, squareName(file, rank))) ++n;
  return n;
}

}  // namespace

bool validSquare(std::string_view s) {
  return s.size() == 2 && s[0] >= 'A' && s[0] <= 'H' && s[1] >= '1' && s[1] <= '8';
}

bool darkSquare(std::string_view s) { return validSquare(s) && (fileOf(s) + rankOf(s)) % 2 == 0; }

bool holds(const Board& board, std::string_view square) {
  for (const std::string& q : board.q)
    if (q == square) return true;
  return false;
}

TapResult tap(Board& board, const std::string& square) {
  TapResult r;
  for (int k = 0; k < kSlots; ++k)
    if (board.q[k] == square) {
      board.q[k] = std::string(kFree);
      r.removed = true;
      r.slot = k + 1;
      return r;
    }
  int slot = 0;
  for (int k = 0; k < kSlots && slot == 0; ++k)
    if (board.q[k] == kFree) slot = k + 1;
  if (slot == 0) slot = board.queen % kSlots + 1;
  board.queen = slot;
  if (board.q[slot - 1] != kFree) r.left = board.q[slot - 1];
  board.q[slot - 1] = square;
  r.slot = slot;
  return r;
}

bool solved(const Board& board) {
  // Eight queens on the board.
  for (const std::string& q : board.q)
    if (q == kFree) return false;
  // No two on one file or one rank.
  for (int a = 0; a < kSlots; ++a)
    for (int b = a + 1; b < kSlots; ++b)
      if (board.q[a][0] == board.q[b][0] || board.q[a][1] == board.q[b][1]) return false;
  // At most one on each rising diagonal (A7-B8 ... G1-H2) and each falling one (A2-B1 ... G8-H7).
  for (int rank = 7; rank >= 2; --rank)
    if (queensOnLine(board, 1, rank, 1, 1) > 1) return false;
  for (int file = 1; file <= 7; ++file)
    if (queensOnLine(board, file, 1, 1, 1) > 1) return false;
  for (int rank = 2; rank <= 8; ++rank)
    if (queensOnLine(board, 1, rank, 1, -1) > 1) return false;
  for (int file = 2; file <= 7; ++file)
    if (queensOnLine(board, file, 8, 1, -1) > 1) return false;
  return true;
}

}  // namespace korvane::queens
