#include "levels/numbers/turning_wheels.h"

#include <cmath>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kWheelTypes[3] = {"objPiano1", "objPiano2", "objPiano3"};
constexpr Colour kCodeColour{0xF4, 0xEB, 0xD9, 255};
constexpr double kWheelRadius = 80;  // the drawn wheel and its pegs, from the centre

// The wheels' turns are their pictures' angles; a missing wheel counts as upright and stays so.
wheels::Angles readAngles(World& w) {
  wheels::Angles a{0, 0, 0};
  for (std::size_t k = 0; k < 3; ++k)
    if (Actor* wheel = w.find(kWheelTypes[k])) a[k] = wheel->angle;
  return a;
}

void writeAngles(World& w, const wheels::Angles& a) {
  for (std::size_t k = 0; k < 3; ++k)
    if (Actor* wheel = w.find(kWheelTypes[k])) wheel->angle = a[k];
}

template <int K>
class Wheel : public Actor {
 public:
  // Wheel 1 scrambles all three once the scene has started, when every wheel exists, so that the
  // start is always the same solvable one.
  void onSceneStart() override {
    if constexpr (K == 1) writeAngles(world(), wheels::scrambled());
  }

  void onTap() override {
    World& w = world();
    // A wheel is round: the corners of its turned picture reach over its neighbour's, and a tap
    // there is for neither wheel's rim.
    if (std::hypot(w.pointerX() - x, w.pointerY() - y) > kWheelRadius) return;
    wheels::Angles a = readAngles(w);
    wheels::tap(a, K);
    playSound(w, sound::kTile);
    writeAngles(w, a);
  }

  void onDraw() override {
    drawSelf();
    if constexpr (K == 1) {
      World& w = world();
      if (!wheels::allUpright(readAngles(w))) return;
      w.setFont("fontA26B");
      w.setColour(kCodeColour);
      w.setAlign(HAlign::Centre, VAlign::Middle);
      w.drawText(kLevel49CodeX, kLevel49CodeY, kLevel49Code);
    }
  }
};

}  // namespace

void registerTurningWheels(ActorTypes& types, LevelBook&) {
  types.add<Wheel<1>>(kWheelTypes[0], "sprL49Wheel1");
  types.add<Wheel<2>>(kWheelTypes[1], "sprL49Wheel2");
  types.add<Wheel<3>>(kWheelTypes[2], "sprL49Wheel3");
}

}  // namespace korvane
