// Level 41's colour bulbs: the code of a sequence, the show's steps and the presses as plain
// rules, and the booth played in its scene: the show's timing, a Go tapped during a show, the
// code beside the Go button and on the keypad.
#include "levels/numbers/colour_bulbs.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "flow/keypad.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;
using Seq = std::array<int, 5>;

TEST(BulbRules, TheCodeIsTheProductOfTheSequenceTimes123) {
  struct Case {
    Seq sequence;
    double code;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 123},    {{1, 2, 3, 4, 5}, 14760}, {{5, 4, 3, 2, 1}, 14760},
      {{5, 5, 5, 5, 5}, 384375}, {{3, 4, 4, 1, 2}, 11808},
  };
  for (const Case& c : cases) EXPECT_EQ(bulbs::codeOf(c.sequence), c.code);
  EXPECT_EQ(bulbCodeText(14760), "14760");
  EXPECT_EQ(bulbCodeText(-99), "none");
  EXPECT_EQ(bulbCodeText(0), "none");
}

// The show, step by step, as the two timers run out: 20 dark, 40 lit, five times, then 20 dark
// and the press history cleared.
TEST(BulbRules, TheShowLightsEachStepInTurnAndThenClearsThePresses) {
  BulbValues v;
  EXPECT_FALSE(bulbs::matches(v));  // 9s against 8s: nothing shows before the first Go
  bulbs::TimerSets t = bulbs::go(v, {2, 2, 5, 1, 3});
  EXPECT_EQ(v.seq, 1);
  EXPECT_EQ(t.timer0, 20);
  EXPECT_EQ(t.timer1, 0);
  EXPECT_EQ(v.code, 2 * 2 * 5 * 1 * 3 * 123);
  const Seq lit[5] = {{0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, {0, 0, 1, 0, 0}};
  for (int step = 1; step <= 5; ++step) {
    t = bulbs::timer0(v);
    EXPECT_EQ(t.timer1, 40);
    EXPECT_EQ(t.timer0, 0);
    EXPECT_EQ(v.lit, lit[step - 1]) << step;
    bulbs::press(v, 4);  // presses during the show do not count
    EXPECT_EQ(v.click, (Seq{8, 8, 8, 8, 8}));
    t = bulbs::timer1(v);
    EXPECT_EQ(v.lit, (Seq{})) << "step " << step << " goes dark, also between two flashes of bulb 2";
    EXPECT_EQ(v.seq, step + 1);
    EXPECT_EQ(t.timer0, 20);
  }
  bulbs::press(v, 1);  // the first 20 frames of phase 6 take presses, then the history is wiped
  EXPECT_EQ(v.click, (Seq{8, 8, 8, 8, 1}));
  t = bulbs::timer0(v);
  EXPECT_EQ(t.timer0 + t.timer1, 0);
  EXPECT_EQ(v.click, (Seq{0, 0, 0, 0, 0}));
}

TEST(BulbRules, OnlyTheLastFivePressesCount) {
  BulbValues v;
  bulbs::go(v, {3, 4, 4, 1, 2});
  v.seq = 6;
  v.click = {0, 0, 0, 0, 0};
  for (int k : {5, 5, 3, 3, 4, 4, 1}) bulbs::press(v, k);  // wrong first, the right ones last
  EXPECT_FALSE(bulbs::matches(v));
  bulbs::press(v, 2);
  EXPECT_EQ(v.click, (Seq{3, 4, 4, 1, 2}));
  EXPECT_TRUE(bulbs::matches(v));
  EXPECT_EQ(v.lit, (Seq{0, 1, 0, 0, 0}));  // a press lights its bulb and darkens the others
  bulbs::release(v, 2);
  EXPECT_EQ(v.lit, (Seq{}));
  bulbs::press(v, 5);  // the next wrong press breaks the match
  EXPECT_FALSE(bulbs::matches(v));
  bulbs::press(v, 0);  // not a bulb
  bulbs::press(v, 6);
  EXPECT_EQ(v.click, (Seq{4, 4, 1, 2, 5}));
}

// How far a try has come, and whether a press broke it: the display's dots and its sign.
TEST(BulbRules, TheTryFollowsTheLatestPressesAlongTheSequence) {
  BulbValues v;
  bulbs::go(v, {3, 4, 4, 1, 2});
  v.seq = 6;
  v.click = {0, 0, 0, 0, 0};
  struct Case {
    int press;
    int progress;
    bool failed;
  } cases[] = {
      {3, 1, false}, {4, 2, false}, {1, 0, true},                  // the third bulb is wrong
      {3, 1, false}, {4, 2, false}, {3, 1, true},                  // wrong, but it is the first bulb again
      {4, 2, false}, {4, 3, false}, {1, 4, false}, {2, 5, false},  // the whole sequence
      {3, 1, false},                                               // a new try after a whole one
      {5, 0, true},
  };
  for (const Case& c : cases) {
    const int before = bulbs::progress(v);
    bulbs::press(v, c.press);
    EXPECT_EQ(bulbs::progress(v), c.progress) << "press " << c.press;
    EXPECT_EQ(bulbs::pressFailed(before, bulbs::progress(v)), c.failed) << "press " << c.press;
  }
}

// --- the booth in its scene --------------------------------------------------------

const char* const kBulbTypes[5] = {"objBulbBrown", "objBulbYellow", "objBulbGreen", "objBulbOrange", "objBulbBlue"};

class BulbGame : public ::testing::Test {
 protected:
  void SetUp() override {
    g.enterLevel(41);
    g.world().fixSeed(7);
    go = g.world().find("objLevel41Go");
    ASSERT_NE(go, nullptr);
  }
  BulbValues& v() { return g.world().values<BulbValues>(); }
  // A press on the Go button, handled in the next frame, and its release in the one after.
  void tapGo() { g.play("tap objLevel41Go\n"); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) g.world().frame();
  }
  template <class List>
  void pressBulbs(const List& s) {
    for (int k : s) g.play(std::string("tap ") + kBulbTypes[k - 1] + "\n");
  }
  std::string verdict(double code) {
    std::string typed = bulbCodeText(code);
    return scrLevelAnswer(g.world(), std::string(8 - typed.size(), ' ') + typed);
  }
  TestGame g;
  Actor* go = nullptr;
};

