// The small tap answers of the picture levels: a placed prop that swaps to its other picture and
// back, and forgets it at the next start of the scene.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

TEST(TapProp, EachTapSwapsThePictureAndTheNextStartShowsItAsPlaced) {
  testing::TestGame g;
  g.enterLevel(18);
  ASSERT_EQ(g.world().sceneName(), "rm18");
  Actor* drawer = g.world().find("objTapProp", 0);
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->pictureName(), "sprL18Drawer");

  g.play("tap objTapProp\n");
  EXPECT_EQ(drawer->pictureName(), "sprL18DrawerOpen");
  g.play("tap objTapProp\n");
  EXPECT_EQ(drawer->pictureName(), "sprL18Drawer");

  g.play("tap objTapProp\ntap objReset\nframes 1\n");
  EXPECT_EQ(g.world().find("objTapProp", 0)->pictureName(), "sprL18Drawer");
  EXPECT_EQ(g.world().find("objSafeDoor", 0)->pictureName(), "sprSafeDoorClose");
}

}  // namespace
}  // namespace korvane
