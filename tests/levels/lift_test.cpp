// Levels 43 and 54: the lift rules from tables (boarding, Go, judging the banks), the fewest
// crossings found by search, and the scenes as a player meets them, also after level 13's
// cable car or the other lift level has left its marks in the shared values.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "levels/crossings/cable_car_rules.h"
#include "levels/crossings/lift_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using namespace lift;

constexpr int P1 = 1, P2 = 2, P3 = 3, M1 = 4, M2 = 5, M3 = 6;

// One crossing: the riders board, Go, the lift arrives and they step out.
Judgement cross(LiftValues& v, std::vector<int> riders, Driver d = Driver::Anyone) {
  for (int r : riders) tapPiece(v, r);
  EXPECT_TRUE(pressGo(v, d));
  Judgement j = arrive(v);
  for (int r : riders) tapPiece(v, r);
  return j;
}

TEST(LiftRules, ABankIsLostWhenItsOfficersAreOutnumbered) {
  struct Case {
    int police, gangsters;
    bool lost;
  } cases[] = {{0, 0, false}, {0, 3, false}, {1, 1, false}, {1, 2, true}, {1, 3, true},
               {2, 3, true},  {2, 2, false}, {3, 1, false}, {3, 3, false}};
  for (const Case& c : cases) EXPECT_EQ(bankLost(c.police, c.gangsters), c.lost) << c.police << " v " << c.gangsters;
}

TEST(LiftRules, FirstCrossingsFromATable) {
  struct Case {
    std::vector<int> riders;
    bool startLost, farLost;
  } cases[] = {
      {{P1, P2}, true, false},                        // one officer left with three gangsters
      {{M1, M2}, false, false},                       // no officer on the far bank; three against one behind
      {{P1, M1}, false, false},                       // one against one, two against two
      {{M3}, false, false},     {{P2}, true, false},  // two officers against three gangsters
  };
  for (const Case& c : cases) {
    LiftValues v;
    Judgement j = cross(v, c.riders);
    EXPECT_EQ(std::make_pair(j.startLost, j.farLost), std::make_pair(c.startLost, c.farLost)) << c.riders.size();
    EXPECT_EQ(v.fail, c.startLost || c.farLost ? 1 : 0);
  }
}

TEST(LiftRules, PassengersCountWhereTheLiftArrivesAndStandingIsNeverJudged) {
  LiftValues v;
  tapPiece(v, P1);
  tapPiece(v, M1);
  ASSERT_TRUE(pressGo(v, Driver::Anyone));
  arrive(v);
  tapPiece(v, P1);  // the officer steps out; the gangster stays seated and rides back
  ASSERT_TRUE(pressGo(v, Driver::Anyone));
  Judgement j = arrive(v);
  EXPECT_TRUE(j.startLost);  // he counts there: two officers against three gangsters
  EXPECT_FALSE(j.farLost);

  LiftValues w;
  tapPiece(w, P1);
  tapPiece(w, P2);  // one officer against three gangsters while the lift stands: not judged
  EXPECT_EQ(w.fail, 0);
  tapPiece(w, P2);
  tapPiece(w, M1);  // changed before it leaves
  ASSERT_TRUE(pressGo(w, Driver::Anyone));
  j = arrive(w);
  EXPECT_FALSE(j.startLost || j.farLost);
  EXPECT_EQ(w.fail, 0);
}

