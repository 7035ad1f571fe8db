// Level 2: the dark bedroom, the light switch and what the save record keeps of the light.
#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

struct Room {
  std::string backdrop;
  bool safeShown = false;
  bool doorShown = false;
  bool numberShown = false;  // the shirt's back number
};

Room room(TestGame& g) {
  Room r;
  World& w = g.world();
  r.backdrop = w.backdrop();
  if (Actor* s = w.find("objSafe")) r.safeShown = s->visible;
  if (Actor* d = w.find("objSafeDoor")) r.doorShown = d->visible;
  for (const DrawCommand& c : w.lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "17") r.numberShown = true;
  return r;
}

std::string switchPicture(TestGame& g) {
  Actor* s = g.world().find("objLightSwitch2");
  return s ? s->pictureName() : "<none>";
}

// In the light the lit room, the safe, its door and the shirt's number show; in the dark none do.
void expectRoom(TestGame& g, bool lit, const char* when) {
  Room r = room(g);
  EXPECT_EQ(r.backdrop, lit ? "sprL02Lit" : "sprL02Dark") << when;
  EXPECT_EQ(r.safeShown, lit) << when;
  EXPECT_EQ(r.doorShown, lit) << when;
  EXPECT_EQ(r.numberShown, lit) << when;
}

void expectDark(TestGame& g, const char* when) { expectRoom(g, false, when); }
void expectLit(TestGame& g, const char* when) { expectRoom(g, true, when); }

// Continues into level 2 from a save that still says the light was on at the last visit.
class Level2 : public ::testing::Test {
 protected:
  void enter(const std::string& newGame = "1", const std::string& light = "1") {
    g.enterLevel(2, "NewGame=" + newGame + "\nLevel2Light=" + light);
    g.play("frames 1\n");
  }
  TestGame g;
};

TEST_F(Level2, FreshEntryIsDarkAndEachTapOnTheSwitchTurnsTheLightOver) {
  enter();
  expectDark(g, "fresh entry");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
  EXPECT_EQ(switchPicture(g), "sprLightSwitch");

  g.play("tap objSafeDoor\n");  // the hidden safe ignores taps
  EXPECT_EQ(g.world().sceneName(), "rm02");

  g.play("tap objLightSwitch2\n");
  expectLit(g, "first tap");
  EXPECT_EQ(g.saveValue("Level2Light"), "1");
  EXPECT_EQ(switchPicture(g), "sprLightSwitchOn");
  EXPECT_DOUBLE_EQ(g.world().backdropXScale(), 1);
  EXPECT_DOUBLE_EQ(g.world().backdropYScale(), 1);

  g.play("tap objLightSwitch2\n");
  expectDark(g, "second tap");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
  EXPECT_EQ(switchPicture(g), "sprLightSwitch");
}

TEST_F(Level2, TheLightStaysOnAcrossTheKeypadLeftByEsc) {
  enter();
  g.play("tap objLightSwitch2\ntap objSafeDoor\n");
  ASSERT_EQ(g.world().sceneName(), "rmKeyPad");
  g.play("key Escape\nframes 1\n");
  ASSERT_EQ(g.world().sceneName(), "rm02");
  expectLit(g, "back by Esc");
  EXPECT_EQ(g.saveValue("Level2Light"), "1");
  // The room waited under the keypad: the switch still shows on.
  EXPECT_EQ(switchPicture(g), "sprLightSwitchOn");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorClose");
}

TEST_F(Level2, ResetPutsTheLightOut) {
  enter();
  g.play("tap objLightSwitch2\ntap objReset\nframes 1\n");
  ASSERT_EQ(g.world().sceneName(), "rm02");
  expectDark(g, "after reset");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
}

TEST_F(Level2, TheShirtNumberOpensTheSafe) {
  enter();
  g.play("tap objLightSwitch2\ntap objSafeDoor\nkey 1\nkey 7\nkey Enter\nframes 1\n");
  ASSERT_EQ(g.world().sceneName(), "rm02");
  expectLit(g, "back with the code");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
}

TEST_F(Level2, OnlyOneIsLightAndTheSwitchTurnsAnyOtherValueOff) {
  enter("0", "5");  // a return start keeps the record as it is
  expectDark(g, "damaged light value");
  g.play("tap objLightSwitch2\n");
  expectDark(g, "first tap after the damaged value");
  EXPECT_EQ(g.saveValue("Level2Light"), "0");
  g.play("tap objLightSwitch2\n");
  expectLit(g, "second tap");
}

}  // namespace
}  // namespace korvane
