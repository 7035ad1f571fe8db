#include "levels/crossings/cable_car.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/crossings/cable_car_rules.h"

namespace korvane {

namespace {

using namespace cablecar;

constexpr const char* kCode = "4826";  // level 13's code on the keypad
constexpr double kStartX = 430, kFarX = 250;
constexpr double kSeatOffset = 40;  // seat 1 right of the car's centre, seat 2 left
constexpr double kCarSpeed = 2;
// The time display's centre below the Go button's: clear of the fingertip-sized button.
constexpr double kDisplayBelow = 60;
// The stopwatch on each person's chest, from the person's feet.
constexpr double kWatchDX = 0, kWatchDY = -38;

struct Spot {
  double x, y;
};
constexpr Spot kStartSpots[kPeople + 1] = {{0, 0}, {555, 111}, {640, 195}, {555, 195}, {640, 111}};
constexpr Spot kFarSpots[kPeople + 1] = {{0, 0}, {40, 111}, {136, 195}, {40, 195}, {136, 111}};
// The board of crossing times: each person's portrait, its time written beside it.
constexpr Spot kBoardSpots[kPeople + 1] = {{0, 0}, {60, 390}, {60, 475}, {280, 390}, {280, 475}};

CableCarValues& values(World& w) {
  return w.values<CableCarValues>();
}

Colour inkColour(Ink ink) {
  switch (ink) {
    case Ink::Red: return {0xFF, 0x00, 0x00, 255};
    case Ink::Blue: return {0x00, 0x00, 0xFF, 255};
    default: return kBlack;
  }
}

// Draws a text centred on a point without changing the style the next drawer finds.
void drawCentred(World& w, double x, double y, const std::string& text, const char* font, Colour c, double scale = 1) {
  TextStyle before = w.textStyle();
  w.setFont(font);
  w.setColour(c);
  w.setAlign(HAlign::Centre, VAlign::Middle);
  w.drawText(x, y, text, scale, scale);
  w.textStyle() = before;
}

template <int K>
class Person : public Actor {
 public:
  void onCreate() override { depth = 2; }

  void onTap() override {
    World& w = world();
    Tap t = tapPerson(values(w), K);
    if (t != Tap::Nothing) playSound(w, sound::kPlace);
    Actor* car = w.find("objCableCar");
    switch (t) {
      case Tap::BoardedSeat1:
        if (car) place(car->x + kSeatOffset, car->y);
        break;
      case Tap::BoardedSeat2:
        if (car) place(car->x - kSeatOffset, car->y);
        break;
      case Tap::SteppedOutStart: place(kStartSpots[K].x, kStartSpots[K].y); break;
      case Tap::SteppedOutFar: place(kFarSpots[K].x, kFarSpots[K].y); break;
      case Tap::Nothing: break;
    }
  }

  // Riders travel with the car on their seats.
  void onStep() override {
    const CableCarValues& v = values(world());
    if (v.carMoving && (v.car1 == K || v.car2 == K))
      moveTowards(v.car == kStartSide ? 10 : 800, y, kCarSpeed);
    else
      speed = 0;
  }

  void onDraw() override {
    drawSelf();
    drawCentred(world(), x + kWatchDX, y + kWatchDY, std::to_string(crossingTime(K)), "fontA12", kBlack);
  }

 private:
  void place(double px, double py) {
    x = px;
    y = py;
  }
};

class CableCar : public Actor {
 public:
  void onCreate() override {
    x = kStartX;
    depth = 5;
  }

  void onStep() override {
    CableCarValues& v = values(world());
    if (!v.carMoving) {
      speed = 0;
      return;
    }
    bool leavingStart = v.car == kStartSide;
    moveTowards(leavingStart ? 10 : 800, y, kCarSpeed);
    if (leavingStart ? x < kFarX : x > kStartX) {
      speed = 0;
      x = leavingStart ? kFarX : kStartX;
      arrive(v);
    }
  }
};

class Go : public Actor {
 public:
  void onCreate() override { depth = 3; }
  void onTap() override { pressGo(values(world())); }
  void onDraw() override {
    drawSelf();
    const CableCarValues& v = values(world());
    drawCentred(world(), x, y + kDisplayBelow, displayText(v, kCode), "fontA18", inkColour(displayInk(v)));
  }
};

// Draws the board of crossing times.
class Level13Director : public Actor {
 public:
  void onCreate() override { depth = 8; }
  void onDraw() override {
    World& w = world();
    for (int k = 1; k <= kPeople; ++k) {
      const Spot& s = kBoardSpots[k];
      w.drawPicture("sprMan" + std::to_string(k), s.x, s.y);
      drawCentred(w, s.x + 122, s.y + 40, std::to_string(crossingTime(k)) + " s", "fontA26B", {0x2B, 0x2D, 0x42, 255});
    }
  }
};

}  // namespace

void registerCableCar(ActorTypes& types, LevelBook& levels) {
  types.add<Person<1>>("objMan1", "sprL13Man1");
  types.add<Person<2>>("objMan2", "sprL13Man2");
  types.add<Person<3>>("objMan3", "sprL13Man3");
  types.add<Person<4>>("objMan4", "sprL13Man4");
  types.add<CableCar>("objCableCar", "sprL13Car");
  types.add<Go>("objGo", "sprL13Go");
  types.add<Level13Director>("objLevel13Director");
  // Every start begins the same: all four on the start side, the car there, no time yet.
  levels.onStart(13, [](World& w) { values(w) = {}; });
}

}  // namespace korvane
