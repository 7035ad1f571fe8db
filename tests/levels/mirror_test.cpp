// Level 3: the misted bathroom mirror, which clears for good on a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"

namespace korvane {
namespace {

std::vector<std::string> mirrorPictures(testing::TestGame& g) {
  std::vector<std::string> out;
  for (int k = 0; Actor* m = g.world().find("objMirror3", k); ++k) out.push_back(m->pictureName());
  return out;
}

TEST(Mirror3, ATapShowsEveryMirrorClearedForTheRestOfTheVisit) {
  testing::TestGame g;
  g.enterLevel(3);
  ASSERT_EQ(g.world().sceneName(), "rm03");
  g.world().create("objMirror3", 100, 100);  // a second mirror clears with the first
  EXPECT_EQ(mirrorPictures(g), (std::vector<std::string>{"sprMirror3", "sprMirror3"}));

  g.play("tap objMirror3\n");
  EXPECT_EQ(mirrorPictures(g), (std::vector<std::string>{"spr33", "spr33"}));
  g.play("tap objMirror3 1\n");  // no way back
  EXPECT_EQ(mirrorPictures(g), (std::vector<std::string>{"spr33", "spr33"}));

  g.play("tap objReset\nframes 1\n");  // the next start shows the mirror as placed
  EXPECT_EQ(mirrorPictures(g), (std::vector<std::string>{"sprMirror3"}));
}

}  // namespace
}  // namespace korvane
