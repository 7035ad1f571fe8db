// Level 58: joining the five animal pictures to their names.
#include "levels/numbers/pictures_words.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/world.h"
#include "levels/numbers/pictures_words_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace pw = pictures_words;
using testing::TestGame;

TEST(PicturesWordsRules, NamesAndNumbersAreTheLevelsContent) {
  std::set<std::string> texts(pw::kWordTexts.begin(), pw::kWordTexts.end());
  EXPECT_EQ(texts.size(), 14u);  // fourteen distinct names
  for (int k = 1; k <= pw::kPictures; ++k) {
    const char* name = pw::kPictureNames[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(pw::pictureNumber(name), k);
    EXPECT_EQ(pw::wordNumber(name), pw::kOwnWord[static_cast<std::size_t>(k - 1)]) << name;
  }
  EXPECT_EQ(pw::kOwnWord, (pw::Joins{11, 6, 7, 8, 9}));
  EXPECT_EQ(pw::wordNumber("bear"), 1);
  EXPECT_EQ(pw::wordNumber("bee"), 14);
  EXPECT_EQ(pw::wordNumber("Owl"), 0);
  EXPECT_EQ(pw::pictureNumber("bear"), 0);
  EXPECT_EQ(pw::picturePicture(3), "sprPicture3");
}

TEST(PicturesWordsRules, TapsSelectAndJoin) {
  // Each step: 'p' k taps picture k, 'w' j taps card j; then the expected p, w and joins.
  struct Step {
    char what;
    int n;
    int selectedPicture, selectedWord;
    pw::Joins dr;
  };
  const Step steps[] = {
      {'p', 1, 1, 0, {0, 0, 0, 0, 0}},    // picture first: it waits for a card
      {'w', 11, 0, 0, {11, 0, 0, 0, 0}},  // joined, selection empty
      {'w', 3, 0, 3, {11, 0, 0, 0, 0}},   // card first
      {'w', 6, 0, 6, {11, 0, 0, 0, 0}},   // a second card moves the selection
      {'p', 2, 0, 0, {11, 6, 0, 0, 0}},  {'p', 3, 3, 0, {11, 6, 0, 0, 0}},
      {'p', 4, 4, 0, {11, 6, 0, 0, 0}},                                     // a second picture moves the selection
      {'w', 6, 0, 0, {11, 6, 0, 6, 0}},                                     // two pictures on one card
      {'p', 4, 4, 0, {11, 6, 0, 6, 0}},  {'w', 8, 0, 0, {11, 6, 0, 8, 0}},  // a new join replaces the old
      {'w', 99, 0, 0, {11, 6, 0, 8, 0}},                                    // no such card: nothing happens
  };
  pw::Board b;
  int i = 0;
  for (const Step& s : steps) {
    if (s.what == 'p')
      pw::tapPicture(b, s.n);
    else
      pw::tapWord(b, s.n);
    EXPECT_EQ(b.selectedPicture, s.selectedPicture) << "step " << i;
    EXPECT_EQ(b.selectedWord, s.selectedWord) << "step " << i;
    EXPECT_EQ(b.dr, s.dr) << "step " << i;
    ++i;
  }
}

TEST(PicturesWordsRules, SolvedOnlyWithEveryPictureOnItsOwnName) {
  EXPECT_TRUE(pw::solved({11, 6, 7, 8, 9}));
  EXPECT_FALSE(pw::solved({11, 6, 7, 8, 0}));   // one unjoined
  EXPECT_FALSE(pw::solved({11, 6, 7, 8, 10}));  // one on a name of no picture
  EXPECT_FALSE(pw::solved({6, 11, 7, 8, 9}));   // two swapped
  EXPECT_FALSE(pw::solved({0, 0, 0, 0, 0}));
}

class Level58 : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(58); }
  void join(const std::string& picture, const std::string& word, bool cardFirst = false) {
    std::string p = "tap objPicture apic=" + picture + "\n", w = "tap objWord word=" + word + "\n";
    g.play(cardFirst ? w + p : p + w);
  }
  bool open() { return g.world().find("objSafeDoor")->pictureName() == "sprSafeDoorOpen"; }
  int lines() {
    int n = 0;
    for (const DrawCommand& c : g.world().lastFrame().commands)  // the joins, not a chosen one's ring
      n += c.kind == DrawCommand::Kind::Line && c.colour2 == Colour{0, 0, 0xFF, 255};
    return n;
  }
  TestGame g;
};

TEST_F(Level58, EveryPictureShowsItsOwnPicture) {
  const char* names[] = {"owl", "fox", "frog", "snail", "whale"};
  for (int k = 1; k <= 5; ++k) {
    Actor* a = nullptr;
    for (Actor* x : g.world().actors())
      if (x->type() == "objPicture" && x->setupText("apic") == names[k - 1]) a = x;
    ASSERT_NE(a, nullptr) << names[k - 1];
    EXPECT_EQ(a->pictureName(), "sprPicture" + std::to_string(k));
  }
  EXPECT_EQ(g.world().count("objWord"), 14);
  ASSERT_NE(g.findText("snail"), nullptr);  // the cards draw their names
}

TEST_F(Level58, TheFifthRightJoinOpensAndAWrongOneClosesAgain) {
  join("owl", "owl");
  join("fox", "fox", true);
  join("frog", "frog");
  join("snail", "snail", true);
  EXPECT_FALSE(open());
  EXPECT_EQ(lines(), 4);
  join("whale", "crab");  // a name of no picture is joined but never counts
  EXPECT_FALSE(open());
  join("whale", "whale");
  EXPECT_TRUE(open());
  EXPECT_EQ(g.saveValue("Level58"), "1");
  EXPECT_EQ(lines(), 5);
  join("fox", "frog");  // re-joining a right picture elsewhere closes the door
  EXPECT_FALSE(open());
  EXPECT_EQ(lines(), 5);  // the new line replaced the old one
  join("fox", "fox");
  EXPECT_TRUE(open());
}

