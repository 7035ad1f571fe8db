// Level 77's hexagon flower: turns, the meeting edges and the solution test as plain rules, then
// the seven hexagons in the real scene (random start, taps that reach two pictures, the door).
#include "levels/boards/hexagons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/level_frame.h"
#include "levels/boards/hexagons_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using hexagons::Edges;
using hexagons::Flower;

Edges turned(Edges e, int turns) {
  for (int t = 0; t < turns; ++t) hexagons::turn(e);
  return e;
}

TEST(HexagonRules, ATurnShiftsTheSlotsAndSixTurnsAreNone) {
  Edges e = hexagons::kStart[1];  // R R G B B R
  hexagons::turn(e);
  EXPECT_EQ(e, (Edges{"R", "G", "B", "B", "R", "R"}));
  for (int k = 0; k < hexagons::kHexagons; ++k) EXPECT_EQ(turned(hexagons::kStart[k], 6), hexagons::kStart[k]) << k;
}

TEST(HexagonRules, OnlyTheStartingFlowerAndItsHalfTurnedMiddlePass) {
  int passed = 0;
  int turns[hexagons::kHexagons] = {};
  for (int code = 0; code < 6 * 6 * 6 * 6 * 6 * 6 * 6; ++code) {
    Flower f;
    for (int k = 0, c = code; k < hexagons::kHexagons; ++k, c /= 6) {
      turns[k] = c % 6;
      f[k] = turned(hexagons::kStart[k], turns[k]);
    }
    if (!hexagons::solved(f)) continue;
    ++passed;
    for (int k = 0; k < hexagons::kHexagons; ++k) EXPECT_EQ(turns[k], k == 3 ? turns[3] : 0) << code;
    EXPECT_TRUE(turns[3] == 0 || turns[3] == 3) << code;
  }
  EXPECT_EQ(passed, 2);
}

TEST(HexagonRules, MeetingsAreOppositeSlotsOfNeighboursInTheLayout) {
  // Outward directions of slots 1 to 6 on the screen (y down).
  const double s = std::sqrt(3.0) / 2;
  const double dir[6][2] = {{-0.5, -s}, {0.5, -s}, {1, 0}, {0.5, s}, {-0.5, s}, {-1, 0}};
  const double step = std::sqrt(3.0) * kHexRadius + kHexGap;
  int touches4 = 0;
  for (const hexagons::Meeting& m : hexagons::kMeetings) {
    EXPECT_EQ((m.sa + 2) % 6 + 1, m.sb) << m.a << "/" << m.b;
    double ax, ay, bx, by;
    hexagons::centreOf(m.a, 300, 236, kHexRadius, kHexGap, ax, ay);
    hexagons::centreOf(m.b, 300, 236, kHexRadius, kHexGap, bx, by);
    EXPECT_NEAR(bx - ax, step * dir[m.sa - 1][0], 1e-9) << m.a << "/" << m.b;
    EXPECT_NEAR(by - ay, step * dir[m.sa - 1][1], 1e-9) << m.a << "/" << m.b;
    touches4 += m.a == 4 || m.b == 4;
  }
  EXPECT_EQ(touches4, 6);
}

TEST(HexagonRules, InsideAPointUpHexagon) {
  struct Case {
    double dx, dy;
    bool inside;
  } cases[] = {
      {0, 0, true},     {0, -79, true},   {0, 81, false},  {69, 0, true},    {70, 0, false},
      {60, -45, true},  {60, -46, false},  // just under and over the upper right slope
      {-60, 45, true},  {-60, 46, false}, {75, 75, false},
  };
  for (const Case& c : cases) EXPECT_EQ(hexagons::insideHexagon(c.dx, c.dy, 80), c.inside) << c.dx << "," << c.dy;
}

// --- the real scene --------------------------------------------------------------------------

const char* const kTypes[7] = {"objH1", "objH2", "objH3", "objH4", "objH5", "objH6", "objH7"};

