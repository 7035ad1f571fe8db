// The switch puzzles: level 22's knife switches against the wiring card, level 68's lamp.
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
  for (const Case& c : cases) EXPECT_EQ(switches::solved(c.states), c.matches);
  // An Either place takes any state, even a strange one.
  std::array<Need, 6> any = {Need::Either, Need::Either, Need::Either, Need::Either, Need::Either, Need::Either};
  EXPECT_TRUE(switches::solved({7, -1, 0, 1, 0, 1}, any));
}

TEST(SwitchRules, TheLampTableFirstMatchWins) {
  using switches::Lamp;
  struct Case {
    int s1, s2, s3;
    Lamp lamp;
    const char* picture;
    const char* number;
  } cases[] = {
      {0, 0, 0, Lamp::White, "spr68white", ""},    {0, 1, 0, Lamp::Yellow, "spr68yellow", "914"},
      {0, 1, 1, Lamp::Green, "spr68green", "583"}, {1, 1, 0, Lamp::Blue, "spr68blue", "207"},
      {1, 0, 0, Lamp::White, "spr68white", ""},    {0, 0, 1, Lamp::White, "spr68white", ""},
      {1, 1, 1, Lamp::White, "spr68white", ""},    {1, 0, 1, Lamp::White, "spr68white", ""},
  };
  for (const Case& c : cases) {
    Lamp l = switches::lampFor(c.s1, c.s2, c.s3);
    EXPECT_EQ(l, c.lamp) << c.s1 << c.s2 << c.s3;
    EXPECT_STREQ(switches::lampPicture(l), c.picture);
    EXPECT_EQ(switches::lampOfPicture(c.picture), l);
    EXPECT_STREQ(switches::lampNumber(l), c.number);
  }
  EXPECT_EQ(switches::lampOfPicture("sprSafe"), Lamp::White);
  EXPECT_EQ(switches::flipped(0), 1);
  EXPECT_EQ(switches::flipped(1), 0);
}

// Level 22 entered the way a player comes back to it.
class Level22 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(22); }
  std::string picture(int k) {
    for (Actor* a : g.world().actors())
      if (a->type() == "objSwitch22" && a->setupNumber("switchNumber") == k) return a->pictureName();
    return "<none>";
  }
  void tap(int k) { g.play("tap objSwitch22 switchNumber=" + std::to_string(k) + "\n"); }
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
  g.play("tap objReset\n");
  ASSERT_EQ(g.world().sceneName(), "rm22");
  EXPECT_EQ(values().all(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(picture(k), "sprSwitchOpen") << k;
  tap(4);
  tap(6);
  EXPECT_FALSE(open());  // switch 1 was turned back by the reset
  tap(1);
  EXPECT_TRUE(open());
}

class Level68 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(68); }
  Actor* lever(int k) {
    for (Actor* a : g.world().actors())
      if (a->type() == "obj68Switch" && a->setupNumber("sw") == k) return a;
    return nullptr;
  }
  std::string lamp() { return g.world().find("objLight68")->pictureName(); }
  void turn(int k) { g.play("tap obj68Switch sw=" + std::to_string(k) + "\n"); }
  TestGame g;
};

TEST_F(Level68, EachReleaseTurnsTheLeverOverAndRecoloursTheLamp) {
  EXPECT_EQ(lamp(), "spr68white");
  turn(2);
  EXPECT_EQ(lever(2)->angle, 180);
  EXPECT_EQ(lamp(), "spr68yellow");
  ASSERT_NE(g.findText("914"), nullptr);  // the yellow glass's number
  turn(3);
  EXPECT_EQ(lamp(), "spr68green");
  ASSERT_NE(g.findText("583"), nullptr);
  EXPECT_EQ(g.findText("914"), nullptr);
  turn(1);  // all three on
  EXPECT_EQ(lamp(), "spr68white");
  turn(3);
  EXPECT_EQ(lamp(), "spr68blue");
  turn(2);
  EXPECT_EQ(lever(2)->angle, 360);
  EXPECT_EQ(g.world().values<SwitchValues>().all(), (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(lamp(), "spr68white");
  // The lamp only gives the code: the safe stays shut until it is typed on the keypad.
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorClose");
}

TEST_F(Level68, APressLetGoOutsideTheSwitchChangesNothing) {
  Actor* s = lever(2);
  double cx, cy;
  s->pictureCentre(cx, cy);
  g.play("press " + std::to_string(cx) + " " + std::to_string(cy) + "\nframes 2\nrelease 500 560\nframes 1\n");
  EXPECT_EQ(s->angle, 0);
  EXPECT_EQ(g.world().values<SwitchValues>().s2, 0);
  EXPECT_EQ(lamp(), "spr68white");
}

TEST_F(Level68, TheSwitchesWaitUnderTheKeypadAndAResetTurnsThemOff) {
  turn(2);
  turn(3);
  const std::string lit = lamp();
  g.play("tap objSafeDoor\nkey Escape\n");
  ASSERT_EQ(g.world().sceneName(), "rm68");
  EXPECT_EQ(g.world().values<SwitchValues>().all(), (std::array<int, 6>{0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(lever(2)->angle, 180);
  EXPECT_EQ(lamp(), lit);
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().values<SwitchValues>().all(), (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(lever(2)->angle, 0);
  EXPECT_EQ(lamp(), "spr68white");
}

}  // namespace
}  // namespace korvane
