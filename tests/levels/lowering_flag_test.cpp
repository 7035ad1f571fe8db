// The lowering flag: the banner of level 35 comes down a pixel a frame and stops past 100.
#include "levels/interactions/lowering_flag.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(LoweringFlag, ATapLowersItAPixelAFrameUntilItIsPast100) {
  TestGame g;
  g.world().start("rm35");
  g.play("frames 5\n");
  Actor* f = g.world().find("objFlag");
  const double x = f->x, top = f->y;
  ASSERT_LT(top, kFlagLowest);
  g.play("tap objFlag\n");  // moved in the press frame and in the release frame
  EXPECT_EQ(f->y, top + 2);
  g.play("tap objFlag\n");  // a second tap while it moves changes nothing
  EXPECT_EQ(f->y, top + 4);
  g.play("frames 200\n");
  EXPECT_EQ(f->y, kFlagLowest + 1);
  EXPECT_EQ(f->x, x);
  EXPECT_EQ(f->speed, 0);
  g.play("tap objFlag\nframes 10\n");  // past 100 a tap does not move it
  EXPECT_EQ(f->y, kFlagLowest + 1);
}

TEST(LoweringFlag, AFlagPlacedLowStandsStillAndAnyStartPutsItBack) {
  TestGame g;
  g.world().start("rm35");
  Actor* f = g.world().find("objFlag");
  f->y = 150;
  g.play("tap objFlag\nframes 5\n");
  EXPECT_EQ(f->y, 150);
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().find("objFlag")->y, 14);
}

}  // namespace
}  // namespace korvane
