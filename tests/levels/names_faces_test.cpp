// Level 84: joining nine portraits to their name cards.
#include "levels/numbers/names_faces.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace nf = names_faces;
using testing::TestGame;

TEST(NamesFacesRules, KeysAreTheNinePeopleAndNothingElse) {
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(nf::personOf(nf::keyOf(k)), k);
  for (const char* other : {"0", "", "person0", "person10", "Person1", "person1 "})
    EXPECT_EQ(nf::personOf(other), 0) << other;
}

TEST(NamesFacesRules, TapsJoinInEitherOrder) {
  nf::Board b;
  nf::tapFace(b, "person3");  // portrait first
  EXPECT_EQ(b.selectF, "person3");
  nf::tapName(b, "person3", 100, 200);
  EXPECT_EQ(b.matched[2], 1);
  EXPECT_EQ(b.endX[2], 120);
  EXPECT_EQ(b.endY[2], 220);
  EXPECT_EQ(b.selectF, "0");
  EXPECT_EQ(b.selectN, "0");

  nf::tapName(b, "person5", 10, 10);  // card first; a second card moves the selection
  nf::tapName(b, "person4", 30, 40);
  EXPECT_EQ(b.selectN, "person4");
  EXPECT_EQ(b.selectNX, 50);
  EXPECT_EQ(b.selectNY, 60);
  nf::tapFace(b, "person4");
  EXPECT_EQ(b.matched[3], 1);
  EXPECT_EQ(b.endX[3], 50);
  EXPECT_EQ(b.matched[4], 0);  // person 5's card joined nothing
  EXPECT_EQ(b.endX[4], 0);

  nf::tapFace(b, "person3");  // re-joined to a wrong card: its flag goes, its line moves
  nf::tapName(b, "person4", 30, 40);
  EXPECT_EQ(b.matched[2], 0);
  EXPECT_EQ(b.endX[2], 50);
  EXPECT_EQ(b.matched[3], 1);  // two portraits on one card: only its own person counts

  nf::tapFace(b, "nobody");  // no such key: nothing changes
  EXPECT_EQ(b.selectF, "0");
}

TEST(NamesFacesRules, SolvedNeedsAllNine) {
  nf::Board b;
  for (int k = 1; k <= 8; ++k) {
    nf::tapFace(b, nf::keyOf(k));
    nf::tapName(b, nf::keyOf(k), 0, 0);
  }
  EXPECT_FALSE(nf::solved(b));  // eight right and one missing
  nf::tapName(b, "person9", 0, 0);
  nf::tapFace(b, "person9");
  EXPECT_TRUE(nf::solved(b));
}

class Level84 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(84); }
  void join(int face, int name, bool cardFirst = false) {
    std::string f = "tap obj84Face face=person" + std::to_string(face) + "\n";
    std::string n = "tap obj84Name name=person" + std::to_string(name) + "\n";
    g.play(cardFirst ? n + f : f + n);
  }
  bool open() { return g.world().find("objSafeDoor")->pictureName() == "sprSafeDoorOpen"; }
  TestGame g;
};

TEST_F(Level84, EveryCardAndPortraitShowsItsPersonsPicture) {
  for (Actor* a : g.world().actors()) {
    if (a->type() == "obj84Face") {
      EXPECT_EQ(a->pictureName(), "sprFacePerson" + a->setupText("face").substr(6));
    } else if (a->type() == "obj84Name") {
      EXPECT_EQ(a->pictureName(), "sprNamePerson" + a->setupText("name").substr(6));
    }
  }
  EXPECT_EQ(g.world().count("obj84Face"), 9);
  EXPECT_EQ(g.world().count("obj84Name"), 9);
}

TEST_F(Level84, TheDoorFollowsTheMatchingEveryFrame) {
  for (int k = 1; k <= 8; ++k) join(k, k, k % 2 == 0);
  EXPECT_FALSE(open());
  join(9, 4);  // a wrong card
  EXPECT_FALSE(open());
  join(9, 9);
  EXPECT_TRUE(open());
  EXPECT_EQ(g.saveValue("Level84"), "1");
  g.play("frames 5\n");
  EXPECT_TRUE(open());
  join(2, 3);  // breaking one match closes it again
  EXPECT_FALSE(open());
  EXPECT_EQ(g.saveValue("Level84"), "1");  // closing writes nothing
}

