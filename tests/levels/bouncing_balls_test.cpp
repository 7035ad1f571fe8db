// The bouncing balls: their turning rules alone, then the four balls of level 42 in motion.
#include "levels/interactions/bouncing_balls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "levels/interactions/bouncing_balls_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// The first target only picks the starting direction and is not the depth where a ball turns.
// Red's target is 100, so it starts down from 60 and up from 150; a start exactly on the target
// counts as down.
TEST(BouncingBallRules, StartTowardsTheFirstTargetAndDownWhenAlreadyThere) {
  EXPECT_EQ(balls::startDirection(balls::kRed, 60), balls::kDown);
  EXPECT_EQ(balls::startDirection(balls::kRed, 150), balls::kUp);
  EXPECT_EQ(balls::startDirection(balls::kRed, 100), balls::kDown);
  EXPECT_EQ(balls::startDirection(balls::kBlue, 220), balls::kDown);
}

// Y grows downward and both limits are exclusive: red keeps its direction at 120 and at 10, and
// turns only at 121 or 9.
TEST(BouncingBallRules, TurnUpPastTheDepthAndDownAboveTheTop) {
  struct Case {
    const balls::Ball* ball;
    double y;
    // An empty value means the ball keeps its present direction.
    std::optional<double> turn;
  } cases[] = {
      {&balls::kRed, 121, balls::kUp},   {&balls::kRed, 120, std::nullopt},  {&balls::kRed, 9, balls::kDown},
      {&balls::kRed, 10, std::nullopt},  {&balls::kBlue, 41, balls::kUp},    {&balls::kBlue, 200, balls::kUp},
      {&balls::kGreen, 221, balls::kUp}, {&balls::kYellow, 331, balls::kUp}, {&balls::kYellow, 220, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(balls::turn(*c.ball, c.y), c.turn) << c.y;
}

TEST(BouncingBalls, EachSwingsBetweenTheTopAndItsOwnDepthForEver) {
  TestGame g;
  g.world().start("rm42");
  const char* types[] = {"objBallBlue", "objBallRed", "objBallGreen", "objBallYellow"};
  const double depths[] = {40, 120, 220, 330};
  double low[4], high[4];
  // Seeding with the starting position keeps the extremes real; low holds the greatest y, the
  // lowest point on screen.
  for (int i = 0; i < 4; ++i) low[i] = high[i] = g.world().find(types[i])->y;
  // Yellow needs about 65 frames each way at 5 pixels a frame, so 600 frames cover several full
  // swings of even the longest path.
  for (int f = 0; f < 600; ++f) {
    g.world().frame();
    for (int i = 0; i < 4; ++i) {
      Actor* b = g.world().find(types[i]);
      low[i] = std::max(low[i], b->y);
      high[i] = std::min(high[i], b->y);
    }
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(low[i], depths[i]) << types[i];
    // A ball turns only once it is past its limit, so it overshoots by at most one 5-pixel step,
    // here and at the top.
    EXPECT_LE(low[i], depths[i] + 5) << types[i];
    EXPECT_LT(high[i], 10) << types[i];
    EXPECT_GE(high[i], 5) << types[i];
  }
}

// Where a ball turns back up, a mark in its colour points at the number beside its tube and stays
// there while the ball rises; at the top it leaves none.
TEST(BouncingBalls, ATurnBackLeavesAMarkAtItsDepthForAWhile) {
  TestGame g;
  g.world().start("rm42");
  Actor* red = g.world().find("objBallRed");
  // Collects the y of each line in the last drawn frame that has the mark's width and its red and
  // green parts.
  auto redMarks = [&] {
    std::vector<double> ys;
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Line && c.colour.r == 0xD6 && c.colour.g == 0x45 && c.width == 5)
        ys.push_back(c.y);
    return ys;
  };
  g.world().frame();
  EXPECT_TRUE(redMarks().empty()) << "no mark before the first turn";
  while (red->direction != balls::kUp) g.world().frame();
  const double turnedAt = red->y + balls::kSpeed;  // it turned before this frame's movement
  EXPECT_GT(turnedAt, 120);
  for (int f = 0; f < 20; ++f) {
    // Comparing the whole list also proves that there is exactly one mark and that it does not
    // follow the rising ball.
    ASSERT_EQ(redMarks(), std::vector<double>{turnedAt}) << f;
    EXPECT_LT(red->x + 28, g.world().find("objLabel", 9)->x) << "the mark stops short of the number";
    g.world().frame();
  }
  // In all 32 frames pass after the turn: the ball tops out after 22 or 23 and is still far above
  // 120 at the end, so no second mark can appear.
  for (int f = 20; f < 32; ++f) g.world().frame();
  EXPECT_EQ(red->direction, balls::kDown) << "turned at the top, where it leaves no mark";
  EXPECT_TRUE(redMarks().empty()) << "gone after a while, until the next turn at the bottom";
}

TEST(BouncingBalls, ABlueBallMadeDeepMovesUpFromItsFirstFrame) {
  TestGame g;
  g.world().start("rm42");
  // At 200 blue is above its first target but far below its depth of 40, so the first frame turns
  // it before moving it.
  Actor* b = g.world().create("objBallBlue", 300, 200);
  EXPECT_EQ(b->direction, balls::kDown);  // towards its first target, 220
  g.world().frame();
  EXPECT_EQ(b->y, 195);
  Actor* r = g.world().create("objBallRed", 300, 100);  // at its first target: down
  g.world().frame();
  EXPECT_EQ(r->y, 105);
}

}  // namespace
}  // namespace korvane
