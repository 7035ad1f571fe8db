/*
 * Builds a move line from tapped squares and answers it from a table. The line's length is its
 * state: under 4 characters it waits, 5 hold a from-square, 7 a complete move, and more than 10 an
 * answered one. enterMove takes the line through these stages, and answeredMove and fromSquare
 * read them back.
 */
#include "levels/boards/chess_rules.h"

#include <array>
#include <string_view>

namespace korvane::chess {

namespace {

struct Row {
  const char* answer;
  std::array<const char*, 26> moves;  // unused places stay nullptr
};

const char* const kNotCheck = "not mate - not even check";
const char* const kInvalid = "not a valid chess move";

// White's moves in the position; every other complete move text is no valid chess move. The
// queen's step to G8 gives no check either.
const Row kTable[] = {
    {kNotCheck, {"B1 - B2", "B1 - B3", "B1 - B4", "B1 - B5", "C1 - B2", "C1 - C2", "C1 - D2", "C1 - D1", "E4 - E5",
                 "G4 - G5", "G4 - H5", "H7 - H8", "H7 - H5", "H7 - G7", "H7 - F7", "H7 - E7", "H7 - D7", "H7 - C7",
                 "F5 - G5", "F5 - H5", "F5 - E5", "F5 - D5", "F5 - C5", "F5 - B5", "F5 - F7", "F5 - F8"}},
    {kNotCheck, {"H7 - G8"}},
    {"not mate - king can escape to A7", {"B1 - B6", "H7 - H6", "H7 - G6"}},
    {"not mate - king can escape to B6", {"B1 - A1"}},
    {"not mate - king will eat your A5 rook", {"F5 - A5"}},
    {"not mate - king can escape to A5 or A7", {"F5 - F6"}},
};

}  // namespace

std::string answerFor(const std::string& moveText) {
  if (moveText == kWinningMove)
    return std::string("well done! pawn promotes to a Knight#and check-mate the king. Code: ") + kCode;
  // Shorter rows end in nullptr places, which must be skipped before the comparison.
  for (const Row& row : kTable)
    for (const char* m : row.moves)
      if (m && moveText == m) return row.answer;
  return kInvalid;
}

bool enterMove(MoveLine& line) {
  // With nothing tapped, a waiting line becomes " - ", 3 characters, and so goes on waiting. An
  // answered line stays until the next tap.
  if (line.move.size() < 4 || (line.move.size() > 10 && line.selectedBlock.size() > 1)) {
    line.move = line.selectedBlock + " - ";
    // Emptied so that the same tap is not also taken as the to-square below.
    line.selectedBlock.clear();
  }
  if (line.move.size() == 5 && line.selectedBlock.size() > 1) {
    line.move += line.selectedBlock;
    line.selectedBlock.clear();
  }
  if (line.move.size() == 7) {
    // The answer takes the line past 10 characters, so the next call does not answer it again.
    line.move += "  " + answerFor(line.move);
    return true;
  }
  return false;
}

std::string answeredMove(const MoveLine& line) {
  return line.move.size() > 10 ? line.move.substr(0, 7) : std::string();
}

std::string fromSquare(const MoveLine& line) {
  return line.move.size() >= 5 && line.move.compare(2, 3, " - ") == 0 ? line.move.substr(0, 2) : std::string();
}

bool squarePosition(const std::string& square, double& x, double& y) {
  if (square.size() != 2 || square[0] < 'A' || square[0] > 'H' || square[1] < '1' || square[1] > '8') return false;
  int file = square[0] - 'A' + 1, rank = square[1] - '0';
  x = kBoardLeft + kSquareSize * (file - 1);
  // Ranks count upwards while y grows downwards: rank 8 gives 6, rank 1 gives 6 + 68 * 7 = 482.
  y = kBoardTop + kSquareSize * (8 - rank);
  return true;
}

}  // namespace korvane::chess
