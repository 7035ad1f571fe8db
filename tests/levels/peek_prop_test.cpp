// The drawers, lids and bells of the picture levels: a tap opens, the next shuts, the answer text
// shows only while open, and every start of the scene shuts it.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(PeekProp, ATapOpensTheNextShutsAndAResetStartsItShut) {
  TestGame g;
  g.enterLevel(85);
  Actor* box = g.world().find("objPeekProp");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->pictureName(), "sprL85Cupboard");
  g.play("tap objPeekProp\n");
  EXPECT_EQ(box->pictureName(), "sprL85CupboardOpen");
  g.play("tap objPeekProp\n");
  EXPECT_EQ(box->pictureName(), "sprL85Cupboard");
  g.play("tap objPeekProp\ntap objReset\nframes 1\n");
  EXPECT_EQ(g.world().find("objPeekProp")->pictureName(), "sprL85Cupboard");
}

TEST(PeekProp, ItsTextShowsOnlyWhileOpenInItsOwnFont) {
  TestGame g;
  g.enterLevel(61);
  g.play("frames 1\n");
  EXPECT_EQ(g.findText("Ding!"), nullptr);
  g.play("tap objPeekProp\nframes 1\n");
  const DrawCommand* ding = g.findText("Ding!");
  ASSERT_NE(ding, nullptr);
  EXPECT_EQ(ding->style.font, "fontA26B");
  g.play("tap objPeekProp\nframes 1\n");
  EXPECT_EQ(g.findText("Ding!"), nullptr);
}

}  // namespace
}  // namespace korvane
