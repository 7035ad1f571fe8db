// Level 15's flag dials as a player meets them: what each flag shows when the scene starts,
// how a tap turns it, what it draws, and which ways in and out keep the four digits.
#include "levels/interactions/flag_dials.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// Flags are numbered 1 to 4 like their save keys, so flag k sits at index k - 1 here.
const char* const kFlagTypes[4] = {"objFlag1", "objFlag2", "objFlag3", "objFlag4"};

std::string flagPicture(TestGame& g, int k) {
  Actor* a = g.world().find(kFlagTypes[k - 1]);
  return a ? a->pictureName() : "<none>";
}

std::vector<std::string> flagPictures(TestGame& g) {
  std::vector<std::string> out;
  for (int k = 1; k <= 4; ++k) out.push_back(flagPicture(g, k));
  return out;
}

// A game standing in level 15, its save record holding `flags` (lines of Level15Flag<k>=V).
void enterLevel15(TestGame& g, const std::string& flags) {
  g.enterLevel(15, flags);
}

// All four flags are turned in one game, each through a full round of ten taps, so every flag is
// back at 0 before the next is tried.
TEST(FlagDials, EveryFlagStepsThroughTheTenFlagsAndWritesItsKey) {
  TestGame g;
  enterLevel15(g, "");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(flagPicture(g, k), "sprFlagSouthAfrica") << k;
    for (int tap = 1; tap <= 10; ++tap) {
      g.play(std::string("tap ") + kFlagTypes[k - 1] + "\n");
      // Taps 1 to 9 give the digits 1 to 9; the tenth gives 10 % 10 = 0, the first picture again.
      int digit = tap % 10;
      EXPECT_EQ(flagPicture(g, k), kFlagPictures[digit]) << "flag " << k << " after " << tap << " taps";
      // Read after every tap, without leaving the scene: the digit must be stored by the tap
      // itself.
      EXPECT_EQ(g.saveValue("Level15Flag" + std::to_string(k)), std::to_string(digit)) << k;
    }
  }
}

TEST(FlagDials, PeruTurnsToSouthAfricaAndStoresZero) {
  TestGame g;
  enterLevel15(g, "Level15Flag2=9\n");
  EXPECT_EQ(flagPicture(g, 2), "sprFlagPeru");
  g.play("tap objFlag2\n");
  EXPECT_EQ(flagPicture(g, 2), "sprFlagSouthAfrica");
  EXPECT_EQ(g.saveValue("Level15Flag2"), "0");
  EXPECT_EQ(flagPicture(g, 1), "sprFlagSouthAfrica");  // the others are untouched
  // The key of an untapped flag is absent, not "0": showing the first picture writes nothing to
  // the save record.
  EXPECT_EQ(g.saveValue("Level15Flag1"), "<missing>");
}

// Whole numbers from 0 to 9 pick their own picture. Anything else, such as 10, -1, 4.5 or quoted
// text, falls back to the first picture.
TEST(FlagDials, StoredValueChoosesThePictureWhenCreated) {
  struct Case {
    const char* stored;
    const char* picture;
  } cases[] = {
      {"0", "sprFlagSouthAfrica"},   {"3", "sprFlagUzbekistan"},      {"8", "sprFlagJapan"},
      {"9", "sprFlagPeru"},          {"10", "sprFlagSouthAfrica"},    {"-1", "sprFlagSouthAfrica"},
      {"4.5", "sprFlagSouthAfrica"}, {"\"x\"", "sprFlagSouthAfrica"},
  };
  for (const Case& c : cases) {
    // The stored value is read as the flag is created, so each case needs its own game entered
    // with that value.
    TestGame g;
    enterLevel15(g, std::string("Level15Flag3=") + c.stored + "\n");
    EXPECT_EQ(flagPicture(g, 3), c.picture) << c.stored;
  }
}

TEST(FlagDials, AFlagWithAStrangePictureCountsAsZero) {
  TestGame g;
  enterLevel15(g, "");
  Actor* f = g.world().find("objFlag4");
  f->setPicture("sprSafe");  // a picture that is not a flag
  // The picture was swapped directly on the actor, so a frame has to run before the draw commands
  // reflect it.
  g.play("frames 1\n");
  bool drewZero = false;
  // The other flags stand at 0 too, so the text alone proves little. The x position ties the "0"
  // to flag 4, measured with the width of the swapped-in picture.
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "0" && c.x == f->x + f->picture()->width + 30) drewZero = true;
  EXPECT_TRUE(drewZero);
  g.play("tap objFlag4\n");
  EXPECT_EQ(flagPicture(g, 4), "sprFlagMauritius");
  EXPECT_EQ(g.saveValue("Level15Flag4"), "1");
}

