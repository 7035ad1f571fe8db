// Level 13: the cable-car rules from tables (boarding, stepping out, Go, trip times, the
// display), the best crossing found by search, and the scene as a player meets it.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <tuple>
#include <vector>

#include "levels/crossings/cable_car_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using namespace cablecar;

// One trip: the riders board on the side where the car stands, Go, the car arrives and they
// step out on the other side.
void trip(CableCarValues& v, std::vector<int> riders) {
  for (int r : riders) tapPerson(v, r);
  ASSERT_TRUE(pressGo(v));
  arrive(v);
  for (int r : riders) tapPerson(v, r);
}

TEST(CableCarRules, BoardingAndSteppingOut) {
  CableCarValues v;
  EXPECT_EQ(tapPerson(v, 3), Tap::BoardedSeat1);
  EXPECT_EQ(tapPerson(v, 1), Tap::BoardedSeat2);
  EXPECT_EQ(tapPerson(v, 4), Tap::Nothing);  // a full car: the third stays where she is
  EXPECT_EQ(v.man4, kStartSide);
  EXPECT_EQ(tapPerson(v, 3), Tap::SteppedOutStart);  // back out, seat 1 freed
  EXPECT_EQ(std::tie(v.man3, v.car1, v.car2), std::make_tuple(kStartSide, 0, 1));
  EXPECT_EQ(tapPerson(v, 4), Tap::BoardedSeat1);  // the next to board takes seat 1
  EXPECT_EQ(std::tie(v.car1, v.car2), std::make_tuple(4, 1));

  ASSERT_TRUE(pressGo(v));
  EXPECT_EQ(tapPerson(v, 2), Tap::Nothing);  // nobody gets on or off while it travels
  EXPECT_EQ(tapPerson(v, 4), Tap::Nothing);
  EXPECT_EQ(v.totalTime, 0);  // the total changes only on arrival
  arrive(v);
  EXPECT_EQ(std::tie(v.car, v.carMoving, v.totalTime), std::make_tuple(kFarSide, false, 60));
  EXPECT_EQ(tapPerson(v, 2), Tap::Nothing);  // the car is not on her side
  EXPECT_EQ(tapPerson(v, 4), Tap::SteppedOutFar);
  EXPECT_EQ(v.man4, kFarSide);
  EXPECT_EQ(tapPerson(v, 4), Tap::BoardedSeat1);  // and on again on the far side
}

TEST(CableCarRules, GoNeedsAStandingUnsolvedCarWithSomeoneAboard) {
  CableCarValues v;
  EXPECT_FALSE(pressGo(v));  // empty
  tapPerson(v, 1);
  EXPECT_TRUE(pressGo(v));
  EXPECT_FALSE(pressGo(v));  // already travelling
  arrive(v);
  EXPECT_EQ(v.totalTime, 10);  // person 1 alone
  v.done = 1;
  EXPECT_FALSE(pressGo(v));
}

TEST(CableCarRules, TripTimeIsTheSlowestAboard) {
  struct Case {
    int car1, car2, seconds;
  } cases[] = {{0, 0, 0}, {1, 0, 10}, {0, 2, 20}, {1, 4, 60}, {3, 2, 50}, {4, 3, 60}};
  for (const Case& c : cases) {
    CableCarValues v;
    v.car1 = c.car1;
    v.car2 = c.car2;
    EXPECT_EQ(tripTime(v), c.seconds) << c.car1 << "+" << c.car2;
  }
}

TEST(CableCarRules, TheBestCrossingSolvesOnTheLastStepOutAndPersonOneAlwaysDoesNot) {
  CableCarValues v;
  trip(v, {1, 2});
  trip(v, {1});
  trip(v, {3, 4});
  trip(v, {2});
  tapPerson(v, 1);
  tapPerson(v, 2);
  pressGo(v);
  arrive(v);
  tapPerson(v, 1);
  EXPECT_EQ(v.done, 0);
  tapPerson(v, 2);  // the last one out
  EXPECT_EQ(std::tie(v.totalTime, v.done), std::make_tuple(130, 1));
  EXPECT_EQ(tapPerson(v, 2), Tap::Nothing);  // solved is final
  EXPECT_EQ(displayText(v, "4826"), "Well done in  130 sec.#Code = 4826");
  EXPECT_EQ(displayInk(v), Ink::Blue);

  CableCarValues slow;
  trip(slow, {1, 4});
  trip(slow, {1});
  trip(slow, {1, 3});
  trip(slow, {1});
  trip(slow, {1, 2});
  EXPECT_EQ(std::tie(slow.totalTime, slow.done), std::make_tuple(150, 0));
  EXPECT_EQ(displayText(slow, "4826"), "Total Time = 150 sec.");
  EXPECT_EQ(displayInk(slow), Ink::Red);
}

