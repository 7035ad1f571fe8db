// Level 26's sliding blocks: the slide rules and the order test as plain rules, then the blocks
// in the real scene (first visit and return, the code on the board, the open door).
#include "levels/boards/sliding_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_frame.h"
#include "flow/answer_rules.h"
#include "levels/boards/sliding_blocks_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using blocks::Places;

Places startPlaces() { return Places(blocks::kStart.begin(), blocks::kStart.end()); }

// The places holding `order` (block numbers in reading order, 0 for the empty place).
Places placesOf(std::vector<int> order) {
  order.insert(order.begin(), 0);
  return order;
}

int placeOf(const Places& places, int block) {
  for (int p = 1; p <= blocks::kPlaces; ++p)
    if (places[p] == block) return p;
  return 0;
}

// A shortest solution from the start, found with a search over the puzzle: the blocks to tap.
const std::vector<int> kSolution = {11, 8,  7,  14, 2, 6,  10, 12, 4,  3,  12, 13, 5,  10, 14, 4,
                                    3,  12, 13, 14, 10, 5, 9,  13, 14, 10, 6,  2,  4,  3,  8,  7,
                                    15, 4,  3,  8,  7,  15, 8, 7,  12, 11, 15, 12, 11, 15};

TEST(SlidingBlocksRules, FromTheStartOnlyElevenAndFourCanMove) {
  for (int block = 1; block <= blocks::kBlocks; ++block) {
    Places places = startPlaces();
    int p = placeOf(places, block);
    blocks::Slide s = blocks::slide(places, p);
    if (block == 11) {
      EXPECT_EQ(s.to, 16);
      EXPECT_EQ(s.dy, 1);
    } else if (block == 4) {
      EXPECT_EQ(s.to, 16);
      EXPECT_EQ(s.dx, 1);
    } else {
      EXPECT_FALSE(s.moved()) << block;
      EXPECT_EQ(places, startPlaces()) << block;
      continue;
    }
    EXPECT_EQ(places[16], block);
    EXPECT_EQ(places[p], 0);
  }
}

TEST(SlidingBlocksRules, BlocksNeverSlideAcrossTheEdgeOfTheFrame) {
  struct Case {
    const char* what;
    std::vector<int> order;
    int tapped;  // place
    int to;      // 0: stays
  } cases[] = {
      // Place 5 follows place 4 in reading order but is no neighbour of it.
      {"right column, empty place 5", {1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5}, 4, 0},
      {"left column, empty place 4", {1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 4}, 5, 0},
      {"top row moves down", {1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 5}, 1, 5},
      {"bottom row moves up", {1, 2, 3, 4, 5, 6, 7, 8, 0, 10, 11, 12, 9, 14, 15, 13}, 13, 9},
      {"left", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 14, 15}, 15, 14},
      {"not next to the empty place", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}, 11, 0},
  };
  for (const Case& c : cases) {
    Places places = placesOf(c.order);
    EXPECT_EQ(blocks::slide(places, c.tapped).to, c.to) << c.what;
  }
}

TEST(SlidingBlocksRules, TheSolutionPutsTheBlocksInOrderAndOneMoreMoveUndoesIt) {
  // The start is solvable: an even number of inversions, the empty place in the bottom row.
  int inversions = 0;
  for (int a = 1; a <= 15; ++a)
    for (int b = a + 1; b <= 15; ++b) inversions += blocks::kStart[a] > blocks::kStart[b];
  EXPECT_EQ(inversions, 48);

  Places places = startPlaces();
  for (std::size_t k = 0; k < kSolution.size(); ++k) {
    EXPECT_FALSE(blocks::inOrder(places)) << k;
    ASSERT_TRUE(blocks::slide(places, placeOf(places, kSolution[k])).moved()) << "tap " << k << ": " << kSolution[k];
  }
  EXPECT_TRUE(blocks::inOrder(places));
  for (int block : {12, 15}) {
    Places moved = places;
    blocks::slide(moved, block);  // blocks 12 and 15 stand on places 12 and 15
    EXPECT_FALSE(blocks::inOrder(moved)) << block;
  }
}

TEST(SlidingBlocksRules, TheFrameMakesTheArrayBeforeAnyBlockWritesIntoIt) {
  Places none;
  blocks::makePlaces(none);
  EXPECT_EQ(none, Places(17, 0));
  Places longer(20, 7);
  blocks::makePlaces(longer);
  EXPECT_EQ(longer.size(), 20u);
  EXPECT_EQ(longer[16], 0);
  EXPECT_EQ(longer[15], 7);
  EXPECT_FALSE(blocks::inOrder(Places{}));
  EXPECT_FALSE(blocks::slide(none, 17).moved());
}

// --- the real scene --------------------------------------------------------------------------

class Blocks26 : public ::testing::Test {
 protected:
  void enter() {
    g.writeSave("[GameData]\nCurrentLevel=26\nLevelOpen26=1\nNewGame=1\n");
    g.restart();  // a new run: the array does not exist before the scene starts
    g.play("tap objContinue\nframes 1\n");
    ASSERT_EQ(g.world().sceneName(), "rm26");
  }
  Places& places() { return g.world().values<SlidingBlocksValues>().blockPos; }
  void tapBlock(int n) { g.play("tap objBlock dblock=" + std::to_string(n) + "\n"); }
  bool codeShown() {
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text && c.text == blocks::kCode) return c.x == 416 && c.y == 448;
    return false;
  }
  testing::TestGame g;
};

TEST_F(Blocks26, AFirstVisitStartsFromTheStartingPlacesAndAKeypadVisitKeepsTheMoves) {
  enter();
  EXPECT_EQ(places(), startPlaces());
  tapBlock(11);
  EXPECT_EQ(places()[16], 11);
  Actor* eleven = nullptr;
  for (int k = 0; Actor* b = g.world().find("objBlock", k); ++k)
    if (b->setupNumber("dblock") == 11) eleven = b;
  ASSERT_NE(eleven, nullptr);
  EXPECT_EQ(eleven->x, 16 + 3 * 128);
  EXPECT_EQ(eleven->y, 16 + 3 * 128);
  const auto moved = places();
  g.play("tap objSafeDoor\nkey Escape\nframes 1\n");  // back from the keypad: the moves stand
  ASSERT_EQ(g.world().sceneName(), "rm26");
  EXPECT_EQ(places(), moved);
  EXPECT_EQ(eleven->x, 16 + 3 * 128);
  g.play("tap objReset\n");
  EXPECT_EQ(places(), startPlaces());
}

TEST_F(Blocks26, TheCodeShowsWhileTheBlocksAreInOrderAndTheOpenDoorStopsThem) {
  enter();
  for (int n : kSolution) tapBlock(n);
  g.play("frames 1\n");
  EXPECT_TRUE(codeShown());
  tapBlock(15);
  g.play("frames 1\n");
  EXPECT_FALSE(codeShown());
  tapBlock(15);
  g.play("frames 1\n");
  EXPECT_TRUE(codeShown());
  EXPECT_FALSE(doorOpen(g.world()));  // the puzzle never opens the safe itself

  AnswerTable table = loadAnswerTable(std::string(KORVANE_CONTENT_DIR) + "/answers.txt");
  EXPECT_EQ(answerVerdict(table, 26, blocks::kCode, {}), "green");

  markLevelSolved(g.world());  // as after the code was accepted
  tapBlock(12);
  EXPECT_TRUE(blocks::inOrder(places()));
}

}  // namespace
}  // namespace korvane
