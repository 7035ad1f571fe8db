// Every spot a finger can tap must stay at least 7 mm wide and tall on a 6-inch phone held
// sideways (kSmallestTapTarget scene pixels), and one tap must reach one target. Each level's
// walkthrough is played a line at a time, and after every line each shown actor that reacts to
// taps, releases or holds is measured and checked against the others; the flow scenes are
// measured on the way, level select on each of its pages and the hint card at each of its steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "engine/picture.h"
#include "flow/answer_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// A shown actor whose type reacts to taps, releases or holds.
bool takesTouch(World& w, Actor* a) {
  const ActorTypeInfo* info = w.types().find(a->type());
  return info && info->takesTouch && a->picture() && a->visible;
}

// The shown touch targets of the live scene smaller than a fingertip, one line each.
void measure(World& w, std::set<std::string>& small) {
  for (Actor* a : w.actors()) {
    if (!takesTouch(w, a)) continue;
    double width = a->picture()->width * std::abs(a->xscale), height = a->picture()->height * std::abs(a->yscale);
    if (width >= kSmallestTapTarget && height >= kSmallestTapTarget) continue;
    std::ostringstream s;
    s << w.sceneName() << ": " << a->type() << " (" << a->pictureName() << ") is " << width << " x " << height;
    small.insert(s.str());
  }
}

// Pairs of targets whose pictures may overlap, because the game settles which one a tap is for.
bool overlapSettled(const Actor& a, const Actor& b) {
  auto pair = [&](const char* p, const char* q) {
    return (a.type() == p && b.type() == q) || (a.type() == q && b.type() == p);
  };
  auto prefixed = [&](const char* p) {
    return a.type().rfind(p, 0) == 0 && b.type().rfind(p, 0) == 0;
  };
  return pair("objSafe", "objSafeDoor") ||        // the door takes taps while closed, the safe once open
         a.pictureName() == "sprSafeDoorOpen" ||  // an open door takes no taps
         b.pictureName() == "sprSafeDoorOpen" ||
         pair("objDustbin6", "objPaper6") || pair("objPaper6", "objPaper6") ||  // a sheet comes out of the bin and flies off when tapped
         prefixed("objH") ||                      // hexagons: the shape under the finger takes it
         prefixed("objBulb") ||                   // bulbs: the one nearest the finger takes it
         prefixed("objPiano") ||                  // wheels: a tap counts on a wheel's round face only
         pair("objLongArm", "objShortArm");       // the clock's hands: the one nearer the finger takes it
}

// The corners of an actor's picture on the scene, turned and scaled.
void bounds(const Actor& a, double& left, double& top, double& right, double& bottom) {
  const PictureInfo& p = *a.picture();
  double r = a.angle * 3.14159265358979 / 180, c = std::cos(r), s = std::sin(r);
  left = top = 1e9;
  right = bottom = -1e9;
  for (double lx : {-p.originX, p.width - p.originX})
    for (double ly : {-p.originY, p.height - p.originY}) {
      double dx = lx * a.xscale, dy = ly * a.yscale;
      double sx = a.x + dx * c + dy * s, sy = a.y - dx * s + dy * c;
      left = std::min(left, sx), right = std::max(right, sx);
      top = std::min(top, sy), bottom = std::max(bottom, sy);
    }
}

// Targets that one tap would reach together, one line each.
void overlaps(World& w, std::set<std::string>& found) {
  std::vector<Actor*> targets;
  for (Actor* a : w.actors())
    if (takesTouch(w, a)) targets.push_back(a);
  for (size_t i = 0; i < targets.size(); ++i)
    for (size_t j = i + 1; j < targets.size(); ++j) {
      Actor &a = *targets[i], &b = *targets[j];
      if (overlapSettled(a, b)) continue;
      double l1, t1, r1, b1, l2, t2, r2, b2;
      bounds(a, l1, t1, r1, b1);
      bounds(b, l2, t2, r2, b2);
      double l = std::max(l1, l2), t = std::max(t1, t2), r = std::min(r1, r2), bo = std::min(b1, b2);
      bool both = false;
      for (double x = l + 0.5; x < r && !both; x += 1)
        for (double y = t + 0.5; y < bo && !both; y += 1) both = a.covers(x, y) && b.covers(x, y);
      if (both)
        found.insert(w.sceneName() + ": one tap reaches both " + a.type() + " (" + a.pictureName() + ") and " +
                     b.type() + " (" + b.pictureName() + ")");
    }
}

std::string list(const std::set<std::string>& small) {
  std::string out;
  for (const std::string& s : small) out += "\n  " + s;
  return out;
}

class LevelTapTargets : public ::testing::TestWithParam<int> {};

TEST_P(LevelTapTargets, AreFingertipSizedAndApartThroughItsWalkthrough) {
  const int n = GetParam();
  testing::TestGame g;
  g.readyForWalkthrough(n);
  std::set<std::string> small, shared;
  measure(g.world(), small);
  overlaps(g.world(), shared);
  std::istringstream lines(testing::walkthroughText(n));
  std::string line;
  while (std::getline(lines, line)) {
    g.play(line + "\n");
    measure(g.world(), small);
    overlaps(g.world(), shared);
  }
  EXPECT_TRUE(small.empty()) << "targets under " << kSmallestTapTarget << " px:" << list(small);
  EXPECT_TRUE(shared.empty()) << "overlapping targets:" << list(shared);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTapTargets, ::testing::ValuesIn(testing::everyLevel()),
                         [](const ::testing::TestParamInfo<int>& info) { return levelSceneName(info.param); });

TEST(FlowTapTargets, LevelSelectIsFingertipSizedOnEveryPage) {
  testing::TestGame g;
  std::string save = "[GameData]\nCurrentLevel=40\n";
  for (int n = 1; n <= 40; ++n) save += "LevelOpen" + std::to_string(n) + "=1\nLevel" + std::to_string(n) + "=1\n";
  g.writeSave(save);
  g.restart();
  g.play("frames 2\ntap objLevelSelect\n");
  ASSERT_EQ(g.world().sceneName(), "rmLevelSelect");
  std::set<std::string> small;
  for (int page = 0; page < 5; ++page) {
    measure(g.world(), small);
    g.play("tap objPageArrow step=1\n");
  }
  for (int page = 0; page < 5; ++page) {
    measure(g.world(), small);
    g.play("tap objPageArrow step=-1\n");
  }
  EXPECT_TRUE(small.empty()) << "targets under " << kSmallestTapTarget << " px:" << list(small);
}

// The hint button is measured on every level through its walkthrough; the card's own buttons are
// measured here at each of its steps, and apart from one another.
TEST(FlowTapTargets, TheHintCardIsFingertipSizedAtEveryStep) {
  testing::TestGame g;
  g.enterLevel(12);
  g.play("tap objHintButton\n");
  ASSERT_EQ(g.world().sceneName(), "rmHintCard");
  std::set<std::string> small, shared;
  for (const char* step : {"", "tap objHintNext\n", "tap objHintNext\n", "tap objHintNotYet\n",
                           "tap objHintNext\n", "tap objHintNext\n"}) {
    g.play(step);
    measure(g.world(), small);
    overlaps(g.world(), shared);
  }
  EXPECT_EQ(g.saveValue("Hints12"), "3") << "the walk reached the way";
  EXPECT_TRUE(small.empty()) << "targets under " << kSmallestTapTarget << " px:" << list(small);
  EXPECT_TRUE(shared.empty()) << "overlapping targets:" << list(shared);
}

}  // namespace
}  // namespace korvane
