// The turning disc: its step alone, then the disc of level 74's prize wheel.
#include "levels/interactions/turning_disc.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/interactions/turning_disc_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(TurningDiscRules, EachStepTurnsTwoDegreesClockwiseWithinAFullTurn) {
  struct Case {
    double from, to;
  } cases[] = {{90, 88}, {2, 0}, {0, 358}, {1, 359}, {360, 358}, {-1, 357}, {725, 3}};
  for (const Case& c : cases) EXPECT_EQ(disc::step(c.from), c.to) << c.from;
  double a = 0;
  for (int i = 0; i < 100000; ++i) {
    a = disc::step(a);
    ASSERT_GE(a, 0);
    ASSERT_LT(a, 360);
  }
  EXPECT_EQ(a, 160);  // 100000 steps of 2 degrees are 555 turns and 200 degrees
}

TEST(TurningDisc, ATapStartsItAndTheNextStopsItWhereItStands) {
  TestGame g;
  g.world().start("rm74");
  g.play("frames 3\n");
  Actor* d = g.world().find("objCircle");
  EXPECT_EQ(d->angle, 0) << "at rest until tapped";
  auto plaque = [&] {
    bool spin = g.findText("Spin me!") != nullptr, stop = g.findText("Tap to stop!") != nullptr;
    return spin == stop ? std::string("both or neither") : spin ? "Spin me!" : "Tap to stop!";
  };
  EXPECT_EQ(plaque(), "Spin me!");
  g.play("tap objCircle\n");  // the press frame and the release frame both draw it
  EXPECT_EQ(d->angle, 356);
  EXPECT_EQ(plaque(), "Tap to stop!") << "while it turns, the plaque says a tap stops it";
  g.play("frames 88\n");
  EXPECT_EQ(d->angle, 180);
  g.play("tap objCircle\n");
  EXPECT_EQ(d->angle, 180);
  g.play("frames 30\n");
  EXPECT_EQ(d->angle, 180);
  EXPECT_EQ(plaque(), "Spin me!");
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().find("objCircle")->angle, 0);
}

}  // namespace
}  // namespace korvane
