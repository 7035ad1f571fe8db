#include "levels/crossings/lift.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/crossings/lift_rules.h"

namespace korvane {

namespace {

using namespace lift;

constexpr double kSpeed = 10;
constexpr double kFarStop = 150, kStartStop = 590;  // the lift arrives once past these
constexpr double kFarEnd = 1, kStartEnd = 600;      // and heads for these
constexpr Colour kInk{0x2B, 0x2D, 0x42, 255};
constexpr Colour kLostRed{0x9B, 0x2C, 0x2C, 255};
constexpr Colour kPaper{0xF4, 0xEB, 0xD9, 255};

// What tells the two levels apart.
template <int Level>
struct Variant;
template <>
struct Variant<43> {
  static constexpr const char* lift = "objLevel43Lift";
  static constexpr const char* cross = "objCross43";
  static constexpr const char* police = "sprL43Police";
  static constexpr const char* gangster = "sprL43Mafia";
  static constexpr const char* code = "31752";
  static constexpr Driver driver = Driver::Anyone;
  static constexpr bool markedThree = false;
  static constexpr double noteW = 266, noteH = 143;  // the rules sign the lost note covers
};
template <>
struct Variant<54> {
  static constexpr const char* lift = "objLevel54Lift";
  static constexpr const char* cross = "objCross54";
  static constexpr const char* police = "sprL54Police";
  static constexpr const char* gangster = "sprL54Mafia";
  static constexpr const char* code = "5186";
  static constexpr Driver driver = Driver::NumberThree;
  static constexpr bool markedThree = true;  // officer 3 and gangster 3 wear the lift key
  static constexpr double noteW = 224, noteH = 114;
};

LiftValues& values(World& w) {
  return w.values<LiftValues>();
}

bool aboard(const LiftValues& v, int seat) {
  return v.car1 == seat || v.car2 == seat;
}

// A police officer (Police) or a gangster; its number 1 to 3 comes from the scene.
template <int Level, bool Police>
class Piece : public Actor {
 public:
  void onCreate() override { depth = 2; }

  void onSceneStart() override {
    int k = number();
    if (k < 1 || k > 3) {
      world().warn(world().sceneName() + ": " + type() + " needs " + key() + " = 1 to 3, not " + std::to_string(k));
      return;
    }
    std::string pic = Police ? Variant<Level>::police : Variant<Level>::gangster;
    setPicture(pic + (Variant<Level>::markedThree && k == 3 ? "3" : ""));
  }

  void onTap() override {
    World& w = world();
    int k = number();
    if (k < 1 || k > 3) return;
    Tap t = tapPiece(values(w), seat());
    if (t != Tap::Nothing) playSound(w, sound::kPlace);
    Actor* lift = w.find(Variant<Level>::lift);
    switch (t) {
      case Tap::BoardedSeat1:
        if (lift) place(lift->x + 20, lift->y + 20);
        break;
      case Tap::BoardedSeat2:
        if (lift) place(lift->x - 100, lift->y + 20);
        break;
      case Tap::SteppedOutStart: place(395 + 100 * k, rowY()); break;
      case Tap::SteppedOutFar: place(5 + 100 * (k - 1), rowY()); break;
      case Tap::Nothing: break;
    }
  }

  // Passengers ride along with the lift.
  void onStep() override {
    const LiftValues& v = values(world());
    int k = number();
    bool riding = k >= 1 && k <= 3 && aboard(v, seat());
    if (riding && v.car == kToFar)
      moveTowards(kFarEnd, y, kSpeed);
    else if (riding && v.car == kToStart)
      moveTowards(kStartEnd, y, kSpeed);
    else
      speed = 0;
  }

 private:
  static const char* key() { return Police ? "pol" : "maf"; }
  int number() const { return static_cast<int>(setupNumber(key())); }
  int seat() const { return Police ? policeSeat(number()) : gangsterSeat(number()); }
  static double rowY() { return Police ? 80 : 5; }
  void place(double px, double py) {
    x = px;
    y = py;
  }
};

template <int Level>
class Lift : public Actor {
 public:
  void onCreate() override { depth = 5; }

