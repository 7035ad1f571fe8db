// Level 29's right/wrong buttons: the digit table alone, then the buttons in their scene.
#include "levels/numbers/right_wrong.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/numbers/right_wrong_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(RightWrongRules, EachButtonHasADigitForRightAndOneOtherwise) {
  const int right[] = {9, 1, 2, 3, 4}, otherwise[] = {5, 6, 7, 8, 9};
  for (int b = 1; b <= 5; ++b) {
    EXPECT_EQ(rightwrong::digit(b, true), right[b - 1]) << b;
    EXPECT_EQ(rightwrong::digit(b, false), otherwise[b - 1]) << b;
  }
  EXPECT_EQ(rightwrong::digit(0, true), -1);
  EXPECT_EQ(rightwrong::digit(6, false), -1);
}

// The five digits drawn in the last frame, read from button 1 to 5, and their text style.
std::string row(TestGame& g, TextStyle* style = nullptr) {
  std::string out;
  for (int b = 1; b <= 5; ++b) {
    Actor* button = nullptr;
    for (int k = 0; Actor* a = g.world().find("objLevel29Button", k); ++k)
      if (a->setupNumber("function") == b) button = a;
    if (!button) return "no button " + std::to_string(b);
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text && c.x == button->x + 100 && c.y == button->y) {
        out += c.text;
        if (style) *style = c.style;
      }
  }
  return out;
}

TEST(RightWrong, UnmarkedButtonsWriteTheirSecondDigitAndATapMarksThemRight) {
  TestGame g;
  g.world().start("rm29");
  g.play("frames 1\n");
  EXPECT_EQ(row(g), "56789");
  g.play("tap objLevel29Button function=1\n");
  EXPECT_EQ(g.world().find("objLevel29Button", 0)->pictureName(), "sprCorrect");
  EXPECT_EQ(row(g), "96789");
  g.play("tap objLevel29Button function=1\n");
  EXPECT_EQ(g.world().find("objLevel29Button", 0)->pictureName(), "sprWrong");
  EXPECT_EQ(row(g), "56789");
}

TEST(RightWrong, MarkedTruthfullyTheRowIsTheCodeInTheScenesTextStyle) {
  TestGame g;
  g.world().start("rm29");
  g.play(
      "tap objLevel29Button function=1\n"
      "tap objLevel29Button function=2\ntap objLevel29Button function=2\n"
      "tap objLevel29Button function=3\n"
      "tap objLevel29Button function=4\ntap objLevel29Button function=4\n"
      "tap objLevel29Button function=5\n");
  TextStyle style;
  EXPECT_EQ(row(g, &style), "96284");
  // The digits take the style the title left, the last text drawn before them.
  EXPECT_EQ(style.font, "fontA26B");
  EXPECT_EQ(style.colour, Colour::fromHex(0xF4A261));
  // Every start brings the buttons back unmarked.
  g.play("tap objReset\n");
  EXPECT_EQ(row(g), "56789");
}

}  // namespace
}  // namespace korvane