TEST_F(BulbGame, NoCodeBeforeTheFirstGoThenTheShowRuns320Frames) {
  EXPECT_EQ(v().code, -99);
  EXPECT_EQ(scrLevelAnswer(g.world(), "     123"), "red");
  g.play("frames 1\n");
  EXPECT_EQ(g.findText("none"), nullptr);

  g.world().pressAt(go->x, go->y);
  frames(1);  // the tap: the show starts, timer 0 counts 20
  g.world().releaseAt(go->x, go->y);
  ASSERT_EQ(v().seq, 1);
  EXPECT_EQ(verdict(v().code), "green");  // the code is made at once
  int lastStep = 0;
  for (int f = 1; f <= 320; ++f) {
    frames(1);
    int litCount = 0;
    for (int b : v().lit) litCount += b;
    int inStep = (f - 1) % 60;  // 0..19 dark, 20..59 lit
    if (f <= 300) {
      EXPECT_EQ(litCount, inStep >= 19 && inStep < 59 ? 1 : 0) << "frame " << f;
    }
    if (litCount) lastStep = v().seq;
    if (f < 320) {
      EXPECT_NE(v().click, (Seq{0, 0, 0, 0, 0})) << "frame " << f;
    }
  }
  EXPECT_EQ(lastStep, 5);
  EXPECT_EQ(v().seq, 6);
  EXPECT_EQ(v().click, (Seq{0, 0, 0, 0, 0}));  // 320 frames after the tap on Go
}