TEST(LiftRules, SeatsAndTheEndOfAnAttempt) {
  LiftValues v;
  EXPECT_FALSE(pressGo(v, Driver::Anyone));  // an empty lift never moves
  EXPECT_EQ(tapPiece(v, M1), Tap::BoardedSeat1);
  EXPECT_EQ(tapPiece(v, P1), Tap::BoardedSeat2);
  EXPECT_EQ(tapPiece(v, P2), Tap::Nothing);  // full
  EXPECT_EQ(tapPiece(v, M1), Tap::SteppedOutStart);
  EXPECT_EQ(tapPiece(v, P2), Tap::BoardedSeat1);  // seat 1 again, seat 2 still taken
  EXPECT_EQ(std::tie(v.car1, v.car2), std::make_tuple(P2, P1));
  ASSERT_TRUE(pressGo(v, Driver::Anyone));
  EXPECT_EQ(v.car, kToFar);
  EXPECT_FALSE(pressGo(v, Driver::Anyone));  // travelling
  EXPECT_EQ(tapPiece(v, P2), Tap::Nothing);  // nobody steps out on the way
  EXPECT_EQ(tapPiece(v, M2), Tap::Nothing);
  arrive(v);  // one officer left with three gangsters
  EXPECT_EQ(v.fail, 1);
  EXPECT_EQ(tapPiece(v, P2), Tap::SteppedOutFar);  // pieces still move after a lost bank
  EXPECT_EQ(tapPiece(v, P2), Tap::BoardedSeat1);
  EXPECT_FALSE(pressGo(v, Driver::Anyone));  // but the attempt is over
}

TEST(LiftRules, LevelFiftyFourNeedsANumberThreeAboard) {
  struct Case {
    std::vector<int> riders;
    bool goes;
  } cases[] = {{{P1, M2}, false}, {{P1}, false},    {{M1, M2}, false}, {{P3}, true},
               {{M3}, true},      {{P1, M3}, true}, {{P3, M3}, true}};
  for (const Case& c : cases) {
    LiftValues v;
    for (int r : c.riders) tapPiece(v, r);
    EXPECT_EQ(pressGo(v, Driver::NumberThree), c.goes) << c.riders.front() << " and " << c.riders.back();
  }
}

// The fewest crossings that bring all six over without a lost bank, searched with the rules.
int fewestCrossings(Driver d) {
  using Key = std::pair<std::array<int, kPieces>, int>;
  std::map<Key, int> seen;
  std::queue<LiftValues> todo;
  auto key = [](const LiftValues& v) {
    std::array<int, kPieces> at{};
    for (int s = 1; s <= kPieces; ++s) at[static_cast<std::size_t>(s - 1)] = v.piece(s);
    return Key{at, v.car};
  };
  LiftValues start;
  seen[key(start)] = 0;
  todo.push(start);
  while (!todo.empty()) {
    LiftValues v = todo.front();
    todo.pop();
    int n = seen[key(v)];
    if (v.done == 1) return n;
    int bank = v.car == kAtStart ? kStartBank : kFarBank;
    for (int a = 1; a <= kPieces; ++a)
      for (int b = a; b <= kPieces; ++b) {
        if (v.piece(a) != bank || v.piece(b) != bank) continue;
        LiftValues w = v;
        tapPiece(w, a);
        if (b != a) tapPiece(w, b);
        if (!pressGo(w, d)) continue;
        arrive(w);
        if (w.fail == 1) continue;
        tapPiece(w, a);
        if (b != a) tapPiece(w, b);
        if (seen.emplace(key(w), n + 1).second) todo.push(w);
      }
  }
  return -1;
}

TEST(LiftRules, ElevenCrossingsForLevel43AndThirteenForLevel54) {
  EXPECT_EQ(fewestCrossings(Driver::Anyone), 11);
  EXPECT_EQ(fewestCrossings(Driver::NumberThree), 13);
}

// --- the scenes ------------------------------------------------------------------------------

struct Names {
  int level;
  std::string police, mafia, lift, go, cross;
};
const Names k43{43, "objPolice", "objMafia", "objLevel43Lift", "objLevel43Go", "objCross43"};
const Names k54{54, "objPolice54", "objMafia54", "objLevel54Lift", "objLevel54Go", "objCross54"};

