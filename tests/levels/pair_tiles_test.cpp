// Level 90's pair tiles: the deal and the scoring of each try as plain rules, then the board as
// a player meets it (a pair, a mismatch shown for 50 frames, the last turn, the win).
#include "levels/boards/pair_tiles.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "levels/boards/pair_tiles_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace pt = pair_tiles;
using testing::TestGame;

// Gives tile k the draw k, so each swap is of a tile with itself and the deal comes out in order.
// Tests change single entries to get known swaps.
std::array<int, pt::kTiles> stayingDraws() {
  std::array<int, pt::kTiles> d{};
  for (int k = 1; k <= pt::kTiles; ++k) d[k - 1] = k;
  return d;
}

TEST(PairTilesRules, DealSwapsEachTileWithItsDraw) {
  EXPECT_EQ(pt::deal(stayingDraws()), pt::ordered());
  // In order, tiles 1 to 15 hold motifs 1 to 15 and tiles 16 to 30 hold them again, so tile 30
  // holds 15. Tiles count from 1, while the draws count from 0.
  EXPECT_EQ(pt::ordered()[1], 1);
  EXPECT_EQ(pt::ordered()[16], 1);
  EXPECT_EQ(pt::ordered()[30], 15);

  auto d = stayingDraws();
  d[0] = 2;   // tile 1 swaps with tile 2
  d[29] = 1;  // last, tile 30 swaps with tile 1 (which holds 2 by then)
  d[4] = 0;   // a draw outside 1 to 30 swaps nothing
  pt::Deal got = pt::deal(d);
  // Swaps run from tile 1 up: tiles 1 and 2 trade to hold 2 and 1, then tile 30 gives its 15 to
  // tile 1 and takes the 2. Run the other way, the result would differ.
  pt::Deal want = pt::ordered();
  want[1] = 15, want[2] = 1, want[30] = 2;
  EXPECT_EQ(got, want);

  // The fixed seed repeats the same 500 deals on each run with the same standard library.
  std::mt19937 rng(90);
  std::uniform_int_distribution<int> j(1, pt::kTiles);
  for (int n = 0; n < 500; ++n) {
    std::array<int, pt::kTiles> draws{};
    for (int& x : draws) x = j(rng);
    ASSERT_TRUE(pt::isDeal(pt::deal(draws)));
  }
  pt::Deal broken = pt::ordered();
  // Tile 16 held the second 1, so motif 1 is now on one tile and motif 2 on three.
  broken[16] = 2;
  EXPECT_FALSE(pt::isDeal(broken));
}

// One step of a scripted game: a tap on a tile (motif, face down or not), or the turning back
// at the end of a shown mismatch (motif 0).
struct Step {
  // Motifs start at 1, which leaves 0 free to mark the turning back.
  int motif;
  bool faceDown = true;
};
constexpr Step kTurnBack{0};

TEST(PairTilesRules, TriesScoreAsPairsAndMismatches) {
  using T = pt::Tap;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    // One result per tap; a kTurnBack step adds none, so this can be shorter than steps.
    std::vector<T> taps;
    // In the order select1, select2, correct, canClick, turnsLeft: {3, 4, 0, 0, 16} is a shown
    // mismatch of 3 and 4, with no pairs, taps refused and one of the 17 turns spent.
    pt::Game end;
  } cases[] = {
      {"a pair costs no turn", {{3}, {3}}, {T::First, T::Pair}, {0, 0, 1, 1, 17}},
      {"a mismatch shows", {{3}, {4}}, {T::First, T::Mismatch}, {3, 4, 0, 0, 16}},
      {"taps while it shows are not taken",
       {{3}, {4}, {5}, {5}},
       {T::First, T::Mismatch, T::Ignored, T::Ignored},
       {3, 4, 0, 0, 16}},
      {"then the next try starts afresh",
       {{3}, {4}, {5}, kTurnBack, {6}},
       {T::First, T::Mismatch, T::Ignored, T::First},
       {6, 0, 0, 1, 16}},
      {"a face-up tile is not taken", {{3}, {3, false}, {3}}, {T::First, T::Ignored, T::Pair}, {0, 0, 1, 1, 17}},
      {"pairs after a mismatch",
       {{1}, {2}, kTurnBack, {2}, {2}, {1}, {1}},
       {T::First, T::Mismatch, T::First, T::Pair, T::First, T::Pair},
       {0, 0, 2, 1, 16}},
  };
  for (const Case& c : cases) {
    pt::Game g;
    std::vector<T> taps;
    for (const Step& s : c.steps) {
      if (s.motif == 0)
        pt::turnBack(g);
      else
        taps.push_back(pt::tap(g, s.motif, s.faceDown));
    }
    EXPECT_EQ(taps, c.taps) << c.what;
    EXPECT_EQ(std::vector<int>({g.select1, g.select2, g.correct, g.canClick, g.turnsLeft}),
              std::vector<int>({c.end.select1, c.end.select2, c.end.correct, c.end.canClick, c.end.turnsLeft}))
        << c.what;
  }
}