TEST(CableCarRules, DisplayIsBlackUpTo130AndRedAbove) {
  struct Case {
    int total;
    const char* text;
    Ink ink;
  } cases[] = {{0, "Total Time = 0 sec.", Ink::Black},
               {130, "Total Time = 130 sec.", Ink::Black},
               {140, "Total Time = 140 sec.", Ink::Red},
               {210, "Total Time = 210 sec.", Ink::Red}};
  for (const Case& c : cases) {
    CableCarValues v;
    v.totalTime = c.total;
    EXPECT_EQ(displayText(v, "4826"), c.text);
    EXPECT_EQ(displayInk(v), c.ink) << c.total;
  }
}

// Every way of sending the car, searched by least total: 130 s is the best there is.
TEST(CableCarRules, NoCrossingBeatsOneHundredAndThirtySeconds) {
  using State = std::pair<int, int>;  // (who is across as a bit set, car side)
  std::map<State, int> best;
  std::priority_queue<std::tuple<int, int, int>, std::vector<std::tuple<int, int, int>>, std::greater<>> todo;
  todo.push({0, 0, kStartSide});
  int answer = -1;
  while (!todo.empty()) {
    auto [t, across, side] = todo.top();
    todo.pop();
    if (best.count({across, side})) continue;
    best[{across, side}] = t;
    if (across == 0b1111) {
      answer = t;
      break;
    }
    for (int a = 1; a <= kPeople; ++a)
      for (int b = a; b <= kPeople; ++b) {
        auto withTheCar = [&](int p) { return (((across >> (p - 1)) & 1) == 1) == (side == kFarSide); };
        if (!withTheCar(a) || !withTheCar(b)) continue;
        CableCarValues v;
        for (int p = 1; p <= kPeople; ++p) v.man(p) = ((across >> (p - 1)) & 1) ? kFarSide : kStartSide;
        v.car = side;
        v.totalTime = t;
        tapPerson(v, a);
        if (b != a) tapPerson(v, b);
        ASSERT_TRUE(pressGo(v));
        arrive(v);
        int moved = across ^ (1 << (a - 1));
        if (b != a) moved ^= 1 << (b - 1);
        todo.push({v.totalTime, moved, v.car});
      }
  }
  EXPECT_EQ(answer, kBestTotal);
}

// --- the scene -------------------------------------------------------------------------------

class CableCarScene : public ::testing::Test {
 protected:
  void SetUp() override { g.enterLevel(13); }
  CableCarValues& v() { return g.world().values<CableCarValues>(); }
  Actor* actor(const std::string& type) { return g.world().find(type); }
  void tapMan(int k) { g.play("tap objMan" + std::to_string(k) + "\n"); }
  // Go, and the frames the car needs to reach the other side.
  void go() { g.play("tap objGo\nframes 95\n"); }
  bool drawn(const std::string& text) { return g.findText(text) != nullptr; }
  testing::TestGame g;
};

