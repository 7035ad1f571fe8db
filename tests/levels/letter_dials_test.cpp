// Level 53's letter dials: the step through A to O and the word test as plain rules, the word
// against the note in the scene, and the lock played in its scene.
#include "levels/numbers/letter_dials.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(LetterDialRules, FourteenStepsTakeADialFromAToOAndTheFifteenthBack) {
  int let = 1;
  std::string seen = dials::letterAt(let);
  for (int tap = 1; tap <= 15; ++tap) {
    let = dials::next(let);
    seen += dials::letterAt(let);
  }
  EXPECT_EQ(seen, "ABCDEFGHIJKLMNOA");
  EXPECT_EQ(dials::letterAt(0), "A");
  EXPECT_EQ(dials::letterAt(16), "A");
  EXPECT_EQ(dials::next(99), 1);
}

TEST(LetterDialRules, TheDialsMustSpellTheWordPlaceByPlace) {
  using L = std::array<std::string, 6>;
  struct Case {
    L letters;
    bool spells;
  } cases[] = {
      {{"C", "A", "N", "D", "L", "E"}, true},
      {{"A", "A", "A", "A", "A", "A"}, false},
      {{"E", "L", "D", "N", "A", "C"}, false},
      {{"C", "A", "N", "D", "L", "O"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(dials::spells(c.letters, "CANDLE"), c.spells);
  EXPECT_FALSE(dials::spells(L{"C", "A", "N", "D", "L", "E"}, "CANDLES"));
}

// The word is within the dials' letters, and the note's numbers are its places in the alphabet.
TEST(LetterDialData, TheNoteSpellsTheWord) {
  std::string word = kLevel53Word;
  ASSERT_EQ(word.size(), 6u);
  std::ostringstream places;
  for (char ch : word) {
    ASSERT_GE(ch, 'A');
    ASSERT_LE(ch, 'O');
    places << (places.tellp() > 0 ? "  " : "") << (ch - 'A' + 1);
  }
  TestGame g;
  g.play("goto rm53\n");
  bool found = false;
  for (const Placement& p : g.world().scene()->actors)
    if (p.type == "objLabel" && p.setup.at("text").text == places.str()) found = true;
  EXPECT_TRUE(found) << "no label reads " << places.str();
}

class DialGame : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(53); }
  void turn(int place, int taps) {
    for (int i = 0; i < taps; ++i) g.play("tap objLetter53 letter=" + std::to_string(place) + "\n");
  }
  std::string door() { return g.world().find("objSafeDoor")->pictureName(); }
  // The letter dial k drew in the last frame, at its own position.
  std::string drawnOn(int k) {
    Actor* d = g.world().find("objLetter53", k - 1);
    for (const DrawCommand& c : g.textsDrawn())
      if (c.x == d->x && c.y == d->y) return c.text;
    return "<none>";
  }
  TestGame g;
};

TEST_F(DialGame, TheWordOpensTheSafeAndAnyTapClosesItAgain) {
  g.play("frames 1\n");
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(drawnOn(k), "A") << k;
  // C A N D L E: 2, 0, 13, 3, 11 and 4 taps.
  turn(1, 2);
  turn(3, 13);
  turn(4, 3);
  turn(5, 11);
  EXPECT_EQ(door(), "sprSafeDoorClose");
  turn(6, 4);
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  g.play("frames 1\n");
  EXPECT_EQ(drawnOn(3), "N");
  EXPECT_EQ(g.saveValue("Level53"), "1");
  EXPECT_EQ(g.world().values<LetterDialValues>().l, (std::array<std::string, 6>{"C", "A", "N", "D", "L", "E"}));
  turn(2, 1);
  EXPECT_EQ(door(), "sprSafeDoorClose");
  turn(2, 14);  // B on to O, and back to A
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  // Every start of the scene sets the dials back to A.
  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(door(), "sprSafeDoorClose");
  EXPECT_EQ(g.world().values<LetterDialValues>().l, (std::array<std::string, 6>{"A", "A", "A", "A", "A", "A"}));
  EXPECT_EQ(drawnOn(1), "A");
  turn(1, 1);
  EXPECT_EQ(drawnOn(1), "B");
}

}  // namespace
}  // namespace korvane
