// Level 40's colour buttons: each shows the backdrop of its colour until another is tapped or
// the scene starts again.
#include "levels/numbers/colour_backdrops.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(ColourBackdrops, EachButtonShowsItsColoursBackdropUntilTheNextStart) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=40\nNewGame=1\nLevelOpen40=1\n");
  g.restart();
  g.play("tap objContinue\n");
  ASSERT_EQ(g.world().sceneName(), "rm40");
  EXPECT_EQ(g.world().backdrop(), "sprL40Back");
  for (const char* colour : {"Blue", "Red", "Yellow", "Green", "Black"}) {
    g.play(std::string("tap objLevel40") + colour + "\n");
    EXPECT_EQ(g.world().backdrop(), std::string("sprL40") + colour);
    ASSERT_NE(g.world().lastFrame().backdrop, nullptr);
  }
  g.play("tap objLevel40Black\n");  // the same colour again changes nothing
  EXPECT_EQ(g.world().backdrop(), "sprL40Black");
  g.play("tap objSafeDoor\nkey Escape\n");  // back from the keypad: the scene waited as it was
  EXPECT_EQ(g.world().sceneName(), "rm40");
  EXPECT_EQ(g.world().backdrop(), "sprL40Black");
  g.play("tap objLevel40Green\ntap objReset\n");
  EXPECT_EQ(g.world().backdrop(), "sprL40Back");
}

}  // namespace
}  // namespace korvane
