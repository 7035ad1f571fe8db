// The keypad: the display's rules, the star, Esc and Go with what they store.
#include <gtest/gtest.h>

#include "core/game_values.h"
#include "levels/numbers/animal_code.h"
#include "levels/numbers/colour_bulbs.h"
#include "flow/keypad.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(KeypadDisplay, KeysAsATable) {
  struct Case {
    std::string start;
    std::vector<std::string> keys;
    std::string display;
  } cases[] = {
      {"        ", {"1", "2", "3"}, "     123"},
      {"        ", {"1", "2", "3", "Back"}, "      12"},
      {"        ", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "23456789"},
      {"        ", {"Back"}, "        "},
      {"       ", {"4"}, "       4"},  // seven blanks after level select
      {"       ", {"Back"}, "        "},
      {"   12345", {"x"}, "   12345"},
  };
  for (const Case& c : cases) {
    std::string d = c.start;
    for (const auto& k : c.keys) d = displayAfterKey(d, k);
    EXPECT_EQ(d, c.display) << "from '" << c.start << "'";
  }
}

TEST(KeypadDisplay, StoredFormsGiveTheSameDisplay) {
  EXPECT_EQ(displayFromStored("C     123       C"), "     123");
  EXPECT_EQ(displayFromStored("C     123"), "     123");
  EXPECT_EQ(displayFromStored("          "), "        ");
  EXPECT_EQ(displayFromStored("        "), "       ");   // eight blanks: seven on the display
  EXPECT_EQ(displayFromStored("C12"), "        ");      // too short: a blank display
  EXPECT_EQ(displayFromStored("A         "), "        ");
  // A hand-edited record: only digits and blanks reach the display, never half a character.
  EXPECT_EQ(displayFromStored("C  \xC3\xA9\xC3\xA9 12x"), "       1");
  EXPECT_EQ(displayFromStored("C\xE2\x82\xAC" "12345678"), "   12345");
}

// A record whose CurrentCode is not plain text: the keypad shows only what it can, the next
// write is whole text, and `state` still describes the scene.
TEST(KeypadDisplay, ANonAsciiStoredCodeKeepsTheSaveFileText) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=5\nCurrentCode=\"C\xE2\x82\xAC\xFF 1 2 3 \"\n");
  g.restart();
  std::string out = g.play("tap objContinue\ntap objSafeDoor\nstate\nkey 4\nkey Escape\n");
  EXPECT_NE(out.find("\"scene\":\"rmKeyPad\""), std::string::npos) << out;
  const std::string code = g.saveValue("CurrentCode");
  for (unsigned char c : code) EXPECT_LT(c, 0x80) << code;
  EXPECT_EQ(code, "\"C    1 24\"");
}

struct KeypadGame : ::testing::Test {
  TestGame g;
  void SetUp() override { g.play("tap objStartNewGame\ntap objSafeDoor\n"); }
  std::string star() { return g.world().find("objStar")->pictureName(); }
  std::string display() { return g.world().values<GameValues>().display; }
};

TEST_F(KeypadGame, StarFollowsEveryKeyAndGoNeedsGreen) {
  EXPECT_EQ(star(), "sprRedStar");
  g.play("key 2\n");
  EXPECT_EQ(star(), "sprYellowStar");
  g.play("tap objBut button=Go\n");  // refused: nothing happens
  EXPECT_EQ(g.world().sceneName(), "rmKeyPad");
  g.play("tap objBut button=5\n");
  EXPECT_EQ(star(), "sprGreenStar");
  g.play("key a\n");  // any other key: display unchanged, star set again
  EXPECT_EQ(display(), "      25");
  EXPECT_EQ(star(), "sprGreenStar");
  g.play("tap objBut button=Go\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"A         \"");
}

TEST_F(KeypadGame, EnterOnGreenDoesWhatGoDoes) {
  g.play("key 2\nkey 5\nkey Enter\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level1"), "0");  // shown, then cleared by the return start
  EXPECT_EQ(g.saveValue("NewGame"), "1");
}

TEST_F(KeypadGame, EscKeepsTheDigitsForTheNextVisit) {
  g.play("key 1\nkey 2\nkey 3\ntap objBut button=Esc\n");
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"C     123       C\"");
  g.play("tap objSafeDoor\n");
  EXPECT_EQ(display(), "     123");
  EXPECT_EQ(star(), "sprRedStar");
  g.play("key Backspace\nkey Delete\nkey 2\nkey Escape\n");
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"C      12\"");
  g.play("tap objSafeDoor\n");
  EXPECT_EQ(display(), "      12");
  EXPECT_EQ(star(), "sprRedStar");
}

TEST_F(KeypadGame, LevelsWithoutAnEntryAndRunTimeCodes) {
  GameValues& v = g.world().values<GameValues>();
  v.level = 22;  // opened only by its puzzle
  EXPECT_EQ(scrLevelAnswer(g.world(), "       0"), "red");
  v.level = 41;
  EXPECT_EQ(scrLevelAnswer(g.world(), "    1234"), "red");
  g.world().values<BulbValues>().code = 1234;
  EXPECT_EQ(scrLevelAnswer(g.world(), "    1234"), "green");
  EXPECT_EQ(scrLevelAnswer(g.world(), "   01234"), "green");
  EXPECT_EQ(scrLevelAnswer(g.world(), "    1235"), "red");
  v.level = 32;
  EXPECT_EQ(scrLevelAnswer(g.world(), "    5678"), "red");
  g.world().values<AnimalCodeValues>().level32Answer = "5678";
  EXPECT_EQ(scrLevelAnswer(g.world(), "    5678"), "green");
  for (int level = 1; level <= 90; ++level) {
    v.level = level;
    EXPECT_EQ(scrLevelAnswer(g.world(), "        "), "red") << level;
  }
}

}  // namespace
}  // namespace korvane
