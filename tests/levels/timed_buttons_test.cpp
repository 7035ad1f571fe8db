// Level 62: the three timed buttons and the stopwatch.
#include "levels/numbers/timed_buttons.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/world.h"
#include "levels/numbers/timed_buttons_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace tb = timed_buttons;
using testing::TestGame;

// A hold is right when it lies strictly within 800 ms of the button's seconds: for 4 s, 3201 to
// 4799 ms pass while 3200 and 4800 fail. The negative case shows that the sign of a reading
// counts.
TEST(TimedButtonsRules, TheWindowLeavesOutBothEdges) {
  struct Case {
    long long ms;
    double seconds;
    bool right;
  } cases[] = {
      {3200, 4, false}, {3201, 4, true}, {3300, 4, true},  {4000, 4, true},  {4700, 4, true},   {4799, 4, true},
      {4800, 4, false}, {0, 4, false},   {1200, 2, false}, {1201, 2, true},  {2799, 2, true},   {2800, 2, false},
      {5200, 6, false}, {5201, 6, true}, {6799, 6, true},  {6800, 6, false}, {-6000, 6, false},
  };
  for (const Case& c : cases) EXPECT_EQ(tb::heldRight(c.ms, c.seconds), c.right) << c.ms << " ms for " << c.seconds;
  // Readings are whole milliseconds, so 96 frames of a 30-frame clock are exactly 3200 ms.
  EXPECT_EQ(tb::wholeMillis(96 * 1000.0 / 30), 3200);
  // A reading that is not a number becomes 0, which lies below the window of each button.
  EXPECT_EQ(tb::wholeMillis(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(TimedButtonsRules, FlagsAndTheStopwatch) {
  // The flags do not follow the order of the seconds: 4 s sets t1, 2 s sets t2 and 6 s sets t3.
  // Any other length gives 0, no flag.
  EXPECT_EQ(tb::flagFor(4), 1);
  EXPECT_EQ(tb::flagFor(2), 2);
  EXPECT_EQ(tb::flagFor(6), 3);
  EXPECT_EQ(tb::flagFor(3), 0);
  EXPECT_EQ(tb::stopwatchTurn(0), 0);
  EXPECT_EQ(tb::stopwatchTurn(2500), 90);
  EXPECT_EQ(tb::stopwatchTurn(12500), 90);  // one turn every ten seconds
  EXPECT_EQ(tb::stopwatchTurn(-5), 0);
}

class Level62 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(62); }
  // Buttons are told apart by their seconds, the setup number butt, not by their order in the
  // scene.
  Actor* button(int seconds) {
    for (Actor* a : g.world().actors())
      if (a->type() == "objButton62" && a->setupNumber("butt") == seconds) return a;
    return nullptr;
  }
  // The clock runs at 30 frames a second, so 60 frames make a hold of 2000 ms.
  void hold(int seconds, int frames) {
    g.play("hold objButton62 butt=" + std::to_string(seconds) + " " + std::to_string(frames) + "\n");
  }
  // Gives the point as text for the press, move and release commands, for tests where a press and
  // its release need separate handling. The button must exist, as its pointer is used unchecked.
  std::string centre(int seconds) {
    double cx, cy;
    button(seconds)->pictureCentre(cx, cy);
    return std::to_string(cx) + " " + std::to_string(cy);
  }
  bool open() { return g.world().find("objSafeDoor")->pictureName() == "sprSafeDoorOpen"; }
  TimedButtonValues& values() { return g.world().values<TimedButtonValues>(); }
  TestGame g;
};

TEST_F(Level62, EachButtonTurnsGreenForARightHoldInAnyOrder) {
  hold(6, 150);  // 5 s: too short for six
  EXPECT_EQ(values().totalTime, 5000);
  EXPECT_EQ(button(6)->pictureName(), "sprL62Button");
  hold(6, 180);
  EXPECT_EQ(button(6)->pictureName(), "sprGreenButton");
  EXPECT_EQ(values().t3, 1);
  hold(2, 60);
  EXPECT_EQ(values().t2, 1);
  EXPECT_FALSE(open());
  // 141 frames are 4700 ms, inside the window. This is the third flag, and only now does the door
  // open.
  hold(4, 141);  // 4.7 s
  EXPECT_EQ(values().t1, 1);
  EXPECT_TRUE(open());
  EXPECT_EQ(g.saveValue("Level62"), "1");
  hold(2, 200);  // green is final: a wrong hold later changes nothing, the door stays open
  EXPECT_EQ(button(2)->pictureName(), "sprGreenButton");
  EXPECT_TRUE(open());
}

TEST_F(Level62, AHoldTooLongOrTooShortLeavesTheButton) {
  // 144 and 96 frames land exactly on the two edges of the window, 4800 and 3200 ms, and both are
  // refused.
  hold(4, 144);  // 4.8 s
  hold(4, 96);   // 3.2 s
  hold(2, 20);
  EXPECT_EQ(button(4)->pictureName(), "sprL62Button");
  EXPECT_EQ(button(2)->pictureName(), "sprL62Button");
  EXPECT_EQ(values().t1 + values().t2 + values().t3, 0);
  // Every button draws its seconds on itself.
  bool drawn = false;
  for (const DrawCommand& c : g.textsDrawn())
    if (c.text == "6" && c.x == button(6)->x + 20 && c.y == button(6)->y + 20 && c.style.font == "fontA26B")
      drawn = true;
  EXPECT_TRUE(drawn);
}

TEST_F(Level62, AReleaseOutsideKeepsTheStartForTheNextReleaseOverTheButton) {
  // The release lands off the button, so it neither judges the hold nor clears its start.
  g.play("press " + centre(2) + "\nframes 30\nrelease 700 200\nframes 29\n");
  EXPECT_EQ(button(2)->pictureName(), "sprL62Button");
  // Pressed again 29 frames later: still timed from the first press, 2 s ago in all.
  g.play("press " + centre(2) + "\nframes 1\nrelease " + centre(2) + "\nframes 1\n");
  // 30 + 29 + 1 frames are 60, or 2000 ms. Had the second press restarted the timing, the hold
  // would be a single frame and t2 would stay 0.
  EXPECT_EQ(values().totalTime, 2000);
  EXPECT_EQ(values().t2, 1);
}

TEST_F(Level62, APressDraggedOntoTheButtonIsTimedFromItsFirstFrameThere) {
  // The press begins off the buttons. Counted from there, the hold would be 180 frames, 6000 ms,
  // and wrong for this button; counted from its arrival it is 120 frames, 4000 ms.
  g.play("press 320 560\nframes 60\nmove " + centre(4) + "\nframes 120\nrelease " + centre(4) + "\nframes 1\n");
  EXPECT_EQ(values().totalTime, 4000);
  EXPECT_EQ(values().t1, 1);
}

TEST_F(Level62, ResetBringsBackThreeUnlitButtons) {
  // A right hold, so there is a flag and a green picture for the reset to clear.
  hold(2, 60);
  g.play("tap objReset\n");
  EXPECT_EQ(values().t2, 0);
  EXPECT_EQ(button(2)->pictureName(), "sprL62Button");
}

}  // namespace
}  // namespace korvane
