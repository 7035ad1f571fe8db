// The five-switch panel: its rules alone, then the panel lighting level 44's departure board.
#include "levels/interactions/switch_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/interactions/switch_panel_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(SwitchPanelRules, OnlyOffOffOnOnOffIsSolved) {
  EXPECT_EQ(panel::picture(true), std::string(panel::kOn));
  EXPECT_EQ(panel::picture(false), std::string(panel::kOff));
  const bool f = false, n = true;
  EXPECT_TRUE(panel::solved({f, f, n, n, f}));
  EXPECT_FALSE(panel::solved({f, f, f, f, f}));
  EXPECT_FALSE(panel::solved({n, f, n, n, f}));
  EXPECT_FALSE(panel::solved({f, f, n, n, n}));
  EXPECT_FALSE(panel::solved({f, f, n, f, f}));
}

bool boardLit(TestGame& g) {
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "17:45") return true;
  return false;
}

TEST(SwitchPanel, ThePatternLightsTheBoardAndAnyOtherTurnDarkensIt) {
  TestGame g;
  g.world().start("rm44");
  g.play("frames 1\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44Back");
  EXPECT_FALSE(boardLit(g));
  g.play("tap objSwitch3\n");
  EXPECT_EQ(g.world().find("objSwitch3")->pictureName(), panel::kOn);
  EXPECT_EQ(g.world().backdrop(), "sprL44Back");
  g.play("tap objSwitch4\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44BackLit");
  EXPECT_TRUE(boardLit(g));
  // Every switch turns the same way, and any one turned breaks the pattern.
  for (const char* type : {"objSwitch1", "objSwitch2", "objSwitch3", "objSwitch4", "objSwitch5"}) {
    g.play(std::string("tap ") + type + "\n");
    EXPECT_EQ(g.world().backdrop(), "sprL44Back") << type;
    EXPECT_FALSE(boardLit(g)) << type;
    g.play(std::string("tap ") + type + "\n");
    EXPECT_EQ(g.world().backdrop(), "sprL44BackLit") << type;
  }
  // A new start of the scene brings the switches and the dark board back.
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44Back");
  EXPECT_EQ(g.world().find("objSwitch3")->pictureName(), panel::kOff);
}

// The switches stand a fingertip apart: a tap near the edge of one turns that one alone.
TEST(SwitchPanel, ATapAtASwitchsEdgeTurnsOnlyThatSwitch) {
  TestGame g;
  g.world().start("rm44");
  g.play("frames 1\n");
  const char* types[5] = {"objSwitch1", "objSwitch2", "objSwitch3", "objSwitch4", "objSwitch5"};
  for (int k = 0; k < 5; ++k) {
    const Actor* s = g.world().find(types[k]);
    ASSERT_NE(s, nullptr);
    for (double dx : {-33.0, 33.0}) {
      g.play("tap " + std::to_string(s->x + dx) + " " + std::to_string(s->y) + "\n");
      for (int j = 0; j < 5; ++j)
        EXPECT_EQ(g.world().find(types[j])->pictureName(), j == k ? panel::kOn : panel::kOff)
            << types[k] << " tapped at " << dx;
      g.play("tap " + std::string(types[k]) + "\n");
    }
  }
}

TEST(SwitchPanel, EveryStartHasAllSwitchesOff) {
  TestGame g;
  g.world().start("rm44");
  g.play("tap objSwitch3\ntap objSwitch4\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44BackLit");
  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44Back");
  EXPECT_EQ(g.world().find("objSwitch3")->pictureName(), panel::kOff);
  g.play("tap objSwitch3\ntap objSwitch4\n");
  EXPECT_EQ(g.world().backdrop(), "sprL44BackLit");
}

}  // namespace
}  // namespace korvane
