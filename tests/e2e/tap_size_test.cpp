// Every spot a finger can tap must stay at least 7 mm wide and tall on a 6-inch phone held
// sideways (kSmallestTapTarget scene pixels). Each level's walkthrough is played a line at a time,
// and after every line each shown actor that reacts to taps, releases or holds is measured; the
// flow scenes are measured on the way, and level select on each of its pages.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "engine/picture.h"
#include "flow/answer_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The shown touch targets of the live scene smaller than a fingertip, one line each.
void measure(World& w, std::set<std::string>& small) {
  for (Actor* a : w.actors()) {
    const ActorTypeInfo* info = w.types().find(a->type());
    if (!info || !info->takesTouch || !a->picture() || !a->visible) continue;
    double width = a->picture()->width * std::abs(a->xscale), height = a->picture()->height * std::abs(a->yscale);
    if (width >= kSmallestTapTarget && height >= kSmallestTapTarget) continue;
    std::ostringstream s;
    s << w.sceneName() << ": " << a->type() << " (" << a->pictureName() << ") is " << width << " x " << height;
    small.insert(s.str());
  }
}

std::string list(const std::set<std::string>& small) {
  std::string out;
  for (const std::string& s : small) out += "\n  " + s;
  return out;
}

class LevelTapTargets : public ::testing::TestWithParam<int> {};

TEST_P(LevelTapTargets, AreFingertipSizedThroughItsWalkthrough) {
  const int n = GetParam();
  testing::TestGame g;
  std::string enter = "frames 2\n";
  if (n > 1)
    enter = "save CurrentLevel=" + std::to_string(n) + "\nsave LevelOpen" + std::to_string(n) +
            "=1\nsave NewGame=1\n" + enter;
  g.play(enter);
  std::set<std::string> small;
  measure(g.world(), small);
  std::istringstream lines(readFile(std::string(KORVANE_TESTS_DIR) + "/e2e/levels/" + levelSceneName(n) + ".txt"));
  std::string line;
  while (std::getline(lines, line)) {
    g.play(line + "\n");
    measure(g.world(), small);
  }
  EXPECT_TRUE(small.empty()) << "targets under " << kSmallestTapTarget << " px:" << list(small);
}

std::vector<int> everyLevel() {
  std::vector<int> out;
  for (int n = 1; n <= kLastLevel; ++n) out.push_back(n);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTapTargets, ::testing::ValuesIn(everyLevel()),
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

}  // namespace
}  // namespace korvane
