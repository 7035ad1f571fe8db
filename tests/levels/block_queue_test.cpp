// Level 82's block queue: the deal and the order test as plain rules, then the blocks as a
// player meets them (showing, hidden, released in order, one wrong release).
#include "levels/boards/block_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/boards/block_queue_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace bq = block_queue;
using testing::TestGame;

bq::Arrangement arr(std::vector<int> v) {
  bq::Arrangement a{};
  for (int k = 1; k <= bq::kBlocks; ++k) a[k] = v[k - 1];
  return a;
}

TEST(BlockQueueRules, DealSwapsThePairOfEachDrawInOrder) {
  struct Case {
    std::array<int, bq::kDealSwaps> draws;
    std::vector<int> dealt;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7}},
      // block1/block2, then block2/block3; twelve swaps of block1/block7 cancel out
      {{1, 2, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13}, {2, 3, 1, 4, 5, 6, 7}},
      // block6/block1 then block1/block3 (draws 6 and 7), then block4/block2 and block5/block3
      // (10 and 11), then five pairs that cancel
      {{6, 7, 10, 11, 12, 12, 8, 8, 9, 9, 4, 4, 5, 5}, {3, 4, 5, 2, 6, 1, 7}},
  };
  for (const Case& c : cases) EXPECT_EQ(bq::deal(c.draws), arr(c.dealt));
}

// Exactly fourteen swaps of the listed pairs reach every even arrangement and nothing else:
// the natural one can be dealt, a single exchange never.
TEST(BlockQueueRules, FourteenSwapsDealExactlyTheEvenArrangements) {
  std::set<bq::Arrangement> now = {bq::natural()};
  for (int step = 0; step < bq::kDealSwaps; ++step) {
    std::set<bq::Arrangement> next;
    for (const bq::Arrangement& a : now)
      for (int d = 1; d <= bq::kSwapKinds; ++d) {
        bq::Arrangement b = a;
        bq::SwapPair p = bq::swapFor(d);
        std::swap(b[p.first], b[p.second]);
        next.insert(b);
      }
    now = std::move(next);
  }
  EXPECT_EQ(now.size(), 2520u);  // half of 7!
  for (const bq::Arrangement& a : now) {
    ASSERT_TRUE(bq::isArrangement(a));
    ASSERT_TRUE(bq::isEven(a));
  }
  EXPECT_TRUE(now.count(bq::natural()));
  EXPECT_FALSE(now.count(arr({2, 1, 3, 4, 5, 6, 7})));

  struct Parity {
    std::vector<int> a;
    bool even;
  } parities[] = {
      {{1, 2, 3, 4, 5, 6, 7}, true},  {{2, 1, 3, 4, 5, 6, 7}, false}, {{2, 3, 1, 4, 5, 6, 7}, true},
      {{7, 6, 5, 4, 3, 2, 1}, false}, {{2, 3, 4, 5, 6, 7, 1}, true},  {{2, 1, 4, 3, 5, 6, 7}, true},
  };
  for (const Parity& p : parities) EXPECT_EQ(bq::isEven(arr(p.a)), p.even);
  EXPECT_FALSE(bq::isArrangement(arr({1, 1, 3, 4, 5, 6, 7})));
  EXPECT_FALSE(bq::isArrangement(arr({0, 2, 3, 4, 5, 6, 7})));
}

TEST(BlockQueueRules, ReleasesMustFindOneToSevenInOrder) {
  using R = bq::Release;
  struct Case {
    const char* what;
    std::vector<int> numbers;
    std::vector<R> results;
    int nextNumber;
    bool taking;
  } cases[] = {
      {"in order",
       {1, 2, 3, 4, 5, 6, 7},
       {R::Right, R::Right, R::Right, R::Right, R::Right, R::Right, R::Won},
       8,
       true},
      {"after the win",
       {1, 2, 3, 4, 5, 6, 7, 3},
       {R::Right, R::Right, R::Right, R::Right, R::Right, R::Right, R::Won, R::Ignored},
       8,
       true},
      {"wrong first", {2, 1}, {R::Wrong, R::Ignored}, 1, false},
      {"same block twice", {1, 2, 2, 3}, {R::Right, R::Right, R::Wrong, R::Ignored}, 3, false},
      {"a later number", {1, 3}, {R::Right, R::Wrong}, 2, false},
  };
  for (const Case& c : cases) {
    bq::Queue q{1, true};
    std::vector<R> got;
    for (int n : c.numbers) got.push_back(bq::release(q, n));
    EXPECT_EQ(got, c.results) << c.what;
    EXPECT_EQ(q.nextNumber, c.nextNumber) << c.what;
    EXPECT_EQ(q.taking, c.taking) << c.what;
  }
  bq::Queue showing{1, false};
  EXPECT_EQ(bq::release(showing, 1), R::Ignored);
  EXPECT_EQ(showing.nextNumber, 1);
}

// --- the scene -------------------------------------------------------------------

void enterLevel82(TestGame& g) {
  g.writeSave("[GameData]\nCurrentLevel=82\nNewGame=1\nLevelOpen82=1\n");
  g.restart();
  g.play("seed 5\ntap objContinue\n");
  ASSERT_EQ(g.world().sceneName(), "rm82");
}

Actor* blockShowing(TestGame& g, int number) {
  const BlockQueueValues& v = g.world().values<BlockQueueValues>();
  for (int k = 1; k <= bq::kBlocks; ++k)
    if (v.block[k] == number)
      for (int i = 0; Actor* a = g.world().find("objBlock82", i); ++i)
        if (a->setupNumber("cblock") == k) return a;
  return nullptr;
}

std::string releaseOn(TestGame& g, int number) {
  return "tap objBlock82 cblock=" + std::to_string(static_cast<int>(blockShowing(g, number)->setupNumber("cblock"))) +
         "\n";
}

