// Level 49's turning wheels: turning forward and back, the three taps, the scramble and the
// shortest way back to upright as plain rules, and the workshop played in its scene.
#include "levels/numbers/turning_wheels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <queue>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;
using wheels::Angles;

TEST(WheelRules, TurningKeepsAnglesFrom0To360) {
  struct Case {
    double angle;
    bool forward;
    double by, gives;
  } cases[] = {
      {320, true, 40, 360}, {360, true, 40, 40}, {0, true, 40, 40},   {280, true, 80, 360},
      {40, false, 80, 320}, {80, false, 80, 0},  {0, false, 40, 320}, {360, false, 40, 320},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.forward ? wheels::forward(c.angle, c.by) : wheels::back(c.angle, c.by), c.gives)
        << c.angle << (c.forward ? " forward " : " back ") << c.by;
  EXPECT_TRUE(wheels::upright(0));
  EXPECT_TRUE(wheels::upright(360));
  EXPECT_FALSE(wheels::upright(40));
}

TEST(WheelRules, EachTapTurnsItsWheelForwardAndAnotherBack) {
  struct Case {
    int tap;
    Angles after;  // from 40, 40, 40
  } cases[] = {{1, {80, 320, 40}}, {2, {40, 80, 320}}, {3, {0, 40, 80}}, {4, {40, 40, 40}}};
  for (const Case& c : cases) {
    Angles a{40, 40, 40};
    wheels::tap(a, c.tap);
    EXPECT_EQ(a, c.after) << c.tap;
  }
  EXPECT_EQ(wheels::scrambled(), (Angles{280, 280, 360}));
}

// The start is solvable, and the shortest solve takes 7 taps: four on wheel 1, one on wheel 2
// and two on wheel 3, in any order.
TEST(WheelRules, TheShortestSolveFromTheStartTakesSevenTaps) {
  auto key = [](const Angles& a) {
    std::string k;
    for (double x : a) k += std::to_string(static_cast<int>(x) % 360) + ",";
    return k;
  };
  std::map<std::string, int> dist;
  std::queue<Angles> todo;
  dist[key(wheels::scrambled())] = 0;
  todo.push(wheels::scrambled());
  int shortest = -1;
  while (!todo.empty() && shortest < 0) {
    Angles a = todo.front();
    todo.pop();
    if (wheels::allUpright(a)) shortest = dist[key(a)];
    for (int k = 1; k <= 3; ++k) {
      Angles b = a;
      wheels::tap(b, k);
      if (dist.emplace(key(b), dist[key(a)] + 1).second) todo.push(b);
    }
  }
  EXPECT_EQ(shortest, 7);
  for (const char* order : {"1111233", "3321111", "1213131"}) {
    Angles a = wheels::scrambled();
    for (const char* t = order; *t; ++t) {
      EXPECT_FALSE(wheels::allUpright(a)) << order;
      wheels::tap(a, *t - '0');
    }
    EXPECT_TRUE(wheels::allUpright(a)) << order;
  }
}

TEST(TurningWheels, TheSceneStartsScrambledAndShowsTheCodeWhileAllAreUpright) {
  TestGame g;
  g.enterLevel(49);
  auto angles = [&] {
    return Angles{g.world().find("objPiano1")->angle, g.world().find("objPiano2")->angle,
                  g.world().find("objPiano3")->angle};
  };
  EXPECT_EQ(angles(), (Angles{280, 280, 360}));
  g.play("tap objPiano3\ntap objPiano1\ntap objPiano1\ntap objPiano2\ntap objPiano1\ntap objPiano3\n");
  EXPECT_EQ(g.findText(kLevel49Code), nullptr);
  g.play("tap objPiano1\n");
  EXPECT_TRUE(wheels::allUpright(angles()));
  const DrawCommand* code = g.findText(kLevel49Code);
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->x, 700);
  EXPECT_EQ(code->y, 100);
  g.play("tap objPiano2\n");
  EXPECT_EQ(g.findText(kLevel49Code), nullptr);

  // Every start scrambles to the same start: the reset button, and the way back from the keypad.
  g.play("tap objReset\n");
  EXPECT_EQ(angles(), (Angles{280, 280, 360}));
  g.play("tap objSafeDoor\nkey 8\nkey 6\nkey 2\nkey 4\nkey 1\nkey Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm49");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(angles(), (Angles{280, 280, 360}));
}

// A turned wheel's picture reaches over its neighbour's with a corner; a tap there, off both
// wheels' rims, turns nothing.
TEST(TurningWheels, ATapOnTheCornersBetweenTwoWheelsTurnsNeither) {
  TestGame g;
  g.enterLevel(49);
  World& w = g.world();
  Actor* a = w.find("objPiano1");
  Actor* b = w.find("objPiano2");
  ASSERT_TRUE(a && b);
  a->angle = b->angle = 45;  // the wheels' turns are their pictures' angles
  double hitX = -1, hitY = -1;
  for (double x = a->x; x < b->x && hitX < 0; x += 1)
    for (double y = a->y - 120; y < a->y + 120 && hitX < 0; y += 1)
      if (a->covers(x, y) && b->covers(x, y) && std::hypot(x - a->x, y - a->y) > 80 &&
          std::hypot(x - b->x, y - b->y) > 80)
        hitX = x, hitY = y;
  ASSERT_GE(hitX, 0) << "the turned pictures share a corner";
  Angles before{a->angle, b->angle, w.find("objPiano3")->angle};
  g.play("tap " + std::to_string(static_cast<int>(hitX)) + " " + std::to_string(static_cast<int>(hitY)) + "\n");
  EXPECT_EQ((Angles{a->angle, b->angle, w.find("objPiano3")->angle}), before);
}

// The panel shows what each wheel drives: a brass rod from each wheel to the one its tap turns
// back, with one arrowhead at the driven wheel for each 40-degree step back (two, two, one).
TEST(TurningWheels, RodsShowWhichWheelEachTapTurnsBack) {
  TestGame g;
  g.enterLevel(49);
  g.play("frames 1\n");
  World& w = g.world();
  const Actor* wheel[3] = {w.find("objPiano1"), w.find("objPiano2"), w.find("objPiano3")};
  auto near = [&](int k, double x, double y, double r = 80) {
    return std::hypot(x - wheel[k]->x, y - wheel[k]->y) <= r;
  };
  int rodsFrom[3] = {}, rodsInto[3] = {}, heads[3] = {};
  for (const DrawCommand& c : w.lastFrame().commands) {
    if (c.kind != DrawCommand::Kind::Line || c.width != 5 || c.colour != Colour::fromHex(0xC9A227)) continue;
    const bool head = std::hypot(c.x2 - c.x, c.y2 - c.y) < 20;
    for (int k = 0; k < 3; ++k) {
      if (head && near(k, c.x, c.y, 100)) ++heads[k];
      if (!head && near(k, c.x, c.y) && !near(k, c.x2, c.y2)) ++rodsFrom[k];
      if (!head && near(k, c.x2, c.y2) && !near(k, c.x, c.y)) ++rodsInto[k];
    }
  }
  EXPECT_EQ(std::vector<int>(rodsFrom, rodsFrom + 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(std::vector<int>(rodsInto, rodsInto + 3), (std::vector<int>{1, 1, 1}));
  // Two strokes an arrowhead: wheel 1 is turned back one step (by wheel 3), wheels 2 and 3 two.
  EXPECT_EQ(std::vector<int>(heads, heads + 3), (std::vector<int>{2, 4, 4}));
}

}  // namespace
}  // namespace korvane
