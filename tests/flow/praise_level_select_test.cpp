// Praise between levels, level select, and what follows the last level.
#include <gtest/gtest.h>

#include "app/ahead.h"
#include "core/game_values.h"
#include "core/level_frame.h"
#include "flow/level_select.h"
#include "flow/praise.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// The level number is padded to two digits: 1 becomes 01 and 9 becomes 09, while 10 and 57 stay as
// they are.
TEST(Praise, HeaderNamesTheSolvedLevelWithTwoDigits) {
  EXPECT_EQ(praiseHeader(1), "Well done on solving level 01");
  EXPECT_EQ(praiseHeader(9), "Well done on solving level 09");
  EXPECT_EQ(praiseHeader(10), "Well done on solving level 10");
  EXPECT_EQ(praiseHeader(57), "Well done on solving level 57");
}

// The praise screen names the level before the saved one, so CurrentLevel=10 gives a header for
// level 09. It is entered directly with goto here, and its continue button then enters the saved
// level.
TEST(Praise, MessageShowsHeaderAndAPraiseTextWithABoxBanner) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=10\n");
  g.restart();
  g.play("goto rmInterLevel\nframes 1\n");
  const auto& texts = g.world().lastFrame().commands;
  bool found = false;
  // A match at position 0 means the text begins with the header. The # after it ends the header,
  // and the praise follows in the same draw command.
  for (const DrawCommand& c : texts)
    if (c.kind == DrawCommand::Kind::Text && c.text.rfind("Well done on solving level 09#", 0) == 0) {
      found = true;
      EXPECT_EQ(c.style.font, "fontA18");
      EXPECT_EQ(c.style.valign, VAlign::Top);
      // Being longer than the bare header shows that some praise follows, whichever text was
      // picked.
      EXPECT_GT(c.text.size(), std::string("Well done on solving level 09#").size());
    }
  EXPECT_TRUE(found);
  auto banners = g.app().ads().liveBanners();
  // Stops the test here when no banner is live, because the next lines read banners[0].
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0].kind, 2);
  EXPECT_DOUBLE_EQ(banners[0].y, 300);
  g.play("tap objContinue\n");
  EXPECT_EQ(g.world().sceneName(), "rm10");  // on to the level the safe tap unlocked
  EXPECT_TRUE(g.app().ads().liveBanners().empty());
}

// Tiles are found by a zero-based index, so k stands for level k + 1. Level 1 is usable without
// any key in the save, k 1 to 89 are locked, and k 90 to 99 (levels 91 to 100) show the picture
// for levels still to come.
TEST(LevelSelect, WithNoSaveOnlyLevelOneIsUsable) {
  TestGame g;
  g.play("tap objLevelSelect\n");
  ASSERT_EQ(g.world().count("objLevelButton"), 100);
  for (int k = 0; k < 100; ++k) {
    std::string pic = g.world().find("objLevelButton", k)->pictureName();
    EXPECT_EQ(pic, k == 0 ? "sprLevelSelect" : k >= 90 ? "sprLevelSoon" : "sprLevelLocked") << k + 1;
  }
  // One locked tile and one of the coming ones: neither tap may leave level select.
  g.play("tap objLevelButton lev=2\ntap objLevelButton lev=95\n");
  EXPECT_EQ(g.world().sceneName(), "rmLevelSelect");
}

// Four LevelOpen keys and level 1, which needs none, make five usable tiles, k 0 to 4. Level 3 is
// already solved in this save, yet its door has to be closed again on entry.
TEST(LevelSelect, AfterFourLevelsTapThreeStartsItFresh) {
  TestGame g;
  g.writeSave("[GameData]\nLevelOpen2=1\nLevelOpen3=1\nLevelOpen4=1\nLevelOpen5=1\nLevel3=1\nCurrentLevel=5\n");
  g.restart();
  g.play("tap objLevelSelect\n");
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(g.world().find("objLevelButton", k)->pictureName(), k < 5 ? "sprLevelSelect" : "sprLevelLocked");
  g.play("tap objLevelButton lev=3\n");
  EXPECT_EQ(g.world().sceneName(), "rm03");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "3");
  // saveValue gives the stored text with its quotes, so a blank code reads as spaces between two
  // quote marks.
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"        \"");
  EXPECT_EQ(g.saveValue("NewGame"), "0");  // written 1, then the fresh start made it 0
  // Solving it again moves CurrentLevel back to 4, and continue follows.
  markLevelSolved(g.world());
  g.play("tap objSafe\ntap objContinue\n");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "4");
  EXPECT_EQ(g.world().sceneName(), "rm04");
}

