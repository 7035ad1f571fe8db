// Level 75: the ship on the sea chart, moved by eight base-two levers in eight turns.
#include "levels/numbers/point_turns.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace pt = point_turns;
using testing::TestGame;

TEST(PointTurnsRules, LeversAddAndTakeAwayTheirValueOneTurnEach) {
  pt::Point p;
  bool x8 = false, x2 = false, x1 = false, y4 = false, y2 = false;
  struct Step {
    bool* lever;
    const char* type;
    int value;
    int x, y, turns;
  } steps[] = {
      {&x8, "x", 8, 8, 0, 7},  {&x2, "x", 2, 10, 0, 6}, {&x1, "x", 1, 11, 0, 5},
      {&y4, "y", 4, 11, 4, 4}, {&y2, "y", 2, 11, 6, 3},  // column 11, row 6 in five turns
      {&x1, "x", 1, 10, 6, 2},                           // turned off again: the value goes
      {&x1, "x", 1, 11, 6, 1}, {&y2, "y", 2, 11, 4, 0},
  };
  for (const Step& s : steps) {
    EXPECT_TRUE(pt::flip(p, *s.lever, s.type, s.value));
    EXPECT_EQ(p.pointValueX, s.x);
    EXPECT_EQ(p.pointValueY, s.y);
    EXPECT_EQ(p.totalTurns, s.turns);
  }
  // No turns left: nothing moves, the lever stays as it is.
  EXPECT_FALSE(pt::flip(p, y2, "y", 2));
  EXPECT_FALSE(y2);
  EXPECT_EQ(p.pointValueY, 4);
  // A lever that is not one of the eight never moves anything.
  pt::Point q;
  bool lever = false;
  EXPECT_FALSE(pt::flip(q, lever, "z", 4));
  EXPECT_FALSE(pt::flip(q, lever, "x", 3));
  EXPECT_EQ(q.totalTurns, 8);
}

TEST(PointTurnsRules, GridAndTheTurnsAnyTargetNeeds) {
  EXPECT_EQ(pt::gridX(15), 393.75);
  EXPECT_EQ(pt::gridY(15), 315);
  EXPECT_EQ(pt::turnsNeeded(0, 0), 0);
  EXPECT_EQ(pt::turnsNeeded(11, 6), 5);
  EXPECT_EQ(pt::turnsNeeded(15, 15), 8);  // the farthest square still fits in eight turns
}

class Level75 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(75); }
  // Moves the treasure mark to column c and row r, as if it had been drawn there.
  void target(int c, int r) { g.world().values<PointTurnsValues>().target = {c, r}; }
  Actor* lever(const std::string& type, int value) {
    for (Actor* a : g.world().actors())
      if (a->type() == "obj75Switch" && a->setupText("SwitchType") == type && a->setupNumber("SwitchValue") == value)
        return a;
    return nullptr;
  }
  void pull(const std::string& type, int value) {
    double cx, cy;
    lever(type, value)->pictureCentre(cx, cy);
    g.play("tap " + std::to_string(cx) + " " + std::to_string(cy) + "\n");
  }
  bool open() { return g.world().find("objSafeDoor")->pictureName() == "sprSafeDoorOpen"; }
  pt::Point& point() { return g.world().values<PointTurnsValues>().point; }
  TestGame g;
};

TEST_F(Level75, FiveTurnsBringTheShipToColumnElevenRowSix) {
  target(11, 6);
  g.play("frames 1\n");
  EXPECT_FALSE(open());
  pull("x", 8);
  pull("x", 2);
  pull("x", 1);
  pull("y", 4);
  EXPECT_FALSE(open());
  pull("y", 2);
  EXPECT_TRUE(open());
  EXPECT_EQ(g.saveValue("Level75"), "1");
  ASSERT_NE(g.findText("Turns left: 3"), nullptr);
  Actor* ship = g.world().find("obj75Point");
  EXPECT_EQ(ship->x, 288.75);
  EXPECT_EQ(ship->y, 126);
  pull("y", 2);  // sailing off again closes the door
  EXPECT_FALSE(open());
}

TEST_F(Level75, AfterEightTurnsTheLeversAreStuck) {
  target(15, 15);
  for (int v : {8, 4, 2, 1}) pull("x", v);
  for (int v : {8, 4, 2}) pull("y", v);
  pull("y", 8);  // the eighth turn undoes the row's 8
  EXPECT_EQ(point().totalTurns, 0);
  ASSERT_NE(g.findText("Turns left: 0"), nullptr);
  pull("y", 1);
  EXPECT_EQ(lever("y", 1)->angle, 0);
  EXPECT_EQ(point().pointValueX, 15);
  EXPECT_EQ(point().pointValueY, 6);
  EXPECT_FALSE(open());
  g.play("tap objReset\n");  // only a new start helps
  EXPECT_EQ(point().totalTurns, 8);
  EXPECT_EQ(point().pointValueX, 0);
}

TEST_F(Level75, ATargetAtTheOriginIsSolvedWithoutATapAndTheSafeTapWritesNothingNext) {
  target(0, 0);
  g.play("frames 1\n");
  EXPECT_TRUE(open());
  g.play("tap objSafe\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  EXPECT_EQ(g.saveValue("Level76"), "<missing>");
  EXPECT_EQ(g.saveValue("NewGame"), "1");
}

TEST_F(Level75, EveryStartDrawsATargetAndAShipMadeLaterStandsAtTheOrigin) {
  Actor* t = g.world().find("obj75Target");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(g.world().count("obj75Target"), 1);
  double c = t->x / pt::kColumnWidth, r = t->y / pt::kRowHeight;
  EXPECT_EQ(c, static_cast<int>(c));
  EXPECT_EQ(r, static_cast<int>(r));
  EXPECT_GE(c, 0);
  EXPECT_LE(c, 15);
  EXPECT_GE(r, 0);
  EXPECT_LE(r, 15);
  Actor* ship = g.world().create("obj75Point", 300, 200);
  EXPECT_EQ(ship->x, 0);
  EXPECT_EQ(ship->y, 0);
}

TEST(Level75Start, AReturnStartsOpenDoorClosesInTheFirstFrameAwayFromTheTarget) {
  // Back from the keypad with the level recorded as opened: only a target at the origin keeps it open.
  TestGame g;
  g.enterLevel(75, "NewGame=0\nLevel75=1\n");
  Actor* t = g.world().find("obj75Target");
  bool atOrigin = t->x == 0 && t->y == 0;
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), atOrigin ? "sprSafeDoorOpen" : "sprSafeDoorClose");
}

}  // namespace
}  // namespace korvane
