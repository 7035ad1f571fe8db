// The level frame as a player meets it: the door-open handshake, markLevelSolved, the safe,
// home and reset taps, and what the save record holds after each.
#include <gtest/gtest.h>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

std::string door(TestGame& g) {
  Actor* d = g.world().find("objSafeDoor");
  return d ? d->pictureName() : "<none>";
}

TEST(LevelFrame, FrameActorsArePlacedByTheFormulasInOrder) {
  TestGame g;
  g.play("tap objStartNewGame\n");
  std::vector<std::string> types;
  for (Actor* a : g.world().actors()) types.push_back(a->type());
  // Must stop the test when it fails: on a shorter list `end() - 5` below would reach before the
  // beginning.
  ASSERT_GE(types.size(), 6u);
  // Only the tail is compared, so a scene may place what it likes first, but the five frame actors
  // must come last and in this order.
  EXPECT_EQ(std::vector<std::string>(types.end() - 5, types.end()),
            (std::vector<std::string>{"objHome", "objSafe", "objSafeDoor", "objReset", "objHintButton"}));
  Actor* home = g.world().find("objHome");
  Actor* safe = g.world().find("objSafe");
  Actor* reset = g.world().find("objReset");
  const PictureInfo* h = g.world().picture("sprHome");
  const PictureInfo* s = g.world().picture("sprSafe");
  const PictureInfo* r = g.world().picture("sprReset");
  // The expected places are worked out from the pictures' own sizes, so a redrawn picture of
  // another size moves the expectation with it.
  EXPECT_DOUBLE_EQ(home->x, 800 - h->width / 2 - 10);
  EXPECT_DOUBLE_EQ(home->y, 600 - s->height - 75 + h->height / 2 - 30);
  EXPECT_DOUBLE_EQ(safe->x, 730);
  EXPECT_DOUBLE_EQ(safe->y, 410);
  EXPECT_DOUBLE_EQ(reset->x, home->x - 20);
  // A reset picture 50 high, for example, is expected at 410 - 50 + 10 = 370.
  EXPECT_DOUBLE_EQ(reset->y, 410 - r->height + 10);
  // The hint button: left of the safe's picture, clear of it, under the reset button.
  Actor* hint = g.world().find("objHintButton");
  double hl, ht, hr, hb, sl, st, sr, sb;
  // An actor's x and y are where its picture's origin lies, so the edges start at the origin's
  // distance to the left and above. At x = 100 with originX 20 and width 50 the box runs from 80
  // to 130.
  auto box = [](Actor* a, double& l, double& t, double& r2, double& b) {
    l = a->x - a->picture()->originX, t = a->y - a->picture()->originY;
    r2 = l + a->picture()->width, b = t + a->picture()->height;
  };
  box(hint, hl, ht, hr, hb);
  box(safe, sl, st, sr, sb);
  EXPECT_LT(hr, sl);
  // The right side is the reset picture's bottom edge, so the hint button must begin strictly
  // below it.
  EXPECT_GT(ht, reset->y + r->height - r->originY);
  EXPECT_LE(hb, 600);
  EXPECT_GE(hr - hl, kSmallestTapTarget);
}

// The handshake table, one situation per case.
TEST(LevelFrame, DoorOpenHandshake) {
  // Each script runs after the tap on objStartNewGame. "<missing>" is what saveValue gives for a
  // key the record does not hold, which differs from a stored 0.
  struct Case {
    const char* what;
    const char* script;
    const char* door;
    const char* newGame;
    const char* level1;
  } cases[] = {
      {"fresh start by new game", "", "sprSafeDoorClose", "0", "<missing>"},
      {"back after a green code", "tap objSafeDoor\nkey 2\nkey 5\nkey Enter\n", "sprSafeDoorOpen", "1", "0"},
      {"back by Esc after a fresh start", "tap objSafeDoor\nkey 2\ntap objBut button=Esc\n", "sprSafeDoorClose", "1",
       "0"},
      // The scene waited under the keypad: nothing starts again, so the record keeps NewGame = 1.
      {"back by Esc after an earlier return", "tap objSafeDoor\nkey Escape\ntap objSafeDoor\nkey Escape\n",
       "sprSafeDoorClose", "1", "0"},
      {"reset", "tap objReset\n", "sprSafeDoorClose", "0", "<missing>"},
      {"continue after home, left after a return start",
       "tap objSafeDoor\nkey 2\nkey 5\nkey Enter\ntap objHome\ntap objContinue\n", "sprSafeDoorClose", "0", "0"},
      {"continue after home, left after a fresh start", "tap objHome\ntap objContinue\n", "sprSafeDoorClose", "1",
       "0"},
  };
  // Each row gets a game of its own, and each script has to end back in rm01, whatever screens it
  // passed through.
  for (const Case& c : cases) {
    TestGame g;
    g.play("tap objStartNewGame\n" + std::string(c.script));
    EXPECT_EQ(g.world().sceneName(), "rm01") << c.what;
    EXPECT_EQ(door(g), c.door) << c.what;
    EXPECT_EQ(g.saveValue("NewGame"), c.newGame) << c.what;
    EXPECT_EQ(g.saveValue("Level1"), c.level1) << c.what;
  }
}

