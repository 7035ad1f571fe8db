// All content loads, and every scene starts and draws with nothing missing.
#include <gtest/gtest.h>

#include "core/save_keys.h"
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

}  // namespace
}  // namespace korvane
