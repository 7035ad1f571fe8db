// Level 56's eight queens: the slot bookkeeping and the solution test as plain rules, then the
// squares and queen pictures in the real scene.
#include "levels/boards/queens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "levels/boards/queens_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using queens::Board;

Board boardOf(std::vector<std::string> squares) {
  Board b;
  for (std::size_t k = 0; k < squares.size(); ++k) b.q[k] = squares[k];
  return b;
}

std::string sq(int file, int rank) { return std::string(1, char('A' + file - 1)) + char('0' + rank); }

TEST(QueensRules, SolutionTestAcceptsExactlyTheNinetyTwoSolutions) {
  // Every board with one queen on each file: the test must agree with the attack rule.
  std::array<int, 8> rank{1, 2, 3, 4, 5, 6, 7, 8};
  int passed = 0;
  do {
    bool attack = false;
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b)
        if (std::abs(rank[a] - rank[b]) == b - a) attack = true;
    std::vector<std::string> squares;
    for (int f = 0; f < 8; ++f) squares.push_back(sq(f + 1, rank[f]));
    std::rotate(squares.begin(), squares.begin() + rank[0] - 1, squares.end());  // slot order does not matter
    bool ok = queens::solved(boardOf(squares));
    EXPECT_EQ(ok, !attack) << squares[0] << squares[1] << squares[2] << squares[3];
    passed += ok;
  } while (std::next_permutation(rank.begin(), rank.end()));
  EXPECT_EQ(passed, 92);
}

TEST(QueensRules, SolutionTestRejectsBoardsThatAreNotSolutions) {
  struct Case {
    const char* why;
    std::vector<std::string> squares;
  } cases[] = {
      {"seven queens", {"A1", "B5", "C8", "D6", "E3", "F7", "G2"}},
      {"two on rank 1", {"A1", "B1", "C8", "D6", "E3", "F7", "G2", "H4"}},
      {"two on file A", {"A1", "A5", "C8", "D6", "E3", "F7", "G2", "H4"}},
      {"the same square twice", {"A1", "A1", "C8", "D6", "E3", "F7", "G2", "H4"}},
      {"A1 and H8 on one diagonal", {"A1", "B3", "C5", "D7", "E2", "F4", "G6", "H8"}},
      {"G8 and H7 on the shortest falling line", {"A1", "B3", "C5", "D2", "E4", "F6", "G8", "H7"}},
  };
  for (const Case& c : cases) EXPECT_FALSE(queens::solved(boardOf(c.squares))) << c.why;
  EXPECT_TRUE(queens::solved(boardOf({"H4", "G2", "F7", "E3", "D6", "C8", "B5", "A1"})));
}

TEST(QueensRules, TapsFillTheLowestFreeSlotThenReuseTheSlotAfterTheLastOne) {
  Board b;
  const char* first[8] = {"A1", "B5", "C8", "D6", "E3", "F7", "G2", "H4"};
  for (int k = 0; k < 8; ++k) {
    queens::TapResult t = queens::tap(b, first[k]);
    EXPECT_FALSE(t.removed);
    EXPECT_EQ(t.slot, k + 1);
    EXPECT_EQ(t.left, "");
  }
  // A full board: each new square moves the queen of the next slot, round to slot 1 again.
  const char* more[10] = {"A2", "A3", "A4", "A5", "A6", "A7", "A8", "B1", "B2", "B3"};
  for (int k = 0; k < 10; ++k) {
    std::string before = b.q[k % 8];
    queens::TapResult t = queens::tap(b, more[k]);
    EXPECT_EQ(t.slot, k % 8 + 1) << more[k];
    EXPECT_EQ(t.left, before) << more[k];
    EXPECT_EQ(b.q[k % 8], more[k]);
    EXPECT_EQ(b.queen, k % 8 + 1);
  }
  // Taking away the queen of slot 3, then two placements: slot 3, then slot 4.
  queens::TapResult off = queens::tap(b, b.q[2]);
  EXPECT_TRUE(off.removed);
  EXPECT_EQ(off.slot, 3);
  EXPECT_EQ(b.q[2], "0");
  EXPECT_EQ(queens::tap(b, "H8").slot, 3);
  EXPECT_EQ(queens::tap(b, "H7").slot, 4);
}

TEST(QueensRules, SquareNamesAndColours) {
  EXPECT_TRUE(queens::darkSquare("A1"));
  EXPECT_FALSE(queens::darkSquare("A8"));
  EXPECT_TRUE(queens::darkSquare("H8"));
  EXPECT_FALSE(queens::darkSquare("B1"));
  for (const char* bad : {"", "A", "A0", "A9", "I1", "a1", "A10"}) EXPECT_FALSE(queens::validSquare(bad)) << bad;
}

// --- the real scene --------------------------------------------------------------------------