TEST(PairTilesRules, SeventeenMismatchesLoseAndFifteenPairsWin) {
  pt::Game g;
  for (int m = 1; m <= pt::kTurns; ++m) {
    // Checked before each try, so the game must still be on with a single turn left.
    EXPECT_FALSE(pt::lost(g));
    pt::tap(g, 1, true);
    EXPECT_EQ(pt::tap(g, 2, true), pt::Tap::Mismatch);
    // Without this the next round's taps would be ignored and no further turn would be spent.
    pt::turnBack(g);
  }
  EXPECT_EQ(g.turnsLeft, 0);
  EXPECT_TRUE(pt::lost(g));
  // The tiles have been turned back, yet with no turns left the tap is refused and selects
  // nothing.
  EXPECT_EQ(pt::tap(g, 3, true), pt::Tap::Ignored);
  EXPECT_EQ(g.select1, 0);

  pt::Game w;
  for (int m = 1; m <= pt::kMotifs; ++m) {
    EXPECT_FALSE(pt::solved(w));
    pt::tap(w, m, true);
    pt::tap(w, m, true);
  }
  EXPECT_TRUE(pt::solved(w));
  EXPECT_FALSE(pt::lost(w));
  EXPECT_EQ(w.turnsLeft, pt::kTurns);
}

// --- the scene -------------------------------------------------------------------

class Level90 : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeded before the level is entered, so that its deal repeats. The tests still look tiles up
    // by motif and do not depend on this one deal.
    g.play("seed 9\n");
    g.enterLevel(90);
    ASSERT_EQ(g.world().sceneName(), "rm90");
  }
  const PairTilesValues& v() { return g.world().values<PairTilesValues>(); }
  // The two tile numbers of a motif.
  std::pair<int, int> tilesOf(int motif) {
    std::vector<int> t;
    for (int k = 1; k <= pt::kTiles; ++k)
      if (v().pic[k] == motif) t.push_back(k);
    // Lower tile number first. at() throws if the motif is on fewer than two tiles, which fails
    // the test instead of reading past the end.
    return {t.at(0), t.at(1)};
  }
  Actor* tile(int k) {
    // Goes through the actors until find returns null, matching on bblock because an actor's index
    // need not be its tile number.
    for (int i = 0; Actor* a = g.world().find("objBlock90", i); ++i)
      if (a->setupNumber("bblock") == k) return a;
    return nullptr;
  }
  void tap(int k) { g.play("tap objBlock90 bblock=" + std::to_string(k) + "\n"); }
  std::string door() { return g.world().find("objSafeDoor")->pictureName(); }
  bool drew(const std::string& text) {
    // Compares whole texts, so looking for "0" is not satisfied by "10".
    for (const DrawCommand& c : g.textsDrawn())
      if (c.text == text) return true;
    return false;
  }
  TestGame g;
};

TEST_F(Level90, TheDealPutsEveryMotifOnTwoFaceDownTiles) {
  EXPECT_TRUE(pt::isDeal(v().pic));
  for (int k = 1; k <= pt::kTiles; ++k) EXPECT_EQ(tile(k)->pictureName(), "sprL90TileBack") << k;
  g.play("frames 1\n");
  EXPECT_TRUE(drew("17"));
  auto [a, b] = tilesOf(7);
  tap(a);
  EXPECT_EQ(tile(a)->pictureName(), motifPicture(7));
  EXPECT_DOUBLE_EQ(tile(a)->xscale, 70.0 / 80.0);
  tap(b);
  EXPECT_EQ(tile(b)->pictureName(), motifPicture(7));
  EXPECT_EQ(v().game.correct, 1);
  // Longer than the 50 frames a mismatch shows, so a pair wrongly put on that timer would be face
  // down by now.
  g.play("frames 60\n");
  EXPECT_EQ(tile(a)->pictureName(), motifPicture(7));  // a pair stays up
  EXPECT_TRUE(drew("17"));
}