  void onStep() override {
    World& w = world();
    LiftValues& v = values(w);
    bool arrived = (v.car == kToFar && x < kFarStop) || (v.car == kToStart && x > kStartStop);
    if (arrived) {
      speed = 0;
      Judgement j = arrive(v);
      if (j.startLost) w.create(Variant<Level>::cross, 500, 80);
      if (j.farLost) w.create(Variant<Level>::cross, 5, 80);
    } else if (v.car == kToFar) {
      moveTowards(kFarEnd, y, kSpeed);
    } else if (v.car == kToStart) {
      moveTowards(kStartEnd, y, kSpeed);
    } else {
      speed = 0;
    }
  }
};

template <int Level>
class Go : public Actor {
 public:
  void onCreate() override { depth = 3; }
  void onTap() override { pressGo(values(world()), Variant<Level>::driver); }
  void onDraw() override {
    drawSelf();
    if (values(world()).done != 1) return;
    World& w = world();
    TextStyle before = w.textStyle();
    w.setFont("fontA26B");
    w.setColour(kInk);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y + 50, Variant<Level>::code);
    w.textStyle() = before;
  }
};

// Over the rules sign, once a bank is lost: the attempt is over, and the reset button (drawn
// small beside the words) starts it again.
template <int Level>
class LostNote : public Actor {
 public:
  void onCreate() override { depth = -20; }  // in front of the sign's words
  void onDraw() override {
    World& w = world();
    if (values(w).fail != 1) return;
    const double nw = Variant<Level>::noteW, nh = Variant<Level>::noteH;
    w.drawRect(x - nw / 2, y - nh / 2, nw, nh, kLostRed, kLostRed);
    w.drawRect(x - nw / 2 + 3, y - nh / 2 + 3, nw - 6, nh - 6, kPaper, kPaper);
    TextStyle before = w.textStyle();
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.setFont("fontA26B");
    w.setColour(kLostRed);
    w.drawText(x, y - nh / 2 + 24, "A bank is lost!", 0.8, 0.8);
    // The reset button's picture stands right of its own reference point: 74 of its pixels.
    w.drawPicture("sprReset", x - nw / 2 + 30 + 74 * 0.55, y + 14, 0.55, 0.55);
    w.setFont("fontA18");
    w.setColour(kInk);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x - nw / 2 + 58, y + 14, "Tap the reset#button to start#again.");
    w.textStyle() = before;
  }
};

// A lost bank's mark; it only shows.
class Cross : public Actor {
 public:
  void onCreate() override { depth = 1; }
};

}  // namespace

void registerLift(ActorTypes& types, LevelBook& levels) {
  types.add<Piece<43, true>>("objPolice", "sprL43Police", {{"pol", SetupKind::Number}});
  types.add<Piece<43, false>>("objMafia", "sprL43Mafia", {{"maf", SetupKind::Number}});
  types.add<Lift<43>>("objLevel43Lift", "sprL43Lift");
  types.add<Go<43>>("objLevel43Go", "sprL43Go");
  types.add<Cross>("objCross43", "sprL43Cross");
  types.add<LostNote<43>>("objLostNote43", "");

  types.add<Piece<54, true>>("objPolice54", "sprL54Police", {{"pol", SetupKind::Number}});
  types.add<Piece<54, false>>("objMafia54", "sprL54Mafia", {{"maf", SetupKind::Number}});
  types.add<Lift<54>>("objLevel54Lift", "sprL54Lift");
  types.add<Go<54>>("objLevel54Go", "sprL54Go");
  types.add<Cross>("objCross54", "sprL54Cross");
  types.add<LostNote<54>>("objLostNote54", "");
  // Every start of either scene begins the same, whatever the cable car of level 13 or an
  // earlier lift crossing left in the shared values.
  for (int level : {43, 54}) levels.onStart(level, [](World& w) { values(w) = {}; });
}

}  // namespace korvane