class Queens56 : public ::testing::Test {
 protected:
  void SetUp() override {
    g.writeSave("[GameData]\nCurrentLevel=56\nLevelOpen56=1\nNewGame=1\n");
    g.restart();
    g.play("tap objContinue\n");
    ASSERT_EQ(g.world().sceneName(), "rm56");
  }
  std::string square(const std::string& s) {
    return std::string(queens::darkSquare(s) ? "objBlack56" : "objWhite56") + " qblock=" + s;
  }
  void tap(const std::string& s) { g.play("tap " + square(s) + "\n"); }
  int queensOn() { return g.world().count("objQueenOnBlack") + g.world().count("objQueenOnWhite"); }
  testing::TestGame g;
};

TEST_F(Queens56, TheEighthQueenOfASolutionOpensTheDoorAndARemovalLeavesItOpen) {
  const char* order[8] = {"H4", "C8", "A1", "F7", "D6", "G2", "B5", "E3"};
  for (int k = 0; k < 8; ++k) {
    tap(order[k]);
    EXPECT_EQ(doorOpen(g.world()), k == 7) << order[k];
  }
  EXPECT_EQ(g.saveValue("Level56"), "1");
  EXPECT_EQ(g.saveValue("NewGame"), "0");
  tap("E3");  // the tap lands on the queen's picture and on the square under it
  EXPECT_EQ(queensOn(), 7);
  EXPECT_TRUE(doorOpen(g.world()));
  tap("E4");  // a placement that is no solution closes it; the record keeps the solve
  EXPECT_FALSE(doorOpen(g.world()));
  EXPECT_EQ(g.saveValue("Level56"), "1");
}

TEST_F(Queens56, QueenPicturesFollowTheSquareColourAndTheSlots) {
  tap("A1");
  tap("A8");
  Actor* dark = g.world().find("objQueenOnBlack");
  Actor* light = g.world().find("objQueenOnWhite");
  ASSERT_NE(dark, nullptr);
  ASSERT_NE(light, nullptr);
  Actor* a1 = nullptr;
  for (int k = 0; Actor* s = g.world().find("objBlack56", k); ++k)
    if (s->setupText("qblock") == "A1") a1 = s;
  ASSERT_NE(a1, nullptr);
  EXPECT_DOUBLE_EQ(dark->x, a1->x + a1->picture()->width / 6);
  EXPECT_DOUBLE_EQ(dark->y, a1->y + a1->picture()->height / 6);
  for (const char* s : {"B3", "C5", "D7", "E2", "F4", "G6"}) tap(s);
  EXPECT_EQ(queensOn(), 8);
  tap("H1");  // slot 1's queen leaves A1 for H1, a light square
  EXPECT_EQ(queensOn(), 8);
  EXPECT_EQ(g.world().values<QueensValues>().board.q[0], "H1");
  EXPECT_EQ(g.world().count("objQueenOnBlack"), 2);  // C5 and F4; A1's picture is gone
  EXPECT_EQ(g.world().count("objQueenOnWhite"), 6);
  EXPECT_FALSE(doorOpen(g.world()));
}

// The scene's 64 squares form one board: each a fingertip wide, edge to edge in file and rank
// order (so a tap never reaches two), of the kind its colour needs, and clear of the safe's corner.
TEST_F(Queens56, TheSquaresFormOneBoardOfFingertipSquaresAwayFromTheSafe) {
  std::vector<Actor*> squares;
  for (const char* type : {"objBlack56", "objWhite56"})
    for (int k = 0; Actor* a = g.world().find(type, k); ++k) squares.push_back(a);
  ASSERT_EQ(squares.size(), 64u);
  Actor* a8 = nullptr;
  for (Actor* a : squares)
    if (a->setupText("qblock") == "A8") a8 = a;
  ASSERT_NE(a8, nullptr);
  const double pitch = kSmallestTapTarget;
  for (Actor* a : squares) {
    std::string s = a->setupText("qblock");
    ASSERT_TRUE(queens::validSquare(s)) << s;
    EXPECT_EQ(a->type() == "objBlack56", queens::darkSquare(s)) << s;
    ASSERT_TRUE(a->picture()) << s;
    EXPECT_EQ(a->picture()->width, pitch) << s;
    EXPECT_EQ(a->picture()->height, pitch) << s;
    EXPECT_EQ(a->x, a8->x + pitch * (s[0] - 'A')) << s;
    EXPECT_EQ(a->y, a8->y + pitch * ('8' - s[1])) << s;
    EXPECT_LE(a->x + pitch, 605) << s;
    EXPECT_LE(a->y + pitch, 600) << s;
  }
  // A tap on the line between two squares places one queen only.
  g.play("tap " + std::to_string(int(a8->x + pitch)) + " " + std::to_string(int(a8->y + pitch / 2)) + "\n");
  EXPECT_EQ(queensOn(), 1);
  EXPECT_EQ(g.world().values<QueensValues>().board.q[0], "B8");
}

TEST_F(Queens56, EveryStartOfTheSceneShowsAnEmptyBoard) {
  tap("A1");
  tap("B3");
  g.play("tap objReset\n");
  EXPECT_EQ(queensOn(), 0);
  EXPECT_EQ(g.world().values<QueensValues>().board.q[0], "0");
  EXPECT_EQ(g.world().values<QueensValues>().board.queen, 0);
}

}  // namespace
}  // namespace korvane