TEST_F(BulbGame, PressingTheSequenceShowsTheCodeBesideGoAndOpensTheSafeOnce) {
  tapGo();
  frames(330);
  Seq sequence = v().sequence;
  double code = v().code;
  EXPECT_EQ(code, bulbs::codeOf(sequence));
  pressBulbs(std::vector<int>{5, 1});  // two wrong ones first
  pressBulbs(sequence);
  const DrawCommand* shown = g.findText(bulbCodeText(code));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->x, go->x + 150);
  EXPECT_EQ(shown->y, go->y);
  const Actor* last = g.world().find(kBulbTypes[sequence[4] - 1]);
  EXPECT_NE(last->pictureName().find("On"), std::string::npos) << "a pressed bulb glows a moment";
  frames(15);
  EXPECT_NE(last->pictureName().find("Off"), std::string::npos) << "released over the bulb: dark again";

  // On the keypad the code is green; back in the booth without confirming, it still stands.
  std::string typed = bulbCodeText(code);
  g.play("tap objSafeDoor\n");
  for (char d : typed) g.play(std::string("key ") + d + "\n");
  EXPECT_EQ(verdict(code), "green");
  g.play("key Escape\n");
  ASSERT_EQ(g.world().sceneName(), "rm41");
  EXPECT_EQ(v().code, code);
  EXPECT_EQ(v().sequence, sequence);
  EXPECT_NE(g.findText(bulbCodeText(code)), nullptr);

  // A new show draws a new code; confirmed, the door opens over the booth as it stands.
  tapGo();
  frames(330);
  EXPECT_NE(v().code, -99);
  const double second = v().code;
  typed = bulbCodeText(second);
  g.play("tap objSafeDoor\n");
  for (int i = 0; i < 8; ++i) g.play("key Backspace\n");
  for (char d : typed) g.play(std::string("key ") + d + "\n");
  g.play("key Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm41");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(v().code, second);
}

// What the player sees and hears of a try: each bulb its own note in the show and when pressed,
// a dot lit in the display for each right press, and a wrong press said in the display with the
// wrong-code buzz until the next right press.
TEST_F(BulbGame, APressSoundsItsNoteLightsADotAndAWrongPressIsShown) {
  auto sounds = [&] {
    nlohmann::json state = nlohmann::json::parse(g.play("state\n"));
    std::vector<std::string> names;
    for (const auto& s : state["sounds"]) names.push_back(s.get<std::string>());
    return names;
  };
  tapGo();
  frames(330);
  const Seq sequence = v().sequence;
  std::vector<std::string> notes;
  for (int k : sequence) notes.push_back(sound::kBulbNotes[k - 1]);
  std::vector<std::string> heard = sounds();
  EXPECT_EQ(std::vector<std::string>(heard.end() - 5, heard.end()), notes) << "the show sounds each step's note";

  auto dotsLit = [&] {
    int n = 0;
    for (const DrawCommand& d : g.world().lastFrame().commands)
      if (d.kind == DrawCommand::Kind::Circle && d.colour.r == 0xF4 && d.colour.g == 0xD3) ++n;
    return n;
  };
  g.play("frames 1\n");
  EXPECT_EQ(dotsLit(), 0);
  pressBulbs(std::vector<int>{sequence[0], sequence[1]});
  EXPECT_EQ(dotsLit(), 2);
  EXPECT_EQ(sounds().back(), sound::kBulbNotes[sequence[1] - 1]);
  EXPECT_EQ(g.findText("Wrong bulb!#Start again"), nullptr);

  int wrong = 1;  // neither the third step's bulb nor the first's: the try is broken
  while (wrong == sequence[2] || wrong == sequence[0]) ++wrong;
  pressBulbs(std::vector<int>{wrong});
  EXPECT_NE(g.findText("Wrong bulb!#Start again"), nullptr);
  EXPECT_EQ(sounds().back(), sound::kWrong);
  EXPECT_EQ(dotsLit(), 0);
  frames(80);
  EXPECT_EQ(g.findText("Wrong bulb!#Start again"), nullptr) << "the sign goes after a while";
  pressBulbs(std::vector<int>{wrong});
  pressBulbs(sequence);
  EXPECT_EQ(g.findText("Wrong bulb!#Start again"), nullptr) << "a right press takes the sign away";
  EXPECT_NE(g.findText(bulbCodeText(v().code)), nullptr);
}

