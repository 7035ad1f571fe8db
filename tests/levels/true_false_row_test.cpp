// The objTrue row as level 64 places it: what a tap flips and what each button draws, where.
#include "levels/numbers/true_false_row.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// The row along y = 550 in the last frame: the digit each button drew at the x of its own y.
std::string row(TestGame& g) {
  std::string out;
  for (int k = 0; Actor* b = g.world().find("objTrue", k); ++k)
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text && c.x == b->y && c.y == 550) out += c.text;
  return out;
}

TEST(TrueFalseRow, ButtonsStartFalseAndATapFlipsThem) {
  TestGame g;
  g.world().start("rm64");
  g.play("frames 1\n");
  ASSERT_EQ(g.world().count("objTrue"), 7);
  EXPECT_EQ(row(g), "0000000");
  g.play("tap objTrue 0\ntap objTrue 3\ntap objTrue 3\ntap objTrue 6\n");
  EXPECT_EQ(g.world().find("objTrue", 0)->pictureName(), "sprTrue");
  EXPECT_EQ(g.world().find("objTrue", 3)->pictureName(), "sprFalse");
  EXPECT_EQ(row(g), "1000001");
  g.play("tap objReset\n");
  EXPECT_EQ(row(g), "0000000");
}

TEST(TrueFalseRow, EachButtonDrawsItsDigitThenTheNineInWhiteThenItsPicture) {
  TestGame g;
  g.world().start("rm64");
  g.play("tap objTrue 1\n");
  Actor* b = g.world().find("objTrue", 1);
  const auto& cmds = g.world().lastFrame().commands;
  int digitAt = -1, nineAt = -1, pictureAt = -1;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCommand& c = cmds[i];
    if (c.kind == DrawCommand::Kind::Text && c.x == b->y && c.y == 550 && c.text == "1") digitAt = int(i);
    if (c.kind == DrawCommand::Kind::Text && c.x == 10 && c.y == 550 && c.text == "9" && digitAt >= 0 && nineAt < 0) {
      nineAt = int(i);
      EXPECT_EQ(c.style.font, "fontA18");
      EXPECT_EQ(c.style.colour, (Colour{0xFF, 0xFF, 0xFF, 255}));
    }
    if (c.kind == DrawCommand::Kind::Picture && c.picture == b->picture() && c.x == b->x && c.y == b->y)
      pictureAt = int(i);
  }
  ASSERT_GE(digitAt, 0);
  EXPECT_EQ(nineAt, digitAt + 1);
  EXPECT_EQ(pictureAt, nineAt + 1);
  // White stays the current text colour for whatever draws after a button.
  g.world().setColour(kBlack);
  b->onDraw();
  EXPECT_EQ(g.world().textStyle().colour, (Colour{0xFF, 0xFF, 0xFF, 255}));
}

TEST(TrueFalseRow, SetTruthfullyTheRowReadsTheCode) {
  TestGame g;
  g.world().start("rm64");
  g.play("tap objTrue 0\ntap objTrue 2\ntap objTrue 3\ntap objTrue 5\n");
  EXPECT_EQ("9" + row(g), "91011010");
}

}  // namespace
}  // namespace korvane
