// Level 39: the two tanks' pours from a table, the fewest taps to 4 units found by search, the
// gauge, and the scene as a player meets it (the door follows the big tank every frame).
#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "levels/crossings/water_tanks_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using tanks::Tanks;

TEST(WaterTanksRules, EachPumpFromATable) {
  struct Case {
    Tanks from;
    int pump;
    Tanks to;
  } cases[] = {
      {{0, 0}, 1, {5, 0}}, {{2, 3}, 1, {5, 3}}, {{5, 1}, 1, {5, 1}},  // fill, also when full
      {{5, 0}, 2, {2, 3}}, {{5, 1}, 2, {3, 3}}, {{2, 0}, 2, {0, 2}},  // pour big into small
      {{4, 3}, 2, {4, 3}}, {{0, 2}, 2, {0, 2}},                       // into a full one, from an empty one
      {{4, 3}, 3, {5, 2}}, {{0, 3}, 3, {3, 0}}, {{1, 2}, 3, {3, 0}},  // pour small into big
      {{5, 2}, 3, {5, 2}}, {{3, 0}, 3, {3, 0}}, {{4, 3}, 4, {0, 3}}, {{0, 2}, 4, {0, 2}},  // empty the big one
      {{4, 3}, 5, {4, 0}}, {{4, 0}, 5, {4, 0}},                                            // empty the small one
      {{2, 1}, 0, {2, 1}}, {{2, 1}, 6, {2, 1}},                                            // no such pump
  };
  for (const Case& c : cases) {
    Tanks got = tanks::pump(c.from, c.pump);
    EXPECT_EQ(got, c.to) << "(" << c.from.tank5 << ", " << c.from.tank3 << ") pump " << c.pump << " gave (" << got.tank5
                         << ", " << got.tank3 << ")";
  }
}

TEST(WaterTanksRules, SixteenStatesAndFourUnitsInNoFewerThanSixTaps) {
  std::map<std::pair<int, int>, int> taps{{{0, 0}, 0}};
  std::queue<Tanks> todo;
  todo.push({});
  while (!todo.empty()) {
    Tanks t = todo.front();
    todo.pop();
    for (int p = 1; p <= 5; ++p) {
      Tanks n = tanks::pump(t, p);
      if (taps.emplace(std::make_pair(n.tank5, n.tank3), taps[{t.tank5, t.tank3}] + 1).second) todo.push(n);
    }
  }
  EXPECT_EQ(taps.size(), 16u);
  int fewest = 99;
  for (const auto& [t, n] : taps)
    if (t.first == 4) fewest = std::min(fewest, n);
  EXPECT_EQ(fewest, 6);

  Tanks t;  // the six taps
  const int way[] = {1, 2, 5, 2, 1, 2};
  const Tanks after[] = {{5, 0}, {2, 3}, {2, 0}, {0, 2}, {5, 2}, {4, 3}};
  for (int i = 0; i < 6; ++i) {
    t = tanks::pump(t, way[i]);
    EXPECT_EQ(t, after[i]) << "tap " << i + 1;
    EXPECT_EQ(tanks::solved(t), i == 5);
  }
}

TEST(WaterTanksRules, NeedleTurnsClockwiseWithAWiderLastStep) {
  const double angles[] = {80, 50, 20, 350, 320, 280};
  for (int a = 0; a <= 5; ++a) EXPECT_EQ(tanks::needleAngle(a), angles[a]) << a;
  EXPECT_EQ(tanks::needleAngle(-1), 80);
  EXPECT_EQ(tanks::needleAngle(9), 280);
}

class WaterTanksScene : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(39); }
  void tapPumps(std::initializer_list<int> pumps) {
    for (int p : pumps) g.play("tap objPump pump=" + std::to_string(p) + "\n");
  }
  Tanks tanksNow() { return g.world().values<Tanks>(); }
  double needle() { return g.world().find("objNeedle")->angle; }
  std::string door() { return g.world().find("objSafeDoor")->pictureName(); }
  testing::TestGame g;
};

TEST_F(WaterTanksScene, TheDoorIsOpenExactlyWhileTheBigTankHoldsFour) {
  EXPECT_EQ(door(), "sprSafeDoorClose");
  tapPumps({1, 2, 5, 2, 1});
  EXPECT_EQ(door(), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("Level39"), "<missing>");
  tapPumps({2});
  EXPECT_EQ(tanksNow(), (Tanks{4, 3}));
  EXPECT_EQ(needle(), 320);
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level39"), "1");
  EXPECT_EQ(g.saveValue("NewGame"), "0");

  tapPumps({4});  // undone: closed again, the record keeps its 1
  EXPECT_EQ(needle(), 80);
  EXPECT_EQ(door(), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("Level39"), "1");
}

TEST_F(WaterTanksScene, EveryStartBeginsWithEmptyTanksAndTheDoorClosed) {
  tapPumps({1, 2, 5, 2, 1, 2});
  ASSERT_EQ(door(), "sprSafeDoorOpen");
  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(tanksNow(), (Tanks{0, 0}));
  EXPECT_EQ(door(), "sprSafeDoorClose");

  // Back from the keypad with Level39 = 1 still in the record from the solve: the door takes
  // it and shows open, but the tanks waited as they were (5 and 0, not 4) and the needle closes
  // it on the first frame drawn.
  tapPumps({1});
  g.play("tap objSafeDoor\nkey Escape\nframes 1\n");
  ASSERT_EQ(g.world().sceneName(), "rm39");
  EXPECT_EQ(g.saveValue("Level39"), "0");  // the return used it up
  EXPECT_EQ(tanksNow(), (Tanks{5, 0}));
  EXPECT_EQ(door(), "sprSafeDoorClose");
}

TEST_F(WaterTanksScene, TappingTheOpenSafeWritesNothingForTheNextLevel) {
  tapPumps({1, 2, 5, 2, 1, 2});
  ASSERT_EQ(door(), "sprSafeDoorOpen");
  g.play("tap objSafe\nframes 3\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  // The needle of level 39 never runs again: no solve is recorded for level 40 and the next
  // start of a level stays a fresh one.
  EXPECT_EQ(g.saveValue("Level40"), "<missing>");
  EXPECT_EQ(g.saveValue("NewGame"), "1");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "40");
}

}  // namespace
}  // namespace korvane
