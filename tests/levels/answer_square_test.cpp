// Level 46's answer squares: the circle's step, the four sums and the solved test as plain
// rules, and the pond played in its scene: the signs' sums and the code below sign 1.
#include "levels/numbers/answer_square.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

sums::Circles with(std::array<int, 6> tappable) {  // circles 3 to 8, the fixed four as at the start
  sums::Circles n = sums::startCircles();
  for (std::size_t i = 0; i < 6; ++i) n[i + 3] = tappable[i];
  return n;
}

TEST(AnswerSquareRules, TheFourSumsAndWhenTheyAreAll21) {
  struct Case {
    std::array<int, 6> circles3to8;
    std::array<int, 4> sums;
    bool solved;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1}, {14, 18, 14, 9}, false},   // the start
      {{4, 5, 12, 4, 2, 3}, {21, 21, 21, 21}, true},  // the example setting
      {{8, 1, 11, 8, 3, 2}, {21, 21, 21, 21}, true},  // another one
      {{4, 5, 12, 4, 2, 4}, {21, 22, 21, 21}, false},
      {{4, 6, 12, 4, 2, 3}, {22, 21, 22, 21}, false},  // circle 4 counts in squares 1 and 3
      {{4, 5, 12, 4, 3, 3}, {21, 22, 21, 22}, false},  // circle 7 in squares 2 and 4
  };
  for (const Case& c : cases) {
    sums::Circles n = with(c.circles3to8);
    EXPECT_EQ(sums::squareSums(n), c.sums) << c.circles3to8[0];
    EXPECT_EQ(sums::solved(n), c.solved) << c.circles3to8[0];
  }
  EXPECT_EQ(sums::next(1), 2);
  EXPECT_EQ(sums::next(11), 12);
  EXPECT_EQ(sums::next(12), 1);
}

class PondGame : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(46); }
  void tapCircle(int k, int taps) {
    for (int i = 0; i < taps; ++i) g.play("tap objAnswerCircle n=" + std::to_string(k) + "\n");
  }
  // The text drawn at sign a's own position, or below it.
  std::string drawnAt(int a, double below = 0) {
    Actor* sq = nullptr;
    for (Actor* s : g.world().actors())
      if (s->type() == "objAnswerSquare" && s->setupNumber("a") == a) sq = s;
    for (const DrawCommand& c : g.textsDrawn())
      if (c.x == sq->x && c.y == sq->y + below) return c.text;
    return "<none>";
  }
  TestGame g;
};

TEST_F(PondGame, EverySignShows21AndTheFirstShowsTheCodeUntilASumBreaks) {
  g.play("frames 1\n");
  EXPECT_EQ(drawnAt(1), "14");
  EXPECT_EQ(drawnAt(2), "18");
  EXPECT_EQ(drawnAt(3), "14");
  EXPECT_EQ(drawnAt(4), "9");
  EXPECT_EQ(drawnAt(1, 70), "<none>");
  tapCircle(3, 3);
  tapCircle(4, 4);
  tapCircle(5, 11);
  tapCircle(6, 3);
  tapCircle(7, 1);
  EXPECT_EQ(drawnAt(1, 70), "<none>");
  tapCircle(8, 2);
  for (int a = 1; a <= 4; ++a) EXPECT_EQ(drawnAt(a), "21") << a;
  EXPECT_EQ(drawnAt(1, 70), "75342");
  const DrawCommand* code = g.findText("75342");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->style.font, "fontA26B");

  // A circle at 12 goes to 1: the sums break and the code vanishes.
  tapCircle(5, 1);
  EXPECT_EQ(g.world().values<AnswerSquareValues>().n[5], 1);
  EXPECT_EQ(drawnAt(4), "10");
  EXPECT_EQ(drawnAt(1, 70), "<none>");
  tapCircle(5, 11);
  EXPECT_EQ(drawnAt(1, 70), "75342");

  // The keypad takes the code; the pond waited under it, circles as the player left them;
  // a reset puts them back.
  const auto solved = g.world().values<AnswerSquareValues>().n;
  g.play("tap objSafeDoor\nkey 7\nkey 5\nkey 3\nkey 4\nkey 2\nkey Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm46");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(g.world().values<AnswerSquareValues>().n, solved);
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().values<AnswerSquareValues>().n, sums::startCircles());
}

}  // namespace
}  // namespace korvane