TEST_F(CableCarScene, RidersTravelOnTheirSeatsAndTheTotalChangesOnArrival) {
  EXPECT_TRUE(drawn("Total Time = 0 sec."));
  EXPECT_EQ(actor("objCableCar")->x, 430);
  tapMan(4);
  tapMan(1);
  EXPECT_EQ(actor("objMan4")->x, 470);  // seat 1, right of the car's centre
  EXPECT_EQ(actor("objMan1")->x, 390);
  EXPECT_EQ(actor("objMan1")->y, actor("objCableCar")->y);
  g.play("tap objGo\nframes 30\n");
  EXPECT_TRUE(v().carMoving);
  EXPECT_TRUE(drawn("Total Time = 0 sec."));
  double carX = actor("objCableCar")->x;
  EXPECT_LT(carX, 430);
  EXPECT_EQ(actor("objMan4")->x - carX, 40);  // riding along on the seat
  tapMan(4);                                  // ignored while it travels
  EXPECT_EQ(v().man4, kInCar);
  g.play("frames 70\n");
  EXPECT_EQ(actor("objCableCar")->x, 250);
  EXPECT_EQ(v().car, kFarSide);
  EXPECT_TRUE(drawn("Total Time = 60 sec."));
  tapMan(4);
  EXPECT_EQ(actor("objMan4")->x, 136);  // her spot on the far side
  EXPECT_EQ(actor("objMan4")->y, 111);
}

// A finger on one person must never also board another: wherever they stand, waiting, seated
// or across, no two people's pictures overlap, and none reaches into the frame's corner.
TEST_F(CableCarScene, NoTwoPeopleShareATapOnEitherSideOrInTheCar) {
  auto apart = [&](const std::string& when) {
    for (int a = 1; a <= kPeople; ++a) {
      const Actor* p = actor("objMan" + std::to_string(a));
      const PictureInfo* pic = p->picture();
      double left = p->x - pic->originX, top = p->y - pic->originY;
      EXPECT_FALSE(left + pic->width > 605 && top + pic->height > 300) << when << ": person " << a;
      for (int b = a + 1; b <= kPeople; ++b) {
        const Actor* q = actor("objMan" + std::to_string(b));
        double qleft = q->x - pic->originX, qtop = q->y - pic->originY;
        bool clear = left + pic->width <= qleft || qleft + pic->width <= left || top + pic->height <= qtop ||
                     qtop + pic->height <= top;
        EXPECT_TRUE(clear) << when << ": people " << a << " and " << b << " overlap";
      }
    }
  };
  apart("waiting");
  tapMan(1), tapMan(2);
  apart("two seated at the start");
  go();
  apart("arrived across");
  tapMan(1);
  apart("one stepped out across");
  tapMan(2), tapMan(1), go(), tapMan(1);
  tapMan(3), tapMan(4), go();
  apart("the slow pair arrived across");
  tapMan(3), tapMan(4), tapMan(2), go(), tapMan(2);
  tapMan(1), tapMan(2), go(), tapMan(1), tapMan(2);
  EXPECT_EQ(v().man1 + v().man2 + v().man3 + v().man4, 4 * kFarSide);
  apart("all four across");
}

TEST_F(CableCarScene, TheBestCrossingShowsTheCodeInBlueAndResetStartsOver) {
  tapMan(1), tapMan(2), go(), tapMan(1), tapMan(2);
  tapMan(1), go(), tapMan(1);
  tapMan(3), tapMan(4), go(), tapMan(3), tapMan(4);
  tapMan(2), go(), tapMan(2);
  tapMan(1), tapMan(2), go(), tapMan(1), tapMan(2);
  const DrawCommand* t = g.findText("Well done in  130 sec.#Code = 4826");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->colour, (Colour{0, 0, 255, 255}));
  g.play("tap objGo\nframes 5\n");
  EXPECT_FALSE(v().carMoving);  // solved: Go does nothing

  g.play("tap objReset\nframes 1\n");
  EXPECT_EQ(v().done, 0);
  EXPECT_EQ(v().totalTime, 0);
  EXPECT_EQ(v().man1 + v().man2 + v().man3 + v().man4, 0);
  EXPECT_EQ(actor("objMan1")->x, 555);
  EXPECT_TRUE(drawn("Total Time = 0 sec."));
}

TEST_F(CableCarScene, TooSlowACrossingStaysRed) {
  for (int other : {4, 3, 2}) {
    tapMan(1), tapMan(other), go(), tapMan(1), tapMan(other);
    if (other != 2) tapMan(1), go(), tapMan(1);
  }
  const DrawCommand* t = g.findText("Total Time = 150 sec.");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->colour, (Colour{255, 0, 0, 255}));
  EXPECT_EQ(v().done, 0);
}

}  // namespace
}  // namespace korvane
