// Level 6: the dustbin gives out papers, a tap on any paper brings them all to the front, and the
// note on the paper is the code that opens the safe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

class Level6 : public ::testing::Test {
 protected:
  void SetUp() override {
    g.enterLevel(6);
    ASSERT_EQ(g.world().sceneName(), "rm06");
    bin = g.world().find("objDustbin6");
    ASSERT_NE(bin, nullptr);
  }

  std::vector<Actor*> papers() {
    std::vector<Actor*> out;
    for (Actor* a : g.world().actors())
      if (a->type() == "objPaper6") out.push_back(a);
    return out;
  }

  // Taps the part of a paper that sticks out over the bin's picture (or anywhere while it is out).
  void tapPaper(const Actor* p) {
    double px = p->x - p->picture()->originX + p->picture()->width / 2;
    double py = p->y - p->picture()->originY + 10;
    g.play("tap " + std::to_string(px) + " " + std::to_string(py) + "\n");
  }

  std::vector<DrawCommand> textsDrawn() {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : g.textsDrawn())
      if (c.style.font != "fontA12") out.push_back(c);  // not the home number
    return out;
  }

  TestGame g;
  Actor* bin = nullptr;
};

TEST_F(Level6, EachDustbinTapMakesOneMorePaperTuckedBehindTheBin) {
  EXPECT_TRUE(papers().empty());
  for (int taps = 1; taps <= 3; ++taps) {
    g.play("tap objDustbin6\n");
    ASSERT_EQ(papers().size(), static_cast<std::size_t>(taps));
  }
  for (Actor* p : papers()) {
    EXPECT_DOUBLE_EQ(p->x, bin->x);
    EXPECT_DOUBLE_EQ(p->y, bin->y);
    EXPECT_GT(p->depth, bin->depth) << "a paper in the bin is drawn behind it";
    // Tapping the bin must not also tap the papers inside it.
    double cx, cy;
    bin->pictureCentre(cx, cy);
    EXPECT_FALSE(p->covers(cx, cy));
  }
  // While the papers are in the bin, their writing lies behind the bin's picture.
  double binTop = bin->y - bin->picture()->originY;
  auto texts = textsDrawn();
  ASSERT_FALSE(texts.empty());
  for (const DrawCommand& t : texts) EXPECT_GT(t.y - 24 * t.yscale, binTop) << t.text;
}

TEST_F(Level6, TappingOnePaperBringsEveryPaperToTheSamePlaceInFront) {
  g.play("tap objDustbin6\ntap objDustbin6\ntap objDustbin6\n");
  tapPaper(papers()[1]);
  ASSERT_EQ(papers().size(), 3u) << "the tap on the paper made no new paper";
  for (Actor* p : papers()) {
    EXPECT_DOUBLE_EQ(p->x, 1);
    EXPECT_DOUBLE_EQ(p->y, 600 / 4.0);
    EXPECT_DOUBLE_EQ(p->depth, -8);
    // The whole sheet is on screen.
    const PictureInfo* pic = p->picture();
    EXPECT_GE(p->x - pic->originX, 0);
    EXPECT_LE(p->x - pic->originX + pic->width, 800);
  }
  // A paper made after the others came out stays in the bin until it is tapped.
  g.play("tap objDustbin6\n");
  ASSERT_EQ(papers().size(), 4u);
  EXPECT_DOUBLE_EQ(papers()[3]->x, bin->x);
  tapPaper(papers()[3]);
  EXPECT_DOUBLE_EQ(papers()[3]->x, 1);
}

TEST_F(Level6, TheNoteOnThePaperOpensTheSafe) {
  g.play("tap objDustbin6\n");
  tapPaper(papers()[0]);
  std::string digits;
  for (const DrawCommand& t : textsDrawn())
    if (!t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos) digits = t.text;
  ASSERT_FALSE(digits.empty()) << "the paper shows no number";
  std::string script = "tap objSafeDoor\n";
  for (char c : digits) script += std::string("key ") + c + "\n";
  g.play(script + "key Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm06");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
}

TEST_F(Level6, PapersLastForTheVisitAndWaitUnderTheKeypad) {
  g.play("tap objDustbin6\ntap objDustbin6\n");
  g.play("tap objReset\n");
  EXPECT_TRUE(papers().empty());
  g.play("tap objDustbin6\ntap objSafeDoor\nkey Escape\n");
  EXPECT_EQ(papers().size(), 1u);
  g.play("tap objHome\ntap objContinue\n");
  EXPECT_TRUE(papers().empty());
}

}  // namespace
}  // namespace korvane
