// The switch puzzles: level 22's knife switches against the wiring card.
#include "levels/numbers/switch_puzzles.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/world.h"
#include "levels/numbers/switch_puzzles_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using switches::Need;
using testing::TestGame;

TEST(SwitchRules, TheCardAsksForOneFourAndSixClosedAndTwoAndFiveOpen) {
  struct Case {
    std::array<int, 6> states;
    bool matches;
  } cases[] = {
      {{1, 0, 0, 1, 0, 1}, true},                                // the card, switch 3 open
      {{1, 0, 1, 1, 0, 1}, true},                                // switch 3 closed changes nothing
      {{0, 0, 0, 0, 0, 0}, false},                               // how every visit starts
      {{1, 1, 0, 1, 0, 1}, false},                               // 2 must be open
      {{1, 0, 0, 1, 1, 1}, false},                               // 5 must be open
      {{1, 0, 0, 1, 0, 0}, false},                               // 6 must be closed
      {{0, 0, 0, 1, 0, 1}, false},                               // 1 must be closed
      {{1, 1, 1, 1, 1, 1}, false}, {{1, 0, 0, 2, 0, 1}, false},  // a state that is neither open nor closed
  };
  for (const Case& c : cases) EXPECT_EQ(switches::matchesCard(c.states), c.matches);
  // An Either place takes any state, even a strange one.
  std::array<Need, 6> any = {Need::Either, Need::Either, Need::Either, Need::Either, Need::Either, Need::Either};
  EXPECT_TRUE(switches::matchesCard({7, -1, 0, 1, 0, 1}, any));
}

// Level 22 entered the way a player comes back to it.
class Level22 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(22); }
  std::string picture(int k) {
    for (Actor* a : g.world().actors())
      if (a->type() == "obJSwitch22" && a->setupNumber("switchNumber") == k) return a->pictureName();
    return "<none>";
  }
  void tap(int k) { g.play("tap obJSwitch22 switchNumber=" + std::to_string(k) + "\n"); }
  bool open() { return g.world().find("objSafeDoor")->pictureName() == "sprSafeDoorOpen"; }
  SwitchValues& values() { return g.world().values<SwitchValues>(); }
  TestGame g;
};

TEST_F(Level22, EverySwitchStartsOpenAndTurnsOnTheFirstTap) {
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(picture(k), "sprSwitchOpen") << k;
    tap(k);
    EXPECT_EQ(picture(k), "sprSwitchClose") << k;
    EXPECT_EQ(*values().state(k), 1) << k;
    tap(k);  // a second tap brings back both the picture and the state
    EXPECT_EQ(picture(k), "sprSwitchOpen") << k;
    EXPECT_EQ(*values().state(k), 0) << k;
  }
  EXPECT_FALSE(open());
}

TEST_F(Level22, TheDoorFollowsThePatternAndSwitchThreeNeverMatters) {
  tap(1);
  tap(4);
  EXPECT_FALSE(open());
  tap(6);
  EXPECT_TRUE(open());
  EXPECT_EQ(g.saveValue("Level22"), "1");
  tap(3);
  EXPECT_TRUE(open());
  tap(3);
  EXPECT_TRUE(open());
  tap(5);  // leaves the pattern: closed again, the record keeps its 1
  EXPECT_FALSE(open());
  EXPECT_EQ(g.saveValue("Level22"), "1");
  tap(5);
  EXPECT_TRUE(open());
}

TEST_F(Level22, ResetStartsWithEverySwitchOpenAgain) {
  tap(1);
  tap(2);
  g.play("tap obJReset\n");
  ASSERT_EQ(g.world().sceneName(), "rm22");
  EXPECT_EQ(values().all(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(picture(k), "sprSwitchOpen") << k;
  tap(4);
  tap(6);
  EXPECT_FALSE(open());  // switch 1 was turned back by the reset
  tap(1);
  EXPECT_TRUE(open());
}

}  // namespace
}  // namespace korvane
