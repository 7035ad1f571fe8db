// Every level whose safe opens on the keypad: enter it, tap the closed door, type the code from
// the answer table, press Enter, and come back to the door open; tapping the safe moves on.
#include <gtest/gtest.h>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "flow/game_content.h"
#include "support/test_game.h"

namespace korvane {
namespace {

TEST(EverySafe, OpensWithItsCodeOnTheKeypad) {
  testing::TestGame g;
  const AnswerTable& table = *g.world().values<GameContent>().answers;
  int tried = 0, madeWhilePlaying = 0;
  for (const AnswerEntry& e : table.entries()) {
    if (e.rules.empty()) continue;  // a puzzle-only level: its safe has no code
    const AnswerRule& green = e.rules.back();
    if (green.conditions.front().kind != ConditionKind::Equals) {  // a code made while playing
      ++madeWhilePlaying;
      continue;
    }
    std::string level = std::to_string(e.level);
    g.play("goto rm000_Start_Screen\ntap objLevelSelect\n");
    {
      StoreGroup s(g.world().store());
      s->writeNumber("LevelOpen" + level, 1);
      s->writeNumber("CurrentLevel", e.level);  // level select opens on this level's page
    }
    g.play("goto rmLevelSelect\ntap objLevelButton lev=" + level + "\n");
    ASSERT_EQ(g.world().values<GameValues>().level, e.level);
    if (g.world().count("objLightSwitch2")) g.play("tap objLightSwitch2\n");  // the dark room
    g.play("tap objSafeDoor\n");
    ASSERT_EQ(g.world().sceneName(), "rmKeyPad") << "level " << level;
    for (char d : std::to_string(green.conditions.front().low)) g.play(std::string("key ") + d + "\n");
    g.play("key Enter\n");
    ASSERT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen") << "level " << level;
    g.play("tap objSafe\n");
    EXPECT_EQ(g.world().sceneName(), "rmInterLevel") << "level " << level;
    EXPECT_EQ(g.saveValue("CurrentLevel"), std::to_string(e.level + 1));
    ++tried;
  }
  // Every level is one of the three kinds (puzzle-only levels have entries without rules), so
  // none was passed over.
  EXPECT_EQ(tried + madeWhilePlaying + static_cast<int>(table.puzzleEntries().size()), kLastLevel);
  EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace korvane