TEST_F(Level90, AMismatchTurnsBackAfterFiftyFramesAndTapsMeanwhileAreNotTaken) {
  auto [a1, a2] = tilesOf(1);
  auto [b1, b2] = tilesOf(2);
  auto [c1, c2] = tilesOf(3);
  tap(a1);
  tap(b1);  // mismatch: 2 frames of the tap's own
  EXPECT_EQ(v().game.turnsLeft, 16);
  tap(c1);  // not taken, and not the first tile of the next try
  tap(c2);
  EXPECT_EQ(tile(c1)->pictureName(), "sprL90TileBack");
  EXPECT_EQ(v().game.correct, 0);
  // With two frames to a tap: one left of the mismatching tap, four for the two refused taps and
  // these 44 make 49. The next single frame is the fiftieth.
  g.play("frames 44\n");  // 49 frames since the frame of the mismatching tap
  EXPECT_EQ(tile(a1)->pictureName(), motifPicture(1));
  EXPECT_EQ(tile(b1)->pictureName(), motifPicture(2));
  g.play("frames 1\n");
  EXPECT_EQ(tile(a1)->pictureName(), "sprL90TileBack");
  EXPECT_EQ(tile(b1)->pictureName(), "sprL90TileBack");
  EXPECT_DOUBLE_EQ(tile(a1)->xscale, 1.0);
  EXPECT_EQ(v().game.select1, 0);
  // Had either refused tap been kept as a selection, this tap would score as a mismatch and
  // turnsLeft would drop to 15.
  tap(a2);
  tap(a1);
  EXPECT_EQ(v().game.correct, 1);
  EXPECT_EQ(v().game.turnsLeft, 16);
  (void)b2;
}

TEST_F(Level90, TheSeventeenthMismatchEndsTheGameAndPointsAtReset) {
  auto [a1, a2] = tilesOf(1);
  auto [b1, b2] = tilesOf(2);
  for (int m = 1; m <= pt::kTurns; ++m) {
    EXPECT_FALSE(drew("No misses left!"));
    tap(a1);
    tap(b1);
    // Lets the mismatch turn back before the next round, whose taps would otherwise be refused.
    g.play("frames 50\n");
  }
  EXPECT_EQ(v().game.turnsLeft, 0);
  EXPECT_EQ(tile(a1)->pictureName(), "sprL90TileBack");  // its two tiles still turned back
  EXPECT_TRUE(drew("0"));
  EXPECT_TRUE(drew("No misses left!"));
  EXPECT_TRUE(drew("Tap the reset button#for a new deal"));
  // These two tiles match, so only the lost game can keep them from turning up as a pair.
  tap(a1);
  tap(a2);
  EXPECT_EQ(tile(a1)->pictureName(), "sprL90TileBack");
  EXPECT_EQ(door(), "sprSafeDoorClose");
  (void)b2;
  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(v().game.turnsLeft, 17);
  EXPECT_FALSE(drew("No misses left!"));
}

TEST_F(Level90, FifteenPairsOpenTheDoorAndItStaysOpen) {
  // Sixteen mismatches still leave a turn for the win.
  auto [x1, x2] = tilesOf(14);
  auto [y1, y2] = tilesOf(15);
  // Spends 16 of the 17 turns. The pairs that follow cost none, so the last turn lasts to the win.
  for (int m = 1; m <= 16; ++m) {
    tap(x1);
    tap(y1);
    g.play("frames 50\n");
  }
  EXPECT_EQ(v().game.turnsLeft, 1);
  for (int m = 1; m <= pt::kMotifs; ++m) {
    auto [a, b] = tilesOf(m);
    tap(a);
    // The first tile of a try never opens the door, not even in the fifteenth pair; only its
    // second tile does.
    EXPECT_EQ(door(), "sprSafeDoorClose");
    tap(b);
    EXPECT_EQ(door(), m == pt::kMotifs ? "sprSafeDoorOpen" : "sprSafeDoorClose") << m;
  }
  EXPECT_EQ(g.saveValue("Level90"), "1");
  // This tile is already face up in a pair, so the tap must leave the solved board and its door as
  // they are.
  tap(x1);
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  (void)x2, (void)y2;
}

}  // namespace
}  // namespace korvane