// Go tapped while a bulb is lit with exactly 20 frames of it left: timer 0 and timer 1 run out in
// the same frame. Timer 0 goes first and lights the new first step; it sets timer 1 again, which
// then does not also run out.
TEST_F(BulbGame, GoDuringAShowWithBothTimersRunningOutTogether) {
  tapGo();
  while (!(v().seq == 2 && go->timer(1) == 21)) frames(1);
  Seq oldLit = v().lit;
  g.world().pressAt(go->x, go->y);
  frames(1);  // timer 1 counts down to 20; the tap sets timer 0 to 20
  g.world().releaseAt(go->x, go->y);
  ASSERT_EQ(v().seq, 1);
  ASSERT_EQ(go->timer(0), 20);
  ASSERT_EQ(go->timer(1), 20);
  frames(20);
  EXPECT_EQ(v().seq, 1) << "timer 1 must not also run out";
  EXPECT_EQ(v().lit[static_cast<std::size_t>(v().sequence[0] - 1)], 1) << "the new first step is lit";
  EXPECT_EQ(go->timer(1), 40);
  EXPECT_EQ(go->timer(0), 0);
  // The bulb that was lit before stays lit until the new show darkens it.
  for (std::size_t k = 0; k < 5; ++k)
    if (oldLit[k]) {
      EXPECT_EQ(v().lit[k], 1);
    }
  // The new show runs in full: the presses are cleared 320 frames after the second Go.
  frames(299);
  EXPECT_NE(v().click, (Seq{0, 0, 0, 0, 0}));
  frames(1);
  EXPECT_EQ(v().click, (Seq{0, 0, 0, 0, 0}));
}

// With fewer than 20 frames of the lit bulb left, timer 1 runs out first: the new first step
// is darkened without ever being lit, and the show goes on at step 2.
TEST_F(BulbGame, GoLateInALitStepSkipsTheNewFirstStep) {
  tapGo();
  while (!(v().seq == 3 && go->timer(1) == 11)) frames(1);
  g.world().pressAt(go->x, go->y);
  frames(1);
  g.world().releaseAt(go->x, go->y);
  ASSERT_EQ(v().seq, 1);
  frames(10);
  EXPECT_EQ(v().seq, 2);
  EXPECT_EQ(go->timer(0), 20);
  frames(20);
  EXPECT_EQ(v().lit[static_cast<std::size_t>(v().sequence[1] - 1)], 1) << "step 2 of the new sequence";
}

TEST_F(BulbGame, ATapWhereTwoBulbsPicturesMeetPressesOnlyTheNearerOne) {
  tapGo();
  frames(330);
  Actor* brown = g.world().find("objBulbBrown");
  Actor* yellow = g.world().find("objBulbYellow");
  ASSERT_TRUE(brown && yellow);
  struct Case {
    double x;
    int pressed;
  } cases[] = {{brown->x + 52, 1}, {yellow->x - 52, 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(brown->covers(c.x, brown->y) && yellow->covers(c.x, yellow->y)) << "a point on both pictures";
    v().click = {0, 0, 0, 0, 0};
    g.world().pressAt(c.x, brown->y);
    frames(1);
    EXPECT_EQ(v().click, (Seq{0, 0, 0, 0, c.pressed})) << "at x " << c.x;
    g.world().releaseAt(c.x, brown->y);
    frames(1);
  }
}

}  // namespace
}  // namespace korvane
