// Level 50: the bridges and the walk's step from tables, the four complete walks found by
// search, and the scene as a player meets it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/crossings/islands_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using namespace islands;

TEST(IslandsRules, EveryIslandsBridgesAsTheMapShowsThem) {
  const std::vector<std::vector<int>> neighbours = {
      {},          {2},        {1, 3, 6},  {2, 4, 5},  {3, 10},     {3, 10},         {2, 11},     {9, 11, 15},
      {9, 13, 14}, {7, 8, 12}, {4, 5, 12}, {6, 7, 13}, {9, 10, 14}, {8, 11, 14, 15}, {8, 12, 13}, {7, 13}};
  for (int a = 1; a <= kIslands; ++a)
    for (int b = 1; b <= kIslands; ++b) {
      bool expected = false;
      for (int n : neighbours[static_cast<std::size_t>(a)]) expected = expected || n == b;
      EXPECT_EQ(joined(a, b), expected) << a << "-" << b;
    }
}

TEST(IslandsRules, TheWalkerCrossesOnlyToUnreachedIslandsJoinedToHisOwn) {
  Walk w = Walk::start();
  for (int t = 1; t <= kIslands; ++t) {
    if (t == 2) continue;
    EXPECT_FALSE(step(w, t)) << t;  // at the start only island 2 answers
  }
  EXPECT_TRUE(step(w, 2));
  EXPECT_FALSE(step(w, 1));  // reached already
  EXPECT_TRUE(step(w, 6));
  EXPECT_TRUE(step(w, 11));
  for (int t : {6, 7, 13}) {  // from 11: 7 or 13, not 6 again
    Walk copy = w;
    EXPECT_EQ(step(copy, t), t != 6) << t;
  }
  EXPECT_TRUE(step(w, 13));
  for (int t : {8, 14, 15, 11, 9}) {  // from 13: 8, 14 or 15
    Walk copy = w;
    EXPECT_EQ(step(copy, t), t == 8 || t == 14 || t == 15) << t;
  }
  EXPECT_FALSE(step(w, 0));
  EXPECT_FALSE(step(w, 16));
  EXPECT_FALSE(w.complete());
}

void search(Walk& w, std::vector<int>& path, std::vector<std::vector<int>>& found) {
  if (w.complete()) found.push_back(path);
  for (int t = 1; t <= kIslands; ++t) {
    Walk next = w;
    if (!step(next, t)) continue;
    path.push_back(t);
    search(next, path, found);
    path.pop_back();
  }
}

TEST(IslandsRules, ExactlyFourWalksReachAllFifteen) {
  Walk w = Walk::start();
  std::vector<int> path{1};
  std::vector<std::vector<int>> found;
  search(w, path, found);
  const std::vector<std::vector<int>> expected = {
      {1, 2, 6, 11, 7, 15, 13, 14, 8, 9, 12, 10, 4, 3, 5},
      {1, 2, 6, 11, 7, 15, 13, 14, 8, 9, 12, 10, 5, 3, 4},
      {1, 2, 6, 11, 13, 15, 7, 9, 8, 14, 12, 10, 4, 3, 5},
      {1, 2, 6, 11, 13, 15, 7, 9, 8, 14, 12, 10, 5, 3, 4},
  };
  EXPECT_EQ(found, expected);  // so every one begins 1, 2, 6, 11, and 2 to 3 always gets stuck
}

// --- the scene -------------------------------------------------------------------------------

class IslandsScene : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(50); }
  void tapIsland(int n) { g.play("tap objIsland " + std::to_string(n - 1) + "\n"); }
  // The islands showing the green disc of a reached island in the last frame.
  std::set<int> reached() {
    std::set<int> out;
    for (const DrawCommand& c : g.world().lastFrame().commands) {
      if (c.kind != DrawCommand::Kind::Circle) continue;
      for (int i = 1; i <= kIslands; ++i)
        if (c.x == kCentres[static_cast<std::size_t>(i)].x && c.y == kCentres[static_cast<std::size_t>(i)].y)
          out.insert(i);
    }
    return out;
  }
  Actor* walker() { return g.world().find("objMan50"); }
  testing::TestGame g;
};