TEST(LevelFrame, MarkLevelSolvedWritesAndSurvivesResetUntilAReturnStart) {
  TestGame g;
  g.play("tap objStartNewGame\n");
  // Called directly, so the test does not depend on the keypad or on level 1's code.
  markLevelSolved(g.world());
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level1"), "1");
  // The quotes are part of the stored text, and the blanks between them are compared one by one.
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"        \"");
  EXPECT_EQ(g.saveValue("NewGame"), "0");
  showDoorClosed(g.world());  // undone: closed, but the record keeps Level1 = 1
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("Level1"), "1");
  g.play("tap objReset\n");
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("Level1"), "1");
  // Coming back from the keypad uses up the mark: the door opens and Level1 falls to 0. The reset
  // above did neither.
  g.play("tap objSafeDoor\ntap objBut button=Esc\n");  // a return start shows it open again
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level1"), "0");
}

TEST(LevelFrame, ResetWritesTheKeptStateOfLevelsTwoAndFifteen) {
  TestGame g;
  g.enterLevel(2, "Level2Light=1\nLevel15Flag1=3\nLevel15Flag4=9");
  g.world().values<GameValues>().level = 2;
  {
    // Written again as 1 so that the 0 expected below can come only from the reset. The inner
    // braces close the store group before the game is played on.
    StoreGroup s(g.world().store());
    s->writeNumber("Level2Light", 1);
  }
  g.play("tap objReset\n");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
  EXPECT_EQ(g.saveValue("Level15Flag1"), "3");  // only level 15's reset clears the flags
  g.play("tap objHome\n");
  {
    StoreGroup s(g.world().store());
    // The record is changed while the start screen is up; Continue then reads 15 from it and
    // enters that level.
    s->writeNumber("CurrentLevel", 15);
  }
  g.play("tap objContinue\ntap objReset\n");
  // Flags 2 and 3 were not set at the start, yet they must read 0 too: the reset writes all four.
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(g.saveValue("Level15Flag" + std::to_string(f)), "0") << f;
}

TEST(LevelFrame, OpenSafeOfLevelTwelveMovesOnToPraise) {
  TestGame g;
  g.enterLevel(12);
  markLevelSolved(g.world());
  g.play("tap objSafe\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "13");
  EXPECT_EQ(g.saveValue("LevelOpen13"), "1");
  EXPECT_EQ(g.saveValue("NewGame"), "1");
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"         \"");
}

TEST(LevelFrame, HiddenSafeIgnoresTaps) {
  TestGame g;
  g.play("tap objStartNewGame\n");
  markLevelSolved(g.world());
  // With the door open, a tap on a visible safe would leave the level, as the test before this one
  // shows for level 12.
  g.world().find("objSafe")->visible = false;
  g.play("tap objSafe\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
  showDoorClosed(g.world());
  // Only objSafe was hidden, not the door, so the door must heed the safe's visibility before it
  // opens the keypad.
  g.play("tap objSafeDoor\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
}

TEST(LevelFrame, TextStyleIsSetAtEveryStartAndHomeDrawsTheLevel) {
  TestGame g;
  // Sets a font the level does not use, so the style found below must have been set by the scene's
  // own start.
  g.world().setFont("fontLCD");
  g.play("tap objStartNewGame\nframes 1\n");
  bool found = false;
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "1") {
      found = true;
      EXPECT_EQ(c.style.font, "fontA12");
      EXPECT_EQ(c.style.halign, HAlign::Left);
      EXPECT_EQ(c.style.valign, VAlign::Middle);
    }
  // Without this the test would pass when no "1" was drawn at all, since the checks in the loop
  // would not run.
  EXPECT_TRUE(found);
}

// Whatever number a damaged record holds as CurrentLevel, Continue enters a level whose frame
// keeps that very level, and the keypad leads back to it; past the last level is the ending.
TEST(LevelFrame, ADamagedCurrentLevelNeverStrandsThePlayer) {
  // Numbers below 1 and nan lead to level 1, and a fraction is dropped, so 7.9 gives level 7.
  // Those beyond the last level, inf included, lead to the ending.
  struct Case {
    const char* stored;
    const char* scene;
  } cases[] = {
      {"nan", "rm01"},  {"-inf", "rm01"}, {"-2147483649", "rm01"}, {"0", "rm01"},        {"-0", "rm01"},
      {"0.5", "rm01"},  {"-5", "rm01"},   {"7.9", "rm07"},         {"inf", "rmEnding"}, {"1e10", "rmEnding"},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.writeSave(std::string("[GameData]\nCurrentLevel=") + c.stored + "\n");
    g.restart();
    g.play("frames 1\ntap objContinue\n");
    ASSERT_EQ(g.world().sceneName(), c.scene) << c.stored;
    // The ending has no level number, home button or keypad to check.
    if (std::string(c.scene) == "rmEnding") continue;
    const int level = levelOfScene(c.scene);
    EXPECT_EQ(g.world().values<GameValues>().level, level) << c.stored;
    EXPECT_EQ(g.findText(std::to_string(level)) != nullptr, true) << c.stored << ": the home button shows another level";
    // One digit and then Escape leaves the keypad with the code unfinished.
    g.play("tap objSafeDoor\nkey 1\nkey Escape\n");
    EXPECT_EQ(g.world().sceneName(), c.scene) << c.stored << ": the keypad's way back";
    EXPECT_EQ(g.world().values<GameValues>().level, level) << c.stored;
  }
}

}  // namespace
}  // namespace korvane