TEST(FlagDials, DrawsItsDigitInCyanBesideThePicture) {
  TestGame g;
  enterLevel15(g, "Level15Flag1=8\nLevel15Flag2=9\nLevel15Flag3=2\nLevel15Flag4=6\n");
  g.play("frames 1\n");
  // Four different digits, so a text drawn beside the wrong flag cannot pass for the right one.
  const char* digits[4] = {"8", "9", "2", "6"};
  const DisplayList& frame = g.world().lastFrame();
  for (int k = 1; k <= 4; ++k) {
    Actor* f = g.world().find(kFlagTypes[k - 1]);
    const PictureInfo* p = f->picture();
    ASSERT_NE(p, nullptr);
    // -1 stands for not found; otherwise these hold positions in the frame's command list, where a
    // later command is drawn later.
    int pictureAt = -1, textAt = -1;
    for (size_t i = 0; i < frame.commands.size(); ++i) {
      const DrawCommand& c = frame.commands[i];
      if (c.kind == DrawCommand::Kind::Picture && c.picture == p && c.x == f->x && c.y == f->y) pictureAt = int(i);
      if (c.kind == DrawCommand::Kind::Text && c.text == digits[k - 1] && c.x == f->x + p->width + 30 &&
          c.y == f->y + p->height / 2) {
        textAt = int(i);
        EXPECT_EQ(c.style.font, "fontA18");
        EXPECT_EQ(c.style.colour, (Colour{0x00, 0xFF, 0xFF, 255}));
        EXPECT_EQ(c.style.halign, HAlign::Centre);
      }
    }
    EXPECT_GE(pictureAt, 0) << k;
    // This also proves that the digit was found: with pictureAt at 0 or more, a textAt still at -1
    // fails.
    EXPECT_GT(textAt, pictureAt) << "flag " << k << ": the digit is drawn after the picture";
  }
}

// The digits outlive every way out of the level and back, except the level's own reset button.
TEST(FlagDials, DigitsAreKeptByEveryRouteButTheResetButton) {
  const std::vector<std::string> set = {"sprFlagUzbekistan", "sprFlagMauritius", "sprFlagZimbabwe", "sprFlagMauritius"};
  const std::string dial =
      "tap objFlag1\ntap objFlag1\ntap objFlag1\ntap objFlag2\n"
      "tap objFlag3\ntap objFlag3\ntap objFlag3\ntap objFlag3\ntap objFlag4\n";  // 3 1 4 1
  struct Route {
    const char* what;
    const char* script;
  } routes[] = {
      {"keypad, Esc button", "tap objSafeDoor\nkey 3\ntap objBut button=Esc\n"},
      {"keypad, Escape key", "tap objSafeDoor\nkey Escape\n"},
      {"home, then continue", "tap objHome\ntap objContinue\n"},
      {"keypad, then home and continue", "tap objSafeDoor\nkey Escape\ntap objHome\ntap objContinue\n"},
  };
  // A new game per route: the dial script counts taps from 0, so digits left by an earlier route
  // would be turned further, 3 to 6 for flag 1.
  for (const Route& r : routes) {
    TestGame g;
    enterLevel15(g, "");
    g.play(dial);
    // Checked before the route is played, so a dial that failed to turn is not mistaken for a
    // route that lost the digits.
    ASSERT_EQ(flagPictures(g), set);
    g.play(r.script);
    EXPECT_EQ(g.world().sceneName(), "rm15") << r.what;
    EXPECT_EQ(flagPictures(g), set) << r.what;
  }

  // A new game starts at level 1 and leaves the digits; level 15 shows them again later.
  TestGame g;
  enterLevel15(g, "");
  g.play(dial);
  g.play("tap objHome\ntap objStartNewGame\n");
  EXPECT_EQ(g.world().sceneName(), "rm01");
  EXPECT_EQ(g.saveValue("Level15Flag1"), "3");
  EXPECT_EQ(g.saveValue("Level15Flag3"), "4");
  {
    // The inner block destroys the StoreGroup before the taps below go on. With CurrentLevel at
    // 15, Continue leads back to level 15 instead of level 1.
    StoreGroup s(g.world().store());
    s->writeNumber("CurrentLevel", 15);
  }
  g.play("tap objHome\ntap objContinue\n");
  ASSERT_EQ(g.world().sceneName(), "rm15");
  EXPECT_EQ(flagPictures(g), set);

  // The reset button clears all four, and the flags come back showing their first picture.
  g.play("tap objReset\n");
  EXPECT_EQ(g.world().sceneName(), "rm15");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(flagPicture(g, k), "sprFlagSouthAfrica") << k;
    // Reset leaves each key present with the value 0; it does not remove it.
    EXPECT_EQ(g.saveValue("Level15Flag" + std::to_string(k)), "0") << k;
  }
}

TEST(FlagDials, TheSceneOpensWithTheTravelPosterCode) {
  TestGame g;
  enterLevel15(g, "");
  // Set the flags to the poster's Japan, Peru, France, Egypt and read the digits on the keypad.
  std::string script;
  // From a fresh start the number of taps equals the digit, so 8, 9, 2 and 6 taps give the code
  // typed on the keypad below.
  for (int i = 0; i < 8; ++i) script += "tap objFlag1\n";
  for (int i = 0; i < 9; ++i) script += "tap objFlag2\n";
  for (int i = 0; i < 2; ++i) script += "tap objFlag3\n";
  for (int i = 0; i < 6; ++i) script += "tap objFlag4\n";
  g.play(script);
  EXPECT_EQ(flagPictures(g),
            (std::vector<std::string>{"sprFlagJapan", "sprFlagPeru", "sprFlagFrance", "sprFlagEgypt"}));
  g.play("tap objSafeDoor\nkey 8\nkey 9\nkey 2\nkey 6\nkey Enter\n");
  EXPECT_EQ(g.world().sceneName(), "rm15");
  Actor* door = g.world().find("objSafeDoor");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->pictureName(), "sprSafeDoorOpen");
  // Opening the safe leaves the dials as the player set them.
  EXPECT_EQ(flagPicture(g, 1), "sprFlagJapan");
}

}  // namespace
}  // namespace korvane