// A tile starts its level when the press is let go over it (the frames between make the level's
// pictures ready); a press moved off the tile, or begun on another, starts nothing.
TEST(LevelSelect, ATileStartsItsLevelOnTheReleaseOfAPressBegunOnIt) {
  TestGame g;
  g.writeSave("[GameData]\nLevelOpen2=1\nLevelOpen3=1\nCurrentLevel=3\n");
  g.restart();
  g.play("tap objLevelSelect\n");
  World& w = g.world();
  auto centre = [&](int lev) {
    TilePlace t = tilePlace(lev);
    return std::pair<double, double>{t.x, t.y};
  };
  auto [x2, y2] = centre(2);
  auto [x3, y3] = centre(3);
  // The press and the release are sent separately, not as one scripted tap, so that a frame can
  // run while the tile is held.
  w.pressAt(x2, y2);
  w.frame();
  EXPECT_EQ(w.sceneName(), "rmLevelSelect") << "held, not yet started";
  EXPECT_EQ(pressedLevel(w), 2);
  // Tile 2 was pressed and tile 3 gets the release, so neither may start, and the held level has
  // to go back to 0.
  w.releaseAt(x3, y3);  // let go over another tile
  w.frame();
  EXPECT_EQ(w.sceneName(), "rmLevelSelect");
  EXPECT_EQ(pressedLevel(w), 0);
  w.pressAt(x3, y3);
  w.frame();
  w.moveTo(400, 560);
  w.releaseAt(400, 560);  // let go off every tile
  w.frame();
  // The press on tile 3 ended with the release off the tiles, so this release has no press to pair
  // with.
  w.releaseAt(x3, y3);  // a release alone
  w.frame();
  EXPECT_EQ(w.sceneName(), "rmLevelSelect");
  // A full press and release on tile 3 still works after the abandoned ones.
  w.pressAt(x3, y3);
  w.frame();
  w.releaseAt(x3, y3);
  w.frame();
  EXPECT_EQ(w.sceneName(), "rm03");
  EXPECT_EQ(pressedLevel(w), 0) << "only level select's tiles count";
}

// Solving level 90 stores 91, which has no level of its own: the praise screen still takes its
// header from 91 - 1 = 90, and its continue button leads to the ending.
TEST(LastLevel, NinetyLeadsThroughPraiseToTheEnding) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=90\nLevelOpen90=1\n");
  g.restart();
  g.play("tap objContinue\n");
  // Marks the level solved without playing it, so that the tap on the safe moves on to the praise
  // screen.
  markLevelSolved(g.world());
  g.play("tap objSafe\nframes 1\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "91");
  EXPECT_EQ(g.saveValue("LevelOpen91"), "1");
  bool header = false;
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text.rfind("Well done on solving level 90#", 0) == 0) header = true;
  EXPECT_TRUE(header);
  g.play("tap objContinue\n");
  EXPECT_EQ(g.world().sceneName(), "rmEnding");
  // LevelOpen91 is 1 by now, but that does not make tile 91 usable: it keeps its picture, and the
  // tap changes neither the scene nor CurrentLevel.
  g.play("tap objReturn\ntap objLevelSelect\ntap objLevelButton lev=91\n");
  EXPECT_EQ(g.world().sceneName(), "rmLevelSelect");
  EXPECT_EQ(g.world().find("objLevelButton", 90)->pictureName(), "sprLevelSoon");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "91");
}

}  // namespace
}  // namespace korvane
