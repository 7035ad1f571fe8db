// The telescope of level 73: taps swap the backdrop between the room and the view through it.
#include "levels/numbers/telescope.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// Reads the last drawn frame, so a frame must have run since the scene started or the backdrop
// changed.
bool vanSeen(TestGame& g) {
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "call us: 482 615") return true;
  return false;
}

TEST(Telescope, TapsAlternateBetweenItsTwoBackdrops) {
  TestGame g;
  g.world().start("rm73");
  g.play("frames 1\n");
  EXPECT_EQ(g.world().backdrop(), "sprL73Room");
  EXPECT_FALSE(vanSeen(g));
  g.play("tap objTelescope\n");
  EXPECT_EQ(g.world().backdrop(), "sprL73View");
  EXPECT_TRUE(vanSeen(g));
  g.play("tap objTelescope\n");
  EXPECT_EQ(g.world().backdrop(), "sprL73Room");
  EXPECT_FALSE(vanSeen(g));
}

TEST(Telescope, FromAnyOtherBackdropTheFirstTapShowsA) {
  TestGame g;
  g.world().start("rm73");
  // Sets a backdrop that is neither of the telescope's two, so the tap has nothing to alternate
  // from.
  g.world().setBackdrop("sprL44Back");
  g.play("tap objTelescope\n");
  EXPECT_EQ(g.world().backdrop(), "sprL73Room");
  // The tap alone would leave sprL73View showing, so the room picture checked below can only come
  // from the reset.
  g.play("tap objTelescope\ntap objReset\n");  // a new start brings the scene's own backdrop
  EXPECT_EQ(g.world().backdrop(), "sprL73Room");
}

TEST(Telescope, WithoutItsTwoBackdropsATapIsToldAndChangesNothing) {
  TestGame g;
  g.world().start("rm73");
  // This telescope is created without the setup a placed one gets, so onTap has no backdrops to
  // swap and must leave a warning.
  Actor* t = g.world().create("objTelescope", 700, 100);
  ASSERT_NE(t, nullptr);
  t->onTap();
  EXPECT_EQ(g.world().backdrop(), "sprL73Room");
  EXPECT_FALSE(g.world().warnings().empty());
}

}  // namespace
}  // namespace korvane
