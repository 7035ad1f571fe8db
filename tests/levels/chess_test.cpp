// Level 30's mate in one: the move line and the move table as plain rules, then the board in the
// real scene (labels, taps on pieces, the promotion).
#include "levels/boards/chess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "flow/answer_rules.h"
#include "levels/boards/chess_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// The move line after a run of taps, each followed by one frame of move entry.
std::string lineAfter(const std::vector<std::string>& taps) {
  chess::MoveLine line;
  chess::enterMove(line);
  for (const std::string& t : taps) {
    line.selectedBlock = t;
    chess::enterMove(line);
  }
  return line.move;
}

const std::string kWin = "well done! pawn promotes to a Knight#and check-mate the king. Code: 7351";

TEST(ChessRules, TheMoveLineWaitsChoosesAndAnswers) {
  struct Case {
    std::vector<std::string> taps;
    std::string line;
  } cases[] = {
      {{}, " - "},
      {{"B1"}, "B1 - "},
      {{"B1", "B2"}, "B1 - B2  not mate - not even check"},
      {{"B1", "B1"}, "B1 - B1  not a valid chess move"},
      {{"A1", "B2"}, "A1 - B2  not a valid chess move"},
      {{"A6", "A7"}, "A6 - A7  not a valid chess move"},
      {{"B1", "B6"}, "B1 - B6  not mate - king can escape to A7"},
      {{"B1", "A1"}, "B1 - A1  not mate - king can escape to B6"},
      {{"F5", "A5"}, "F5 - A5  not mate - king will eat your A5 rook"},
      {{"F5", "F6"}, "F5 - F6  not mate - king can escape to A5 or A7"},
      {{"H7", "G8"}, "H7 - G8  not mate - not even check"},
      {{"B7", "B8"}, "B7 - B8  " + kWin},
      {{"B1", "B2", "C1"}, "C1 - "},
      {{"B7", "B8", "C1", "D2"}, "C1 - D2  not mate - not even check"},
  };
  for (const Case& c : cases) EXPECT_EQ(lineAfter(c.taps), c.line) << c.line;
  // Frames without a tap change nothing.
  chess::MoveLine line{"", "B1 - "};
  EXPECT_FALSE(chess::enterMove(line));
  EXPECT_EQ(line.move, "B1 - ");
}

TEST(ChessRules, EveryMoveOfWhiteHasItsAnswerAndAllElseIsNoMove) {
  int notCheck = 0, escape = 0, invalid = 0;
  for (char f1 = 'A'; f1 <= 'H'; ++f1)
    for (char r1 = '1'; r1 <= '8'; ++r1)
      for (char f2 = 'A'; f2 <= 'H'; ++f2)
        for (char r2 = '1'; r2 <= '8'; ++r2) {
          std::string a = chess::answerFor(std::string{f1, r1} + " - " + f2 + r2);
          notCheck += a == "not mate - not even check";
          escape += a.rfind("not mate - king", 0) == 0;
          invalid += a == "not a valid chess move";
        }
  EXPECT_EQ(notCheck, 26 + 1);  // the table's 26 and the queen's step to G8
  EXPECT_EQ(escape, 6);
  EXPECT_EQ(invalid, 64 * 64 - 27 - 6 - 1);
  EXPECT_EQ(chess::answerFor("b7 - b8"), "not a valid chess move");  // exact texts only
}

TEST(ChessRules, TheMatingAnswerEndsWithTheCodeTheKeypadTakes) {
  AnswerTable table = loadAnswerTable(std::string(KORVANE_CONTENT_DIR) + "/answers.txt");
  EXPECT_EQ(answerVerdict(table, 30, std::string("    ") + chess::kCode, {}), "green");
  EXPECT_EQ(kWin.substr(kWin.size() - 4), chess::kCode);
}

// --- the real scene --------------------------------------------------------------------------

