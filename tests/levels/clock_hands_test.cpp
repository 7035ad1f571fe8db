// Level 10's clock: the rules alone from tables, then the hands in their scene.
#include "levels/interactions/clock_hands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "levels/interactions/clock_hands_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(ClockRules, AnglesOfTheTimeNow) {
  struct Case {
    int h, m, hour, minute;
  } cases[] = {
      {10, 0, 150, 90},  {10, 7, 150, 48},  {3, 16, 0, 354}, {3, 45, 0, 180},   {0, 30, 90, 270},
      {12, 30, 90, 270}, {23, 59, 120, 96}, {13, 15, 60, 0}, {6, 35, 270, 240},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clock::hourAngle(c.h), c.hour) << c.h << ":" << c.m;
    EXPECT_EQ(clock::minuteAngle(c.m), c.minute) << c.h << ":" << c.m;
  }
}

TEST(ClockRules, ATapTurnsThirtyDegreesClockwiseWithinTheDial) {
  EXPECT_EQ(clock::turn(90), 60);
  EXPECT_EQ(clock::turn(30), 0);
  EXPECT_EQ(clock::turn(0), 330);
  EXPECT_EQ(clock::turn(390), 0);  // 360 becomes 0
  double a = 90;
  for (int tap = 0; tap < 12; ++tap) {
    a = clock::turn(a);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
  EXPECT_EQ(a, 90) << "twelve taps go once round";
}

TEST(ClockRules, TheMinuteHandMayBeUpToAFiveMinuteMarkAwayButNotAroundTheTop) {
  struct Case {
    int h, m;
    double hourHand, minuteHand;
    bool right;
  } cases[] = {
      {10, 0, 150, 90, true},  {10, 0, 150, 60, false},  {10, 0, 120, 90, false}, {10, 7, 150, 60, true},
      {10, 7, 150, 30, true},  {10, 7, 150, 0, false},   {3, 16, 0, 330, true},   {3, 16, 0, 0, false},
      {3, 45, 0, 180, true},   {3, 45, 330, 180, false}, {0, 30, 90, 270, true},  {12, 30, 90, 270, true},
      {3, 10, 0, 30, true},    {3, 10, 0, 0, false},     {3, 10, 0, 60, false},   {3, 57, 0, 90, true},
      {3, 57, 330, 90, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(clock::showsTime(c.hourHand, c.minuteHand, c.h, c.m), c.right)
        << c.h << ":" << c.m << " with hands at " << c.hourHand << " and " << c.minuteHand;
}

TEST(ClockRules, APointLiesOnAHandByItsShapeAtItsAngle) {
  const clock::HandShape hand{100, 20, 10, 4};
  struct Case {
    double px, py, angle;
    bool on;
  } cases[] = {
      {150, 100, 0, true},                                                // halfway along, pointing to 3
      {110, 109, 0, true},   {110, 111, 0, false},                        // the hand's side near the pivot
      {195, 104, 0, true},   {195, 106, 0, false},                        // narrower near the tip
      {201, 100, 0, false},  {81, 100, 0, true},    {79, 100, 0, false},  // tip and tail
      {100, 50, 90, true},   {150, 100, 90, false},                       // pointing to 12, y grows downward
      {100, 150, 270, true}, {100, 50, 270, false}, {135, 65, 45, true},
      {135, 135, 45, false},  // turned half way between
  };
  for (const Case& c : cases)
    EXPECT_EQ(clock::onHand(c.px, c.py, 100, 100, c.angle, hand), c.on) << c.px << "," << c.py << " at " << c.angle;
}

Actor* hour(TestGame& g) {
  return g.world().find("objShortArm");
}
Actor* minute(TestGame& g) {
  return g.world().find("objLongArm");
}

void enterLevel10(TestGame& g, const std::string& time, const std::string& save = "") {
  g.writeSave("[GameData]\nCurrentLevel=10\nNewGame=1\nLevelOpen10=1\n" + save);
  g.restart();
  g.play("clock " + time + "\ntap objContinue\n");
  ASSERT_EQ(g.world().sceneName(), "rm10");
}

TEST(Clock, TenHourTapsAtTenOClockOpenTheSafeAfterARestart) {
  TestGame g;
  enterLevel10(g, "10:00");
  EXPECT_EQ(hour(g)->angle, 90);
  EXPECT_EQ(minute(g)->angle, 90);
  for (int tap = 1; tap <= 9; ++tap) g.play("tap objShortArm\n");
  EXPECT_EQ(hour(g)->angle, 180);
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorClose");
  Actor* before = hour(g);
  g.play("tap objShortArm\n");
  EXPECT_NE(hour(g), before) << "the scene started again";
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(hour(g)->angle, 150);
  EXPECT_EQ(minute(g)->angle, 90);
  EXPECT_EQ(g.saveValue("Level10"), "0");
  EXPECT_EQ(g.saveValue("NewGame"), "1");
}

TEST(Clock, WhereBothHandsLieOnlyTheHourHandTurns) {
  // Both hands at 12; each point is tapped on a fresh clock. The hands take a fingertip-wide
  // band: the hour hand reaches 70 px from the pivot and wins where both lie, the minute hand
  // 140 px, so its end beyond the hour hand stays a fingertip long.
  struct Case {
    double dx, up;
    int hour, minute;
  } cases[] = {
      {0, 10, 60, 90},  {0, 69, 60, 90},  {30, 40, 60, 90},   // on both: the hour hand
      {0, 71, 90, 60},  {-30, 130, 90, 60}, {0, 139, 90, 60},  // beyond the hour hand
      {0, 142, 90, 90}, {36, 100, 90, 90},  {-36, 40, 90, 90},  // past the tip, beside both
  };
  TestGame g;
  enterLevel10(g, "4:40");
  for (const Case& c : cases) {
    g.play("tap objReset\n");
    const double px = hour(g)->x + c.dx, py = hour(g)->y - c.up;
    g.play("tap " + std::to_string(px) + " " + std::to_string(py) + "\n");
    EXPECT_EQ(hour(g)->angle, c.hour) << c.dx << ", " << c.up << " above the pivot";
    EXPECT_EQ(minute(g)->angle, c.minute) << c.dx << ", " << c.up << " above the pivot";
  }
  // Turned apart, a tap where only the minute hand lies near the pivot turns it.
  g.play("tap objReset\n");
  for (int tap = 0; tap < 3; ++tap) g.play("tap objShortArm\n");  // the hour hand to 3
  EXPECT_EQ(hour(g)->angle, 0);
  g.play("tap " + std::to_string(hour(g)->x) + " " + std::to_string(hour(g)->y - 45) + "\n");
  EXPECT_EQ(minute(g)->angle, 60);
  EXPECT_EQ(hour(g)->angle, 0);
}

TEST(Clock, OpenedOnTheKeypadTheHandsShowTheTime) {
  TestGame g;
  enterLevel10(g, "6:35");
  g.play("tap objSafeDoor\nkey 6\nkey 3\nkey 5\nkey Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm10");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(hour(g)->angle, 270);
  EXPECT_EQ(minute(g)->angle, 240);
  // Back from the keypad without a code the door stays shut and the hands at 12.
  g.play("tap objReset\ntap objSafeDoor\nkey Escape\n");
  EXPECT_EQ(hour(g)->angle, 90);
}

TEST(Clock, ARightClockOpensTheDoorWhateverTheRecordHeld) {
  TestGame g;
  enterLevel10(g, "12:30", "Level10=0\n");
  g.play("tap objSafeDoor\nkey Escape\ntap objSafeDoor\nkey Escape\n");  // two visits to the keypad
  ASSERT_EQ(g.world().sceneName(), "rm10");
  // Tap the minute hand beyond the hour hand's tip, where it lies alone.
  for (int tap = 0; tap < 6; ++tap) {
    Actor* m = minute(g);
    const double r = m->angle * 3.14159265358979 / 180;
    g.play("tap " + std::to_string(m->x + 115 * std::cos(r)) + " " + std::to_string(m->y - 115 * std::sin(r)) + "\n");
  }
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(minute(g)->angle, 270);
  EXPECT_EQ(hour(g)->angle, 90);
}

}  // namespace
}  // namespace korvane