class Hexagons77 : public ::testing::Test {
 protected:
  void SetUp() override {
    g.writeSave("[GameData]\nCurrentLevel=77\nLevelOpen77=1\nNewGame=1\n");
    g.restart();
    g.play("seed 11\ntap objContinue\nframes 1\n");
    ASSERT_EQ(g.world().sceneName(), "rm77");
  }
  Actor* hex(int k) { return g.world().find(kTypes[k - 1]); }
  Flower& colours() { return g.world().values<HexagonValues>().h; }
  // Every hexagon's colours are its starting colours turned as far as its picture is.
  void expectPicturesAgree(const std::string& when) {
    for (int k = 1; k <= 7; ++k) {
      double a = hex(k)->angle;
      EXPECT_EQ(std::fmod(a, 60), 0) << when;
      EXPECT_EQ(colours()[k - 1], turned(hexagons::kStart[k - 1], int(a / 60))) << "hexagon " << k << " " << when;
    }
  }
  testing::TestGame g;
};

TEST_F(Hexagons77, PicturesAndColoursAgreeFromTheRandomStartOnAndTheRightTapsOpenTheDoor) {
  expectPicturesAgree("at the start");
  for (int k = 1; k <= 7; ++k) {
    double nx, ny;
    hexagons::centreOf(k, 300, 236, kHexRadius, kHexGap, nx, ny);
    EXPECT_LE(std::fabs(hex(k)->x - nx), 1.01) << k;
    EXPECT_LE(std::fabs(hex(k)->y - ny), 1.01) << k;
  }
  // Hexagon k, started i turns away, is home after 6 - i more taps; the door opens on the last.
  std::string taps;
  for (int k = 1; k <= 7; ++k)
    for (int t = 0; t < (6 - int(hex(k)->angle / 60)) % 6; ++t) taps += std::string("tap ") + kTypes[k - 1] + "\n";
  g.play(taps);
  expectPicturesAgree("after the taps");
  EXPECT_TRUE(doorOpen(g.world()));
  EXPECT_EQ(g.saveValue("Level77"), "1");
  g.play("tap objH2\n");  // turned away again: the door closes, the record keeps the solve
  EXPECT_FALSE(doorOpen(g.world()));
  EXPECT_EQ(g.saveValue("Level77"), "1");
  for (int t = 0; t < 5; ++t) g.play("tap objH2\n");
  expectPicturesAgree("after six taps on hexagon 2");
  EXPECT_TRUE(doorOpen(g.world()));
}

TEST_F(Hexagons77, AFinishedStartOpensOnlyOnATapThatLeavesItFinished) {
  for (int k = 1; k <= 7; ++k) {  // as if every hexagon had drawn 0
    hex(k)->angle = 0;
    colours()[k - 1] = hexagons::kStart[k - 1];
  }
  g.play("frames 1\n");
  EXPECT_FALSE(doorOpen(g.world()));
  const bool after[3] = {false, false, true};
  for (bool open : after) {
    g.play("tap objH4\n");
    EXPECT_EQ(doorOpen(g.world()), open);
  }
}

TEST_F(Hexagons77, ATapTurnsOnlyTheHexagonWhoseShapeHoldsThePoint) {
  double before[8];
  for (int k = 1; k <= 7; ++k) before[k] = hex(k)->angle;
  // Inside hexagon 4, and inside the picture squares of hexagons 1 and 3 as well.
  double px = hex(4)->x - 10, py = hex(4)->y - 66;
  ASSERT_TRUE(hex(1)->covers(px, py));
  g.play("tap " + std::to_string(px) + " " + std::to_string(py) + "\n");
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(hex(k)->angle, k == 4 ? std::fmod(before[4] + 60, 360) : before[k]) << k;
  // In the corner of hexagon 3's upright picture square, outside every hexagon: nothing turns.
  hex(3)->angle = 0;
  colours()[2] = hexagons::kStart[2];
  px = hex(3)->x - 77;
  py = hex(3)->y - 76;
  ASSERT_TRUE(hex(3)->covers(px, py));
  g.play("tap " + std::to_string(px) + " " + std::to_string(py) + "\n");
  EXPECT_EQ(hex(3)->angle, 0);
  EXPECT_EQ(colours()[2], hexagons::kStart[2]);
}

}  // namespace
}  // namespace korvane