TEST_F(IslandsScene, TheWalkStartsOnIslandOneAndOnlyIslandTwoAnswers) {
  EXPECT_EQ(g.world().count("objIsland"), 15);
  EXPECT_EQ(reached(), (std::set<int>{1}));
  for (int t = 15; t >= 3; --t) tapIsland(t);
  tapIsland(1);
  EXPECT_EQ(reached(), (std::set<int>{1}));
  EXPECT_EQ(std::make_pair(walker()->x, walker()->y), std::make_pair(kCentres[1].x, kCentres[1].y - 20));
  tapIsland(2);
  EXPECT_EQ(reached(), (std::set<int>{1, 2}));
  EXPECT_EQ(std::make_pair(walker()->x, walker()->y), std::make_pair(kCentres[2].x, kCentres[2].y - 20));
  EXPECT_NE(g.findText("15"), nullptr);  // an unreached island shows its number
}

// A reached island keeps its number readable: white, drawn over its green disc, with the tick on
// a badge beside it; an unreached one shows its number in black.
TEST_F(IslandsScene, AReachedIslandShowsItsNumberInWhiteOverItsDiscAndATickBeside) {
  tapIsland(2);
  const auto& cmds = g.world().lastFrame().commands;
  for (int n : {2, 3}) {
    const Centre c = kCentres[static_cast<std::size_t>(n)];
    std::size_t disc = cmds.size(), number = cmds.size();
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (cmds[i].kind == DrawCommand::Kind::Circle && cmds[i].x == c.x && cmds[i].y == c.y) disc = i;
      if (cmds[i].kind == DrawCommand::Kind::Text && cmds[i].text == std::to_string(n)) number = i;
    }
    ASSERT_LT(number, cmds.size()) << n;
    if (n == 2) {
      ASSERT_LT(disc, number) << "the number over the disc";
      EXPECT_EQ(cmds[number].colour, kWhite);
      bool badge = false;
      for (const DrawCommand& d : cmds)
        badge = badge || (d.kind == DrawCommand::Kind::Circle && d.x > c.x + 15 && std::abs(d.y - c.y) < 20);
      EXPECT_TRUE(badge) << "the tick's badge at the island's side";
    } else {
      EXPECT_EQ(disc, cmds.size());
      EXPECT_EQ(cmds[number].colour, kBlack);
    }
  }
}

// A finger on one island must never also land on another, nor on the frame's buttons in the
// lower right corner.
TEST_F(IslandsScene, EveryIslandTakesItsOwnTapsClearOfTheFramesCorner) {
  std::vector<const Actor*> isles;
  for (const Actor* a : g.world().actors())
    if (a->type() == "objIsland") isles.push_back(a);
  ASSERT_EQ(isles.size(), 15u);
  auto box = [](const Actor* a) {
    struct {
      double left, top, right, bottom;
    } b{a->x - a->picture()->originX, a->y - a->picture()->originY, 0, 0};
    b.right = b.left + a->picture()->width;
    b.bottom = b.top + a->picture()->height;
    return b;
  };
  for (std::size_t i = 0; i < isles.size(); ++i) {
    auto p = box(isles[i]);
    EXPECT_FALSE(p.right > 605 && p.bottom > 300) << "island " << i + 1 << " reaches the frame's corner";
    for (std::size_t j = i + 1; j < isles.size(); ++j) {
      auto q = box(isles[j]);
      bool apart = p.right <= q.left || q.right <= p.left || p.bottom <= q.top || q.bottom <= p.top;
      EXPECT_TRUE(apart) << "islands " << i + 1 << " and " << j + 1 << " overlap";
    }
  }
}

TEST_F(IslandsScene, TheCodeShowsOnTheTapThatReachesTheFifteenthIsland) {
  const int way[] = {2, 6, 11, 13, 15, 7, 9, 8, 14, 12, 10, 5, 3};
  for (int t : way) tapIsland(t);
  EXPECT_EQ(g.findText("732518"), nullptr);
  tapIsland(4);
  const DrawCommand* code = g.findText("732518");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->colour, (Colour{0, 128, 0, 255}));
  EXPECT_EQ(reached().size(), 15u);

  g.play("tap objReset\nframes 1\n");  // the walk starts over on island 1
  EXPECT_EQ(reached(), (std::set<int>{1}));
  EXPECT_EQ(g.findText("732518"), nullptr);
}

TEST_F(IslandsScene, AWalkFromTwoToThreeGetsStuck) {
  for (int t : {2, 3, 4, 10, 12, 9, 7, 11, 6}) tapIsland(t);
  std::set<int> before = reached();
  EXPECT_EQ(before.size(), 10u);
  for (int t = 1; t <= kIslands; ++t) tapIsland(t);  // nothing joins island 6 to the rest
  EXPECT_EQ(reached(), before);
  EXPECT_EQ(g.findText("732518"), nullptr);
}

}  // namespace
}  // namespace korvane
