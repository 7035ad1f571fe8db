#pragma once
// Level 30's mate in one as plain data: the move line that two taps fill in, and the answer the
// scene gives to every complete move. No engine, no pictures, no store.
#include <string>

namespace korvane::chess {

// The safe's code, which the answer to the mating move ends with.
inline constexpr const char* kCode = "7351";
inline constexpr const char* kWinningMove = "B7 - B8";

// The game-wide selectedBlock (the square tapped last and not yet taken into a move, or empty)
// and move (the move line: " - " while waiting, "B1 - " with a from-square, or the move text,
// two blanks and its answer).
struct MoveLine {
  std::string selectedBlock;
  std::string move;
};

// One frame of move entry: a waiting or answered line takes the tapped square as its from-square,
// a line with a from-square takes it as its to-square, and a complete move gets its answer.
// Gives true when a move was answered in this step.
bool enterMove(MoveLine& line);

// The answer to a complete move text such as "B1 - B2", by exact match with the move table.
std::string answerFor(const std::string& moveText);

// The move text of an answered line ("B7 - B8"), or "" when the line holds no answer.
std::string answeredMove(const MoveLine& line);
// The from-square of the line ("B1" in "B1 - " and in an answered "B1 - B2  ..."), or "".
std::string fromSquare(const MoveLine& line);

// The board in the scene: squares of 68 pixels (a fingertip each on a small phone), the top left
// corner of A8 at (16, 6). It fills the scene's height but for the move line under it.
inline constexpr double kSquareSize = 68;
inline constexpr double kBoardLeft = 16;
inline constexpr double kBoardTop = 6;

// Where a piece on a square stands (the square's top left corner): A8 at (16, 6), B8 at (84, 6),
// H1 at (492, 482). Gives false for a name that is not a square from A1 to H8.
bool squarePosition(const std::string& square, double& x, double& y);

}  // namespace korvane::chess
