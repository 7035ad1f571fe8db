// The objTrue row as level 64 places it: what a tap flips and what each button draws, where.
#include "levels/numbers/true_false_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// The row along y = 550 in the last frame: the digit each button drew at the place its own y
// picks (its y, 38 pixels on).
constexpr double kRowShift = 38;
std::string row(TestGame& g) {
  std::string out;
  for (int k = 0; Actor* b = g.world().find("objTrue", k); ++k)
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text && c.x == b->y + kRowShift && c.y == 550) out += c.text;
  return out;
}

// The whole strip as the player reads it: every text along y = 550, left to right.
std::vector<DrawCommand> strip(TestGame& g) {
  std::vector<DrawCommand> out;
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.y == 550) out.push_back(c);
  std::sort(out.begin(), out.end(), [](const DrawCommand& a, const DrawCommand& b) { return a.x < b.x; });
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

TEST(TrueFalseRow, EachButtonDrawsItsDigitThenTheFirstTheNineInWhiteThenItsPicture) {
  TestGame g;
  g.world().start("rm64");
  g.play("tap objTrue 0\n");
  Actor* b = g.world().find("objTrue", 0);
  const auto& cmds = g.world().lastFrame().commands;
  int digitAt = -1, nineAt = -1, pictureAt = -1;
  for (size_t i = 0; i < cmds.size(); ++i) {
    const DrawCommand& c = cmds[i];
    if (c.kind == DrawCommand::Kind::Text && c.x == b->y + kRowShift && c.y == 550 && c.text == "1") digitAt = int(i);
    if (c.kind == DrawCommand::Kind::Text && c.y == 550 && c.text == "9" && digitAt >= 0 && nineAt < 0) {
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
  // The 9 reads as the code's first digit: drawn once, one step before the row at the row's own
  // spacing, in the same font and colour, clear of the scene's left edge.
  std::vector<DrawCommand> all = strip(g);
  ASSERT_EQ(all.size(), 8u);
  std::string read;
  for (const DrawCommand& c : all) read += c.text;
  EXPECT_EQ(read, "91011010");
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_EQ(all[i].x - all[i - 1].x, 70) << i;
    EXPECT_EQ(all[i].style, all[0].style) << i;
  }
  EXPECT_GE(all[0].x, 20);
  EXPECT_LE(all.back().x, 540) << "on the strip, clear of the hint button";
}

}  // namespace
}  // namespace korvane