std::string door(TestGame& g) {
  return g.world().find("objSafeDoor")->pictureName();
}

TEST(BlockQueue, TheDealShowsEveryNumberOnceThenHidesThem) {
  TestGame g;
  enterLevel82(g);
  const BlockQueueValues& v = g.world().values<BlockQueueValues>();
  EXPECT_TRUE(bq::isArrangement(v.block));
  EXPECT_TRUE(bq::isEven(v.block));
  // Releases while the numbers show are not taken.
  g.play(releaseOn(g, 1) + releaseOn(g, 2));
  EXPECT_EQ(v.queue.nextNumber, 1);
  std::set<std::string> shown;
  for (int i = 0; i < bq::kBlocks; ++i) shown.insert(g.world().find("objBlock82", i)->pictureName());
  EXPECT_EQ(shown.size(), 7u);
  EXPECT_FALSE(shown.count("sprBlockBlack"));
  g.play("frames 75\n");
  for (int i = 0; i < bq::kBlocks; ++i) EXPECT_EQ(g.world().find("objBlock82", i)->pictureName(), "sprBlockBlack");
  EXPECT_TRUE(v.queue.taking);
}

// The sign calls for remembering and counts down 3, 2, 1 with a shortening bar until the numbers
// hide, then asks for the taps.
TEST(BlockQueueRules, TheCountdownSplitsTheShowInThree) {
  const std::pair<int, int> cases[] = {{75, 3}, {51, 3}, {50, 2}, {26, 2}, {25, 1}, {1, 1}, {0, 0}, {-3, 0}};
  for (auto [left, shown] : cases) EXPECT_EQ(bq::countdownNumber(left), shown) << left;
}

TEST(BlockQueue, TheSignCountsDownUntilTheNumbersHide) {
  TestGame g;
  enterLevel82(g);
  auto barLength = [&] {
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Line && c.colour == Colour::fromHex(0xF7D154)) return c.x2 - c.x;
    return 0.0;
  };
  // The count on the sign: the text drawn beside the bar (the blocks draw their numbers too).
  auto count = [&] {
    const DrawCommand* call = g.findText("Remember the numbers!");
    if (!call) return std::string("no call");
    for (const DrawCommand& c : g.textsDrawn())
      if (c.y > call->y && c.x < call->x && std::abs(c.y - call->y) < 60) return c.text;
    return std::string("no count");
  };
  g.play("frames 1\n");
  EXPECT_EQ(count(), "3");
  const double first = barLength();
  EXPECT_GT(first, 100);
  g.play("frames 30\n");
  EXPECT_EQ(count(), "2");
  EXPECT_LT(barLength(), first);
  g.play("frames 30\n");
  EXPECT_EQ(count(), "1");
  g.play("frames 20\n");
  EXPECT_EQ(g.findText("Remember the numbers!"), nullptr);
  EXPECT_NE(g.findText("Tap the blocks from 1 to 7"), nullptr);
}

TEST(BlockQueue, ReleasesInOrderOpenTheDoorOnTheSeventh) {
  TestGame g;
  enterLevel82(g);
  g.play("frames 80\n");
  // A press on a block that is let go elsewhere is no release on it; a press that began
  // elsewhere and is let go over the block is.
  Actor* one = blockShowing(g, 1);
  g.play("press " + std::to_string(one->x) + " " + std::to_string(one->y) + "\nframes 1\nrelease 500 150\nframes 1\n");
  EXPECT_EQ(one->pictureName(), "sprBlockBlack");
  g.play("press 500 150\nframes 1\nrelease " + std::to_string(one->x) + " " + std::to_string(one->y) + "\nframes 1\n");
  EXPECT_EQ(one->pictureName(), "sprBlock1");
  for (int n = 2; n <= 6; ++n) {
    g.play(releaseOn(g, n));
    EXPECT_EQ(blockShowing(g, n)->pictureName(), "sprBlock" + std::to_string(n));
    EXPECT_EQ(door(g), "sprSafeDoorClose") << n;
  }
  EXPECT_EQ(blockShowing(g, 7)->pictureName(), "sprBlockBlack");
  g.play(releaseOn(g, 7));
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level82"), "1");
  // Later releases keep the door open and every number showing.
  g.play(releaseOn(g, 3) + "frames 1\n");
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(blockShowing(g, n)->pictureName(), "sprBlock" + std::to_string(n));
}

TEST(BlockQueue, AWrongReleaseEndsTheGameUntilReset) {
  TestGame g;
  enterLevel82(g);
  g.play("frames 80\n" + releaseOn(g, 1) + releaseOn(g, 3));
  EXPECT_EQ(blockShowing(g, 3)->pictureName(), "sprBlock3");  // the wrong block shows its number
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  g.play(releaseOn(g, 2) + releaseOn(g, 4));
  EXPECT_EQ(blockShowing(g, 2)->pictureName(), "sprBlockBlack");
  EXPECT_EQ(blockShowing(g, 4)->pictureName(), "sprBlockBlack");
  std::string out = g.play("state\n");
  EXPECT_NE(out.find("Wrong order!#Tap the reset button#to try again"), std::string::npos);
  EXPECT_EQ(g.saveValue("Level82"), "<missing>");
  // Reset deals a new game that shows its numbers again.
  g.play("tap objReset\nframes 1\n");
  const BlockQueueValues& v = g.world().values<BlockQueueValues>();
  EXPECT_EQ(v.queue.nextNumber, 1);
  EXPECT_TRUE(v.showing);
  EXPECT_EQ(blockShowing(g, 3)->pictureName(), "sprBlock3");
}

}  // namespace
}  // namespace korvane