TEST_F(Level84, EachPortraitDrawsItsLineRedToBlueFromItsPin) {
  join(6, 2);
  Actor* face = nullptr;
  Actor* card = nullptr;
  for (Actor* a : g.world().actors()) {
    if (a->setupText("face") == "person6") face = a;
    if (a->setupText("name") == "person2") card = a;
  }
  int lines = 0;
  for (const DrawCommand& c : g.world().lastFrame().commands) {
    if (c.kind != DrawCommand::Kind::Line) continue;
    ++lines;
    EXPECT_EQ(c.x, face->x + 20);
    EXPECT_EQ(c.y, face->y + 20);
    EXPECT_EQ(c.x2, card->x + 20);
    EXPECT_EQ(c.y2, card->y + 20);
    EXPECT_EQ(c.width, 7);
    EXPECT_EQ(c.colour, (Colour{0xFF, 0, 0, 255}));
    EXPECT_EQ(c.colour2, (Colour{0, 0, 0xFF, 255}));
  }
  EXPECT_EQ(lines, 1);
}

// A chosen portrait or card is ringed until its pair is made; a press on a card let go on a
// portrait joins them; the strings run over the portraits they pass, never behind a frame.
TEST_F(Level84, AChosenEndIsRingedADragJoinsAndStringsRunOverThePortraits) {
  auto ringed = [&] {
    int n = 0;
    for (const DrawCommand& c : g.world().lastFrame().commands)
      n += c.kind == DrawCommand::Kind::Line && c.colour == Colour::fromHex(0xF4A261);
    return n;
  };
  g.play("tap obj84Face face=person7\nframes 1\n");
  EXPECT_EQ(ringed(), 4);
  g.play("tap obj84Name name=person7\nframes 1\n");
  EXPECT_EQ(ringed(), 0);

  Actor* card = nullptr;
  Actor* face = nullptr;
  for (Actor* a : g.world().actors()) {
    if (a->setupText("name") == "person2") card = a;
    if (a->setupText("face") == "person2") face = a;
  }
  ASSERT_TRUE(card && face);
  g.play("press " + std::to_string(card->x + 20) + " " + std::to_string(card->y + 30) + "\nframes 1\nrelease " +
         std::to_string(face->x + 20) + " " + std::to_string(face->y) + "\nframes 1\n");
  EXPECT_EQ(g.world().values<NamesFacesValues>().board.matched[1], 1) << "dragged from the card to the portrait";
  EXPECT_EQ(ringed(), 0);

  // Person 7 hangs in the top row: its string passes the lower row, and is drawn after every
  // portrait's picture and every card's.
  const auto& cmds = g.world().lastFrame().commands;
  std::size_t lastFrame = 0, firstString = cmds.size();
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    if (cmds[i].kind == DrawCommand::Kind::Picture && cmds[i].picture &&
        (cmds[i].picture->name.rfind("sprFacePerson", 0) == 0 || cmds[i].picture->name.rfind("sprNamePerson", 0) == 0))
      lastFrame = i;
    if (cmds[i].kind == DrawCommand::Kind::Line && cmds[i].width == 7) firstString = std::min(firstString, i);
  }
  EXPECT_LT(lastFrame, firstString);
}

TEST(Level84Start, ADoorShownOpenAtAReturnStartClosesInTheFirstFrame) {
  TestGame g;
  g.enterLevel(84, "NewGame=0\nLevel84=1\n");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorClose");
}

TEST_F(Level84, TappingTheOpenSafeWritesNothingForTheNextLevel) {
  for (int k = 1; k <= 9; ++k) join(k, k);
  ASSERT_TRUE(open());
  g.play("tap objSafe\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  EXPECT_EQ(g.saveValue("Level85"), "<missing>");
  EXPECT_EQ(g.saveValue("NewGame"), "1");
  EXPECT_EQ(g.saveValue("CurrentLevel"), "85");
}

TEST_F(Level84, ResetClearsEveryJoin) {
  for (int k = 1; k <= 9; ++k) join(k, k);
  g.play("tap obj84Face face=person1\ntap objReset\nframes 1\n");
  EXPECT_FALSE(open());
  const nf::Board& b = g.world().values<NamesFacesValues>().board;
  EXPECT_EQ(b.selectF, "0");
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(b.matched[static_cast<std::size_t>(k)], 0);
    EXPECT_EQ(b.endX[static_cast<std::size_t>(k)], 0);
  }
}

}  // namespace
}  // namespace korvane
