// The quarter-turn tiles of levels 4, 17 and 72: the turning rules alone, then the tiles as a
// player meets them in the scenes.
#include "levels/interactions/quarter_tiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "levels/interactions/quarter_tiles_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(QuarterTileRules, TurnsAQuarterAndWrapsAtAFullTurn) {
  struct Case {
    double from, rotator, square;
  } cases[] = {{0, 90, 90}, {90, 180, 180}, {180, 270, 270}, {270, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(tiles::rotatorTurn(c.from), c.rotator) << c.from;
    EXPECT_EQ(tiles::squareTurn(c.from), c.square) << c.from;
  }
  for (int r = 0; r <= 3; ++r) {
    double a = tiles::startAngle(r), b = a;
    EXPECT_EQ(a, 90.0 * r);
    for (int tap = 0; tap < 4; ++tap) b = tiles::rotatorTurn(b);
    EXPECT_EQ(b, a) << "four taps bring a tile back, from " << a;
  }
}

TEST(QuarterTileRules, AllUprightNeedsEverySquareAtZero) {
  EXPECT_TRUE(tiles::allUpright({0, 0, 0}));
  EXPECT_FALSE(tiles::allUpright({0, 90, 0}));
  EXPECT_FALSE(tiles::allUpright({270}));
  EXPECT_FALSE(tiles::allUpright({}));
}

std::vector<double> angles(TestGame& g, const std::string& type) {
  std::vector<double> out;
  for (int k = 0; Actor* a = g.world().find(type, k); ++k) out.push_back(a->angle);
  return out;
}

// Six tiles made in one frame each draw their own turn from the generator reseeded as the game
// reseeds it, from real entropy: across many starts they hardly ever share one angle, every angle
// turns up, and a start hardly ever repeats the one before.
TEST(QuarterTiles, EveryTileOfEveryVisitDrawsItsOwnTurn) {
  TestGame sdl;  // brings up the headless video once
  testing::TempDir saves;
  AppOptions o;
  o.contentDir = KORVANE_CONTENT_DIR;
  o.saveDir = saves.path();
  o.headless = true;
  GameApp app(o);  // no fixed seed: the generator reseeds from real entropy
  World& w = app.world();
  std::set<double> seen;
  int allAlike = 0, sameAsBefore = 0;
  std::vector<double> before;
  const int starts = 40;
  for (int i = 0; i < starts; ++i) {
    w.start("rm04");
    w.frame();
    std::vector<double> a;
    for (int k = 0; Actor* t = w.find("objRotator", k); ++k) a.push_back(t->angle);
    ASSERT_EQ(a.size(), 6u);
    seen.insert(a.begin(), a.end());
    if (std::set<double>(a.begin(), a.end()).size() == 1) ++allAlike;
    if (a == before) ++sameAsBefore;
    before = a;
  }
  EXPECT_EQ(seen, (std::set<double>{0, 90, 180, 270}));
  EXPECT_LE(allAlike, 2);
  EXPECT_LE(sameAsBefore, 2);
}

TEST(QuarterTiles, ATapTurnsOnlyTheTappedTileAQuarterOn) {
  TestGame g;
  g.world().start("rm04");
  g.world().frame();
  std::vector<double> start = angles(g, "objRotator");
  for (int tap = 1; tap <= 4; ++tap) {
    g.play("tap objRotator piece=sprLevel4_5\n");
    std::vector<double> now = angles(g, "objRotator"), want = start;
    for (int t = 0; t < tap; ++t) want[4] = tiles::rotatorTurn(want[4]);
    EXPECT_EQ(now, want) << "after " << tap << " taps";
  }
  EXPECT_EQ(g.world().find("objRotator", 4)->pictureName(), "sprLevel4_5");
}

// What the level-17 code square drew in the last frame: the code text, or its picture.
struct CodeSquareDrawing {
  bool text = false, picture = false;
};
CodeSquareDrawing codeSquare(TestGame& g) {
  CodeSquareDrawing out;
  Actor* sq = g.world().find("objSquare1");
  for (const DrawCommand& c : g.world().lastFrame().commands) {
    if (c.kind == DrawCommand::Kind::Text && c.text == "359" && c.x == sq->x && c.y == sq->y) {
      out.text = true;
      EXPECT_EQ(c.style.font, "fontA18");
      EXPECT_EQ(c.style.colour, kBlack);
    }
    if (c.kind == DrawCommand::Kind::Picture && c.picture == sq->picture() && c.x == sq->x) out.picture = true;
  }
  return out;
}

TEST(QuarterTiles, TheCodeSquareWritesTheCodeWhileAllNineSquaresStandUpright) {
  TestGame g;
  g.world().start("rm17");
  g.world().frame();
  // Every square turns; set all but the last upright with taps.
  for (const char* type : kLevel17Squares) {
    Actor* sq = g.world().find(type);
    ASSERT_NE(sq, nullptr) << type;
    if (std::string(type) == "objSquare12") {
      if (sq->angle == 0) g.play("tap objSquare12\n");
      continue;
    }
    while (sq->angle != 0) g.play(std::string("tap ") + type + "\n");
  }
  g.play("frames 1\n");
  CodeSquareDrawing d = codeSquare(g);
  EXPECT_FALSE(d.text);
  EXPECT_TRUE(d.picture);
  while (g.world().find("objSquare12")->angle != 0) g.play("tap objSquare12\n");
  d = codeSquare(g);
  EXPECT_TRUE(d.text) << "the code shows from the frame the last square comes upright";
  EXPECT_FALSE(d.picture);
  g.play("tap objSquare6\n");
  d = codeSquare(g);
  EXPECT_FALSE(d.text);
  EXPECT_TRUE(d.picture);
}

}  // namespace
}  // namespace korvane
