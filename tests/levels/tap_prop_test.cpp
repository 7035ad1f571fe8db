// The small tap answers of the picture levels: a placed prop that swaps to its other picture and
// back, or flashes it for a moment, and forgets it at the next start of the scene.
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace korvane {
namespace {

TEST(TapProp, EachTapSwapsThePictureAndTheNextStartShowsItAsPlaced) {
  testing::TestGame g;
  g.enterLevel(16);
  ASSERT_EQ(g.world().sceneName(), "rm16");
  Actor* lamp = g.world().find("objTapProp", 0);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->pictureName(), "sprL16Lamp");

  g.play("tap objTapProp\n");
  EXPECT_EQ(lamp->pictureName(), "sprL16LampOn");
  g.play("frames 100\n");
  EXPECT_EQ(lamp->pictureName(), "sprL16LampOn");
  g.play("tap objTapProp\n");
  EXPECT_EQ(lamp->pictureName(), "sprL16Lamp");

  g.play("tap objTapProp\ntap objReset\nframes 1\n");
  EXPECT_EQ(g.world().find("objTapProp", 0)->pictureName(), "sprL16Lamp");
  EXPECT_EQ(g.world().find("objSafeDoor", 0)->pictureName(), "sprSafeDoorClose");
}

// Level 18's phone keys light for flash=12 frames after each tap; a tap while lit starts the
// moment again instead of putting the light out.
TEST(TapProp, AFlashShowsTheOtherPictureForItsFramesAfterEachTap) {
  testing::TestGame g;
  g.enterLevel(18);
  Actor* phone = g.world().find("objTapProp", 0);
  ASSERT_NE(phone, nullptr);
  EXPECT_EQ(phone->pictureName(), "sprL18Phone");
  g.play("tap objTapProp\n");  // two frames
  EXPECT_EQ(phone->pictureName(), "sprL18PhoneLit");
  g.play("frames 8\ntap objTapProp\nframes 8\n");
  EXPECT_EQ(phone->pictureName(), "sprL18PhoneLit");
  g.play("frames 4\n");
  EXPECT_EQ(phone->pictureName(), "sprL18Phone");
}

// A turned prop (level 37's temperature knob, its needle on the reading) keeps its turn in both
// pictures: a tap lights it where it stands.
TEST(TapProp, AnAngledPropShowsBothPicturesAtItsAngle) {
  testing::TestGame g;
  g.enterLevel(37);
  Actor* knob = g.world().find("objTapProp", 0);
  ASSERT_EQ(knob->pictureName(), "sprL37Knob");
  EXPECT_DOUBLE_EQ(knob->angle, -40.5);
  g.play("tap objTapProp 0\n");
  EXPECT_EQ(knob->pictureName(), "sprL37KnobLit");
  EXPECT_DOUBLE_EQ(knob->angle, -40.5);
}

}  // namespace
}  // namespace korvane
