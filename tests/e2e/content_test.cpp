// All content loads, and every scene starts and draws with nothing missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/save_keys.h"
#include "flow/answer_rules.h"
#include "flow/hints_page.h"
#include "support/test_game.h"

namespace korvane {
namespace {

TEST(Content, EverySceneStartsAndDrawsWithNothingMissing) {
  testing::TestGame g;
  const auto& scenes = g.app().scenes().all();
  for (int level = 1; level <= kLastLevel; ++level)
    EXPECT_TRUE(scenes.count(levelSceneName(level))) << levelSceneName(level);
  for (const char* flow : {"rm000_Start_Screen", "rmKeyPad", "rmInterLevel", "rmLevelSelect", "rmEnding"})
    EXPECT_TRUE(scenes.count(flow)) << flow;
  for (const auto& [name, def] : scenes) {
    g.world().start(name);
    g.world().frame();
    g.world().frame();
    EXPECT_EQ(g.world().sceneName(), name);
    if (name.size() == 4 && name.rfind("rm", 0) == 0) {
      EXPECT_EQ(g.world().count("objLevelDirector"), 1) << name;
      EXPECT_EQ(g.world().count("objSafe"), 1) << name;
    }
  }
  EXPECT_TRUE(g.world().warnings().empty()) << g.world().warnings().front();
}

std::string answersFile() { return std::string(KORVANE_CONTENT_DIR) + "/answers.txt"; }

std::string where(const AnswerTable& table, int level) {
  const AnswerEntry* e = table.find(level);
  return e ? answersFile() + ":" + std::to_string(e->line) : answersFile() + ": no entry for level " + std::to_string(level);
}

// A level is finished when it has its walkthrough; then its entry has its clue, two hints and
// the way, and the other way round.
TEST(Content, EveryFinishedLevelHasItsHintsAndItsWalkthrough) {
  AnswerTable table = loadAnswerTable(answersFile());
  for (int n = 1; n <= kLastLevel; ++n) {
    bool walkthrough = std::filesystem::exists(std::string(KORVANE_TESTS_DIR) + "/e2e/levels/" + levelSceneName(n) + ".txt");
    const AnswerEntry* e = table.find(n);
    bool hints = e && e->finished();
    if (walkthrough) {
      EXPECT_TRUE(hints) << where(table, n) << ": level " << n
                         << " has a walkthrough but no hints and way (two hint: lines and a way: line)";
    } else {
      EXPECT_FALSE(hints) << where(table, n) << ": level " << n << " has hints but no walkthrough tests/e2e/levels/"
                          << levelSceneName(n) << ".txt";
    }
  }
}

// The shipped hints page is the one the level entries make; the first line that differs is
// named with the level entry it belongs to.
TEST(Content, HintsPageIsInStepWithTheLevelEntries) {
  AnswerTable table = loadAnswerTable(answersFile());
  const std::string page = std::string(KORVANE_CONTENT_DIR) + "/hints.html";
  std::ifstream in(page, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  const std::string made = hintsPage(table);
  if (shipped.str() == made) return;
  std::istringstream a(shipped.str()), b(made);
  std::string la, lb;
  int line = 0, level = 0;
  while (true) {
    ++line;
    bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    if (auto id = lb.find("id=\"level"); id != std::string::npos) level = std::atoi(lb.c_str() + id + 9);
    if (!moreA || !moreB || la != lb) break;
  }
  ADD_FAILURE() << page << ":" << line << ": out of step with the level entries"
                << (level ? " (near " + where(table, level) + ")" : std::string()) << "; run `make hints`\n  shipped: "
                << la << "\n  made:    " << lb;
}

}  // namespace
}  // namespace korvane
