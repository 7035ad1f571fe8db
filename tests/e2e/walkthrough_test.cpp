// Plays tests/e2e/walkthrough_1_15.txt from a new game and checks the save file at the end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/test_game.h"

namespace korvane {
namespace {

// Plays a scripted game in a single call, then judges the outcome twice: by the state text that
// play returns and by the key/value map read from the save file.
TEST(Walkthrough, NewGameThroughLevelFifteen) {
  std::ifstream in(std::string(KORVANE_TESTS_DIR) + "/e2e/walkthrough_1_15.txt");
  std::stringstream script;
  script << in.rdbuf();
  testing::TestGame g;
  std::string state = g.play(script.str());
  // On failure the message shows the first 200 characters of the state.
  EXPECT_NE(state.find("\"scene\":\"rmInterLevel\""), std::string::npos) << state.substr(0, 200);
  EXPECT_NE(state.find("Well done on solving level 15#"), std::string::npos);
  std::map<std::string, std::string> expected = {
      {"CurrentLevel", "16"},  {"NewGame", "1"},        {"CurrentCode", "\"         \""}, {"Level2Light", "0"},
      {"Level15Flag1", "8"},   {"Level15Flag2", "9"},   {"Level15Flag3", "2"},            {"Level15Flag4", "6"},
  };
  for (int n = 1; n <= 15; ++n) expected["Level" + std::to_string(n)] = "0";
  for (int n = 2; n <= 16; ++n) expected["LevelOpen" + std::to_string(n)] = "1";
  // The maps must be equal, so an extra or absent key fails just as a wrong value does.
  EXPECT_EQ(g.saveFile(), expected);
}

}  // namespace
}  // namespace korvane
