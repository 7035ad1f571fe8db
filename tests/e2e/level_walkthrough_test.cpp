// Plays the level walkthroughs of tests/e2e/levels/: each file alone, entered with Continue the
// way a returning player does, and all of them in one run from New game as a player would meet
// them, level after level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/save_keys.h"
#include "flow/answer_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

std::string levelsDir() { return std::string(KORVANE_TESTS_DIR) + "/e2e/levels"; }
std::string walkthroughFile(int level) { return levelsDir() + "/" + levelSceneName(level) + ".txt"; }

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Plays a script; an empty result means it ran to its end, else what stopped it.
std::string play(testing::TestGame& g, const std::string& script, const std::string& name) {
  std::istringstream in(script);
  std::ostringstream out, err;
  int code = runScript(g.app(), in, out, err);
  return code == 0 ? std::string() : name + ": " + err.str();
}

std::vector<int> everyLevel() {
  std::vector<int> out;
  for (int n = 1; n <= kLastLevel; ++n) out.push_back(n);
  return out;
}

class LevelWalkthrough : public ::testing::TestWithParam<int> {};

TEST_P(LevelWalkthrough, SolvesItsLevelFromEnteringToThePraiseScreen) {
  const int n = GetParam();
  ASSERT_TRUE(std::filesystem::exists(walkthroughFile(n))) << "level " << n << " has no walkthrough " << walkthroughFile(n);
  testing::TestGame g;
  std::string enter = "frames 2\n";
  if (n > 1) {
    // A returning player whose record has reached this level.
    enter = "save CurrentLevel=" + std::to_string(n) + "\nsave LevelOpen" + std::to_string(n) +
            "=1\nsave NewGame=1\n" + enter;
  }
  ASSERT_EQ(play(g, enter, "enter"), "");
  ASSERT_EQ(play(g, readFile(walkthroughFile(n)), walkthroughFile(n)), "");
  // The last level's walkthrough goes on through its praise to the ending.
  EXPECT_EQ(g.world().sceneName(), n == kLastLevel ? "rmEnding" : "rmInterLevel");
  EXPECT_EQ(g.saveValue("CurrentLevel"), std::to_string(n + 1));
  EXPECT_EQ(g.saveValue("LevelOpen" + std::to_string(n + 1)), "1");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelWalkthrough, ::testing::ValuesIn(everyLevel()),
                         [](const ::testing::TestParamInfo<int>& info) { return levelSceneName(info.param); });

// New game, then every level in order through its walkthrough, and on through the ending. A
// level without a walkthrough stops the chain there, naming it.
TEST(WholeGame, PlaysEveryLevelInOrderFromNewGame) {
  testing::TestGame g;
  ASSERT_EQ(play(g, "frames 2\n", "start"), "");
  int reached = 0;
  for (int n = 1; n <= kLastLevel; ++n) {
    ASSERT_TRUE(std::filesystem::exists(walkthroughFile(n)))
        << "level " << n << " has no walkthrough " << walkthroughFile(n) << "; the chain stops after level " << reached;
    ASSERT_EQ(play(g, readFile(walkthroughFile(n)), walkthroughFile(n)), "") << "in the chain after level " << reached;
    ASSERT_EQ(g.world().sceneName(), n == kLastLevel ? "rmEnding" : "rmInterLevel") << walkthroughFile(n);
    reached = n;
  }
  std::cout << "whole game: played levels 1 to " << reached << " in one run\n";
  ASSERT_EQ(play(g, "expect scene rmEnding\n", "ending"), "");
  // Every level played is behind the player and the next one unlocked. A safe opened on the
  // keypad had its record cleared by the return start that showed it open; a puzzle that opened
  // its safe itself leaves its record standing.
  const AnswerTable table = loadAnswerTable(std::string(KORVANE_CONTENT_DIR) + "/answers.txt");
  for (int n = 1; n <= reached; ++n) {
    const AnswerEntry* e = table.find(n);
    const bool keypad = e && !e->rules.empty();
    if (keypad) {
      EXPECT_EQ(g.saveValue(save::levelKey(n)), "0") << n;
    } else {
      EXPECT_EQ(g.saveValue(save::levelKey(n)), "1") << n;
    }
    EXPECT_EQ(g.saveValue(save::levelOpenKey(n + 1)), "1") << n + 1;
  }
  if (reached > 0) {
    EXPECT_EQ(g.saveValue("CurrentLevel"), std::to_string(reached + 1));
  }
}

}  // namespace
}  // namespace korvane
