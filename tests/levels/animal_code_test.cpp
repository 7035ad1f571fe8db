// Level 32's animal code: the seven animals and the code four of them spell, and the animal
// house played in its scene: the animals on view for 70 frames, the code on the keypad, and a
// code that does not outlive the visit.
#include "levels/numbers/animal_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flow/keypad.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

TEST(AnimalRules, EachAnimalIsADigitAndFourSpellTheCode) {
  struct Case {
    std::array<int, 4> draws;
    const char* code;
  } cases[] = {
      {{0, 1, 2, 3}, "3472"},  // elephant, lion, snake, giraffe
      {{4, 5, 6, 0}, "9863"},  // zebra, bear, leopard, elephant
      {{4, 4, 4, 4}, "9999"},  // four zebras
      {{6, 6, 2, 3}, "6672"},
  };
  for (const Case& c : cases) EXPECT_EQ(animals::codeOf(c.draws), c.code);
  std::set<int> digits;
  std::set<std::string> pictures;
  for (const animals::Animal& a : animals::kAnimals) {
    digits.insert(a.digit);
    pictures.insert(a.picture);
  }
  EXPECT_EQ(digits, (std::set<int>{2, 3, 4, 6, 7, 8, 9}));  // never 0: no code starts with a 0
  EXPECT_EQ(pictures.size(), 7u);
  EXPECT_STREQ(animals::animalOf(6).picture, "sprLeapard");
}

class AnimalGame : public ::testing::Test {
 protected:
  void SetUp() override {
    g.enterLevel(32);
    g.world().fixSeed(5);
  }
  std::string answer() { return g.world().values<AnimalCodeValues>().level32Answer; }
  std::string verdict(const std::string& code) {
    return scrLevelAnswer(g.world(), std::string(8 - code.size(), ' ') + code);
  }
  int visibleAnimals() {
    int n = 0;
    for (int k = 0; k < 4; ++k) n += g.world().find("objLevel32Animal", k)->visible ? 1 : 0;
    return n;
  }
  // The code the four windows show, window 1 first, read from their pictures.
  std::string shownCode() {
    std::string code;
    for (int place = 1; place <= 4; ++place)
      for (Actor* a : g.world().actors())
        if (a->type() == "objLevel32Animal" && a->setupNumber("animal") == place)
          for (const animals::Animal& animal : animals::kAnimals)
            if (a->pictureName() == animal.picture) code += std::to_string(animal.digit);
    return code;
  }
  TestGame g;
};

TEST_F(AnimalGame, GoShowsFourAnimalsFor70FramesAndTheirCodeOpensTheSafe) {
  EXPECT_EQ(answer().size(), 11u);
  EXPECT_EQ(visibleAnimals(), 0);
  for (const char* code : {"3333", "33333333", "9999"}) EXPECT_EQ(verdict(code), "red") << code;

  g.play("tap objLevel32Go\n");  // the tap's frame and one more
  EXPECT_EQ(visibleAnimals(), 4);
  std::string code = shownCode();
  ASSERT_EQ(code.size(), 4u);
  EXPECT_EQ(answer(), code);
  EXPECT_EQ(verdict(code), "green");
  g.play("frames 68\n");
  EXPECT_EQ(visibleAnimals(), 4);
  g.play("frames 1\n");  // 70 frames after the frame of the tap
  EXPECT_EQ(visibleAnimals(), 0);
  EXPECT_EQ(shownCode(), code);  // the pictures stay set while hidden

  g.play("tap objSafeDoor\n");
  for (char d : code) g.play(std::string("key ") + d + "\n");
  g.play("key Enter\n");
  ASSERT_EQ(g.world().sceneName(), "rm32");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  EXPECT_EQ(answer(), code);  // the scene waited under the keypad: nothing was drawn again
}

TEST_F(AnimalGame, ASecondGoRedrawsAndShowsForAFull70FramesAgain) {
  g.play("tap objLevel32Go\nframes 40\n");
  std::string first = answer();
  g.play("tap objLevel32Go\n");
  EXPECT_EQ(answer(), shownCode());
  std::string second = answer();
  g.play("frames 68\n");
  EXPECT_EQ(visibleAnimals(), 4);
  g.play("frames 1\n");
  EXPECT_EQ(visibleAnimals(), 0);
  if (first != second) {
    EXPECT_EQ(verdict(first), "red");
  }
  EXPECT_EQ(verdict(second), "green");
}

TEST_F(AnimalGame, ACodeOutlivesAKeypadVisitButNotAReset) {
  g.play("tap objLevel32Go\n");
  std::string code = answer();
  g.play("tap objSafeDoor\n");
  for (char d : code) g.play(std::string("key ") + d + "\n");
  g.play("key Escape\n");  // back without confirming: the scene is as it was left
  ASSERT_EQ(g.world().sceneName(), "rm32");
  EXPECT_EQ(answer(), code);
  EXPECT_EQ(verdict(code), "green");
  g.play("tap objReset\n");  // a new start needs a new draw
  EXPECT_EQ(answer().size(), 11u);
  EXPECT_EQ(verdict(code), "red");
}

}  // namespace
}  // namespace korvane
