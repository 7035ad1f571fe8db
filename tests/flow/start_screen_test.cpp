// The start screen: every way into play, the banner, hints and exit.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_values.h"
#include "flow/start_screen.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// A new game goes back to level 1 but is no full wipe. Of the three per-level keys in this save,
// LevelOpen30 and Level15Flag2 stay, and only Level2Light is cleared.
TEST(StartScreen, NewGameKeepsUnlockedLevelsAndFlags) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=30\nNewGame=0\nLevelOpen30=1\nLevel15Flag2=7\nLevel2Light=1\n"
              "CurrentCode=\"C  12\"\n");
  g.restart();
  g.play("tap objStartNewGame\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "1");
  EXPECT_EQ(g.saveValue("NewGame"), "0");  // level 1 started fresh
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"         \"");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
  EXPECT_EQ(g.saveValue("LevelOpen30"), "1");
  EXPECT_EQ(g.saveValue("Level15Flag2"), "7");
  g.play("tap objHome\ntap objLevelSelect\n");
  // Index 29 is the tile of level 30, still usable after the new game.
  EXPECT_EQ(g.world().find("objLevelButton", 29)->pictureName(), "sprLevelSelect");
}

// Values from 91 up lead to the ending, however large. A missing value, zero, a negative, a text
// and nan all lead to level 1.
TEST(StartScreen, ContinueEntersTheSavedLevel) {
  struct Case {
    const char* saved;
    const char* scene;
  } cases[] = {
      {"", "rm01"},
      {"CurrentLevel=7\n", "rm07"},
      {"CurrentLevel=12\n", "rm12"},
      {"CurrentLevel=90\n", "rm90"},
      {"CurrentLevel=91\n", "rmEnding"},
      {"CurrentLevel=100000000000\n", "rmEnding"},
      {"CurrentLevel=0\n", "rm01"},
      {"CurrentLevel=-4\n", "rm01"},
      {"CurrentLevel=\"seven\"\n", "rm01"},
      {"CurrentLevel=nan\n", "rm01"},
  };
  for (const Case& c : cases) {
    // A new game for each row, so that no row starts from what the last one saved.
    TestGame g;
    g.writeSave(std::string("[GameData]\n") + c.saved);
    g.restart();
    // Read before the tap, to show that the ending leaves the number alone: 100000000000 is not
    // cut down to 91.
    std::string before = g.saveValue("CurrentLevel");
    g.play("tap objContinue\n");
    EXPECT_EQ(g.world().sceneName(), c.scene) << c.saved;
    if (std::string(c.scene) == "rmEnding") {
      EXPECT_EQ(g.saveValue("CurrentLevel"), before) << "nothing is lost";
    }
  }
}

TEST(StartScreen, BannerLivesExactlyWhileTheStartScreenIsLive) {
  TestGame g;
  // A function rather than a stored list, so that each check sees the banners live at that moment.
  auto banners = [&g] { return g.app().ads().liveBanners(); };
  ASSERT_EQ(banners().size(), 1u);
  EXPECT_EQ(banners()[0].kind, 1);
  g.play("frames 1\n");
  EXPECT_DOUBLE_EQ(banners()[0].x, 50);
  EXPECT_DOUBLE_EQ(banners()[0].y, 600 - 50 - 50);
  EXPECT_TRUE(g.app().ads().initialised());
  // Each way out starts from the start screen again, since the one before has left it.
  for (const char* leave : {"tap objStartNewGame\n", "tap objContinue\n", "tap objLevelSelect\n"}) {
    g.play(std::string("goto rm000_Start_Screen\n") + leave);
    EXPECT_TRUE(banners().empty()) << leave;
  }
  g.play("tap objReturn\n");  // from level select
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
  EXPECT_EQ(banners().size(), 1u);
}

// Tries points 10 apart over a banner area of 320 by 50, which is 32 by 5 points, against every
// actor in the scene and not only the buttons.
TEST(StartScreen, NoButtonIsUnderTheBanner) {
  TestGame g;
  g.play("frames 1\n");
  auto b = g.app().ads().liveBanners().at(0);
  for (Actor* a : g.world().actors())
    for (double x = b.x; x < b.x + 320; x += 10)
      for (double y = b.y; y < b.y + 50; y += 10) EXPECT_FALSE(a->covers(x, y)) << a->type();
}

TEST(StartScreen, HintsOpenThePageAndExitEndsTheGame) {
  TestGame g;
  g.play("tap objHints\n");
  ASSERT_EQ(g.app().recordingBrowser()->opened.size(), 1u);
  const std::string& url = g.app().recordingBrowser()->opened[0];
  ASSERT_EQ(url.rfind("file://", 0), 0u) << url;  // the page the game ships: hints work offline
  std::string::size_type hash = url.find('#');
  ASSERT_NE(hash, std::string::npos) << url;
  EXPECT_TRUE(std::filesystem::exists(url.substr(7, hash - 7))) << url;
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
  g.play("tap objExit\n");
  EXPECT_TRUE(g.world().ended());
  EXPECT_TRUE(g.app().ads().liveBanners().empty());
}

}  // namespace
}  // namespace korvane