TEST_F(Level58, TheLineRunsFromThePictureToItsCardShadedBlackToBlue) {
  join("frog", "duck");
  const DrawCommand* line = nullptr;
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Line) line = &c;
  ASSERT_NE(line, nullptr);
  Actor* frog = nullptr;
  Actor* duck = nullptr;
  for (Actor* a : g.world().actors()) {
    if (a->setupText("apic") == "frog") frog = a;
    if (a->setupText("word") == "duck") duck = a;
  }
  EXPECT_EQ(line->x, frog->x);
  EXPECT_EQ(line->y, frog->y);
  EXPECT_EQ(line->x2, duck->x);
  EXPECT_EQ(line->y2, duck->y);
  EXPECT_EQ(line->width, 5);
  EXPECT_EQ(line->colour, (Colour{0, 0, 0, 255}));
  EXPECT_EQ(line->colour2, (Colour{0, 0, 255, 255}));
}

// The chosen picture or card wears an orange ring until its pair is made; a press on one end let
// go on the other makes the pair too, the line following the finger meanwhile.
TEST_F(Level58, AChosenEndWearsARingUntilPairedAndAPressLetGoOnTheOtherEndJoins) {
  auto marks = [&] {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Line && c.colour == Colour::fromHex(0xF4A261)) out.push_back(c);
    return out;
  };
  auto ringAround = [&](const Actor* a) {
    std::vector<DrawCommand> m = marks();
    if (m.size() != 4) return false;
    for (const DrawCommand& c : m)
      if (!a->covers((c.x + c.x2) / 2 + (c.x < a->x && c.x2 < a->x   ? 8
                                         : c.x > a->x && c.x2 > a->x ? -8
                                                                     : 0),
                     (c.y + c.y2) / 2 + (c.y < a->y && c.y2 < a->y   ? 8
                                         : c.y > a->y && c.y2 > a->y ? -8
                                                                     : 0)))
        return false;
    return true;
  };
  World& w = g.world();
  Actor* fox = w.find("objPicture", 3);
  ASSERT_EQ(fox->setupText("apic"), "fox");
  EXPECT_TRUE(marks().empty());
  g.play("tap objPicture apic=fox\nframes 1\n");
  EXPECT_TRUE(ringAround(fox)) << "the chosen picture is ringed";
  g.play("tap objWord word=fox\nframes 1\n");
  EXPECT_TRUE(marks().empty()) << "paired: the ring is gone";
  EXPECT_EQ(lines(), 1);
  Actor* owlCard = nullptr;
  for (Actor* a : w.actors())
    if (a->setupText("word") == "owl") owlCard = a;
  g.play("tap objWord word=owl\nframes 1\n");
  EXPECT_TRUE(ringAround(owlCard)) << "a card chosen first is ringed too";
  g.play("tap objReset\nframes 1\n");
  fox = w.find("objPicture", 3);  // the scene made its actors afresh

  // Press on the frog, the finger moves: the line follows it; let go on the frog's card.
  Actor* frog = w.find("objPicture", 0);
  Actor* frogCard = nullptr;
  for (Actor* a : w.actors())
    if (a->setupText("word") == "frog") frogCard = a;
  ASSERT_TRUE(frog && frogCard);
  g.play("press " + std::to_string(frog->x) + " " + std::to_string(frog->y) + "\nframes 1\nmove 400 450\nframes 1\n");
  bool follows = false;
  for (const DrawCommand& c : marks()) follows = follows || (c.x2 == 400 && c.y2 == 450 && c.x == frog->x);
  EXPECT_TRUE(follows) << "the line from the frog to the finger";
  g.play("release " + std::to_string(frogCard->x) + " " + std::to_string(frogCard->y) + "\nframes 1\n");
  EXPECT_TRUE(marks().empty());
  EXPECT_EQ(lines(), 1) << "frog joined to its card";
  EXPECT_EQ(w.values<PictureWordValues>().selectedPicture, 0);

  // Let go on nothing: the picture stays chosen, and a later tap elsewhere is only a tap.
  g.play("press " + std::to_string(fox->x) + " " + std::to_string(fox->y) + "\nframes 1\nrelease 20 570\nframes 1\n");
  EXPECT_TRUE(ringAround(fox));
  g.play("press 20 570\nframes 1\nrelease " + std::to_string(frogCard->x) + " " + std::to_string(frogCard->y) +
         "\nframes 1\n");
  EXPECT_TRUE(ringAround(fox)) << "a press that began off every end makes no pair";
}

TEST_F(Level58, EveryStartBeginsWithNoLinesAndNoSelection) {
  join("owl", "owl");
  g.play("tap objPicture apic=fox\n");  // selected, waiting for a card
  g.play("tap objReset\n");
  ASSERT_EQ(g.world().sceneName(), "rm58");
  g.play("frames 1\n");
  EXPECT_EQ(lines(), 0);
  g.play("tap objWord word=fox\n");  // the old selection is gone: this only selects the card
  g.play("frames 1\n");
  EXPECT_EQ(lines(), 0);
  EXPECT_EQ(g.world().values<PictureWordValues>().selectedWord, 6);
}

}  // namespace
}  // namespace korvane