class Chess30 : public ::testing::Test {
 protected:
  void SetUp() override {
    g.writeSave("[GameData]\nCurrentLevel=30\nLevelOpen30=1\nNewGame=1\n");
    g.restart();
    g.play("tap objContinue\nframes 1\n");
    ASSERT_EQ(g.world().sceneName(), "rm30");
  }
  void move(const std::string& from, const std::string& to) {
    g.play("tap objBlack eblock=" + from + "\ntap objBlack eblock=" + to + "\n");
  }
  std::string line() { return g.world().values<ChessValues>().line.move; }
  // Each piece as "square:picture".
  std::vector<std::string> pieces() {
    std::vector<std::string> out;
    for (int k = 0; Actor* a = g.world().find("objPiece", k); ++k) {
      std::string square = "?";
      for (const std::string& s : squares()) {
        double px, py;
        if (chess::squarePosition(s, px, py) && a->x == px && a->y == py) square = s;
      }
      out.push_back(square + ":" + a->pictureName());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::vector<std::string> squares() {
    std::vector<std::string> out;
    for (char f = 'A'; f <= 'H'; ++f)
      for (char r = '1'; r <= '8'; ++r) out.push_back(std::string{f, r});
    return out;
  }
  bool drewText(const std::string& text) {
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text && c.text == text) return true;
    return false;
  }
  testing::TestGame g;
};

TEST_F(Chess30, TheBoardIsLabelledAndTheLineStartsWaiting) {
  EXPECT_TRUE(drewText("Move:  - "));
  for (const char* label : {"A", "B", "C", "D", "E", "F", "G", "H", "1", "2", "3", "4", "5", "6", "7", "8"})
    EXPECT_TRUE(drewText(label)) << label;
  EXPECT_EQ(pieces().size(), 10u);
}

TEST_F(Chess30, ATapOnAPieceOrOnTheLineBetweenSquaresNamesOneSquare) {
  g.play("tap objPiece 0\n");  // the pawn on B7: the tap reaches the picture and the square under it
  EXPECT_EQ(line(), "B7 - ");
  g.play("tap 84 450\n");  // on the border of files A and B: B only
  EXPECT_EQ(line(), "B7 - B2  not a valid chess move");
}

// Each square of the scene lies where the rules place its pieces, a fingertip wide, edge to edge
// with its neighbours, and clear of the frame's corner (the safe and its buttons).
TEST_F(Chess30, TheSquaresFormOneBoardOfFingertipSquaresAwayFromTheSafe) {
  int seen = 0;
  for (int k = 0; Actor* a = g.world().find("objBlack", k); ++k, ++seen) {
    std::string s = a->setupText("eblock");
    double px, py;
    ASSERT_TRUE(chess::squarePosition(s, px, py)) << s;
    EXPECT_EQ(a->x, px) << s;
    EXPECT_EQ(a->y, py) << s;
    ASSERT_TRUE(a->picture()) << s;
    EXPECT_EQ(a->picture()->width, chess::kSquareSize) << s;
    EXPECT_EQ(a->picture()->height, chess::kSquareSize) << s;
    EXPECT_LE(a->x + chess::kSquareSize, 605) << s;
    EXPECT_LE(a->y + chess::kSquareSize, 600) << s;
  }
  EXPECT_EQ(seen, 64);
  EXPECT_GE(chess::kSquareSize, kSmallestTapTarget);
  double a8x, a8y, b7x, b7y;
  ASSERT_TRUE(chess::squarePosition("A8", a8x, a8y) && chess::squarePosition("B7", b7x, b7y));
  EXPECT_EQ(b7x - a8x, chess::kSquareSize);
  EXPECT_EQ(b7y - a8y, chess::kSquareSize);
  // Taps by position reach the square drawn there: the corners and one in the middle.
  g.play("tap 50 40\n");
  EXPECT_EQ(line(), "A8 - ");
  g.play("tap 526 516\n");
  EXPECT_EQ(line(), "A8 - H1  not a valid chess move");
  g.play("tap 254 312\n");
  EXPECT_EQ(line(), "D4 - ");
}

TEST_F(Chess30, TheMatingMovePromotesOnceAndLeavesTheDoorAlone) {
  std::vector<std::string> start = pieces();
  move("B1", "B2");
  move("H7", "G8");
  EXPECT_EQ(pieces(), start);  // answered moves move nothing
  for (int again = 0; again < 2; ++again) {
    move("B7", "B8");
    g.play("frames 1\n");
    EXPECT_EQ(line(), "B7 - B8  " + kWin);
    std::vector<std::string> now = pieces();
    EXPECT_EQ(std::count(now.begin(), now.end(), "B8:sprWhiteKnight"), 1) << again;
    EXPECT_EQ(now.size(), 10u) << again;
    for (const std::string& p : now) EXPECT_NE(p.substr(0, 2), "B7") << again;
  }
  EXPECT_FALSE(doorOpen(g.world()));
  EXPECT_EQ(g.saveValue("Level30"), "<missing>");
  g.play("tap objReset\nframes 1\n");  // a new start shows the position and an empty line again
  EXPECT_EQ(pieces(), start);
  EXPECT_EQ(line(), " - ");
}

}  // namespace
}  // namespace korvane