class LiftScene {
 public:
  explicit LiftScene(testing::TestGame& g, const Names& n) : g_(g), n_(n) {}
  void tap(int seat) {
    if (isPolice(seat))
      g_.play("tap " + n_.police + " pol=" + std::to_string(seat) + "\n");
    else
      g_.play("tap " + n_.mafia + " maf=" + std::to_string(seat - 3) + "\n");
  }
  void go() { g_.play("tap " + n_.go + "\nframes 50\n"); }
  void cross(std::vector<int> riders) {
    for (int r : riders) tap(r);
    go();
    for (int r : riders) tap(r);
  }
  Actor* piece(int seat) {
    return isPolice(seat) ? g_.world().find(n_.police, seat - 1) : g_.world().find(n_.mafia, seat - 4);
  }
  LiftValues& v() { return g_.world().values<LiftValues>(); }

 private:
  testing::TestGame& g_;
  Names n_;
};

const std::vector<std::vector<int>> kWay43 = {{P1, M1}, {P1}, {M2, M3}, {M1}, {P1, P2}, {P1, M2},
                                              {P1, P3}, {M3}, {M1, M2}, {P1}, {P1, M3}};

TEST(LiftScene43, PiecesRideTheLiftAndStepOutOnTheirSpots) {
  testing::TestGame g;
  g.enterLevel(43);
  LiftScene s(g, k43);
  Actor* lift = g.world().find("objLevel43Lift");
  s.tap(M2);
  s.tap(P3);
  EXPECT_EQ(s.piece(M2)->x, lift->x + 20);  // seat 1
  EXPECT_EQ(s.piece(P3)->x, lift->x - 100);
  EXPECT_EQ(s.piece(P3)->y, lift->y + 20);
  g.play("tap objLevel43Go\nframes 20\n");
  EXPECT_LT(lift->x, 600);
  EXPECT_EQ(s.piece(M2)->x, lift->x + 20);  // riding along
  g.play("frames 30\n");
  EXPECT_EQ(s.v().car, kAtFar);
  EXPECT_LT(lift->x, 150);
  s.tap(M2);
  s.tap(P3);
  EXPECT_EQ(std::make_pair(s.piece(M2)->x, s.piece(M2)->y), std::make_pair(105.0, 5.0));
  EXPECT_EQ(std::make_pair(s.piece(P3)->x, s.piece(P3)->y), std::make_pair(205.0, 80.0));
  EXPECT_EQ(g.world().count("objCross43"), 0);
}

TEST(LiftScene43, ALostBankIsCrossedAndGoStopsUntilReset) {
  testing::TestGame g;
  g.enterLevel(43);
  LiftScene s(g, k43);
  s.tap(P1);
  s.tap(P2);
  EXPECT_EQ(g.findText("A bank is lost!"), nullptr);
  s.go();
  EXPECT_EQ(s.v().fail, 1);
  // The sign says so and shows the reset button beside the way out.
  EXPECT_NE(g.findText("A bank is lost!"), nullptr);
  EXPECT_NE(g.findText("Tap the reset#button to start#again."), nullptr);
  ASSERT_EQ(g.world().count("objCross43"), 1);
  EXPECT_EQ(g.world().find("objCross43")->x, 500);
  EXPECT_EQ(g.world().find("objCross43")->y, 80);
  g.play("tap objLevel43Go\nframes 5\n");
  EXPECT_EQ(s.v().car, kAtFar);  // Go no longer answers

  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(g.findText("A bank is lost!"), nullptr);
  EXPECT_EQ(g.world().count("objCross43"), 0);
  EXPECT_EQ(s.v().fail, 0);
  EXPECT_EQ(s.piece(P1)->x, 495);
  for (const auto& riders : kWay43) s.cross(riders);
  EXPECT_EQ(s.v().done, 1);
  EXPECT_NE(g.findText("31752"), nullptr);
}

TEST(LiftScene43, StartsFreshAfterTheCableCarOfLevel13) {
  testing::TestGame g;
  g.enterLevel(13);
  // The cable car solved: its car, seats and done are all set.
  g.world().values<cablecar::CableCarValues>() = {3, 3, 3, 3, 3, 0, 0, 0, 130, 1};
  g.world().values<LiftValues>() = {2, 2, 2, 1, 2, 2, 2, 6, 0, 1, 1};  // and a lift left mid-way
  g.play("tap objMan1\nframes 1\n");
  g.enterLevel(43);
  LiftScene s(g, k43);
  const LiftValues& v = s.v();
  EXPECT_EQ(std::tie(v.car, v.car1, v.car2, v.fail, v.done), std::make_tuple(0, 0, 0, 0, 0));
  s.tap(M1);
  s.go();
  EXPECT_EQ(v.car, kAtFar);
  // And the cable car, entered after the lift, starts fresh too.
  g.enterLevel(13);
  const cablecar::CableCarValues& c = g.world().values<cablecar::CableCarValues>();
  EXPECT_EQ(std::tie(c.car, c.car1, c.car2, c.done, c.totalTime), std::make_tuple(0, 0, 0, 0, 0));
}

const std::vector<std::vector<int>> kWay54 = {{P3, M1}, {P3},     {M2, M3}, {M3},     {P1, P3}, {P3, M1}, {P3, M3},
                                              {P3, M2}, {P2, P3}, {M3},     {M1, M3}, {P3},     {P3, M2}};

TEST(LiftScene54, OnlyAKeyHolderRunsTheLift) {
  testing::TestGame g;
  g.enterLevel(54);
  LiftScene s(g, k54);
  EXPECT_EQ(s.piece(P3)->pictureName(), "sprL54Police3");
  EXPECT_EQ(s.piece(M2)->pictureName(), "sprL54Mafia");
  s.tap(P1);
  s.tap(M2);
  s.go();
  EXPECT_EQ(s.v().car, kAtStart);  // no key aboard
  s.tap(M2);
  s.tap(M3);
  s.go();
  EXPECT_EQ(s.v().car, kAtFar);
}

TEST(LiftScene54, ALostBankThenResetThenTheThirteenCrossings) {
  testing::TestGame g;
  g.enterLevel(54);
  LiftScene s(g, k54);
  s.cross({P3, P2});
  EXPECT_EQ(s.v().fail, 1);
  EXPECT_EQ(g.world().count("objCross54"), 1);
  EXPECT_NE(g.findText("A bank is lost!"), nullptr);
  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(g.findText("A bank is lost!"), nullptr);
  EXPECT_EQ(g.world().count("objCross54"), 0);
  EXPECT_EQ(s.v().fail, 0);
  for (const auto& riders : kWay54) s.cross(riders);
  EXPECT_EQ(s.v().done, 1);
  EXPECT_NE(g.findText("5186"), nullptr);
  EXPECT_EQ(g.findText("31752"), nullptr);
}

TEST(LiftScene54, StartsFreshAfterLevel43WasLostOrSolved) {
  for (bool solve : {false, true}) {
    testing::TestGame g;
    g.enterLevel(43);
    LiftScene s43(g, k43);
    if (solve)
      for (const auto& riders : kWay43) s43.cross(riders);
    else
      s43.cross({P1, P2});
    ASSERT_EQ(solve ? s43.v().done : s43.v().fail, 1);
    g.enterLevel(54);
    LiftScene s(g, k54);
    const LiftValues& v = s.v();
    EXPECT_EQ(std::tie(v.pol1, v.maf3, v.car, v.car1, v.car2, v.fail, v.done), std::make_tuple(0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(g.world().count("objCross54"), 0);
    s.tap(M3);
    s.go();
    EXPECT_EQ(v.car, kAtFar) << (solve ? "after a solve" : "after a lost bank");
    // Back from the keypad, the crossing stands where the player left it.
    const double m3 = s.piece(M3)->x;
    g.play("tap objSafeDoor\nkey Escape\nframes 1\n");
    EXPECT_EQ(v.car, kAtFar);
    EXPECT_EQ(s.piece(M3)->x, m3);
  }
}

}  // namespace
}  // namespace korvane
