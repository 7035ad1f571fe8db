#include "levels/numbers/turning_wheels.h"

#include <cmath>
#include <vector>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kWheelTypes[3] = {"objPiano1", "objPiano2", "objPiano3"};
constexpr Colour kCodeColour{0xF4, 0xEB, 0xD9, 255};
constexpr Colour kInk{0x2B, 0x2D, 0x42, 255};
constexpr Colour kBrass{0xC9, 0xA2, 0x27, 255};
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

// The rods on the panel that show what each wheel drives: from the tapped wheel to the one it turns
// back, a rod with one arrowhead at its end for each step back. A rod to the next wheel on the
// right runs over the tops of the two; the rod from the last wheel back to the first runs along
// the panel's foot.
class WheelLinks : public Actor {
 public:
  void onCreate() override { depth = 10; }  // behind the wheels
  void onDraw() override {
    World& w = world();
    for (std::size_t k = 0; k < 3; ++k) {
      const wheels::Link& link = wheels::kLinks[k];
      Actor* from = w.find(kWheelTypes[k]);
      Actor* to = w.find(kWheelTypes[link.driven - 1]);
      if (!from || !to) continue;
      std::vector<Pt> rod;
      if (to->x > from->x) {
        const double top = from->y - kRodRise;
        rod = {{from->x + 42, from->y - 64}, {from->x + 54, top}, {to->x - 54, top}, {to->x - 42, to->y - 66}};
      } else {
        const double foot = from->y + kRodFall;
        rod = {{from->x + 42, from->y + 64}, {from->x + 52, foot}, {to->x - 52, foot}, {to->x - 42, to->y + 66}};
      }
      drawRod(w, rod, static_cast<int>(link.back / wheels::kStep));
    }
  }

 private:
  struct Pt {
    double x, y;
  };
  static constexpr double kRodRise = 108, kRodFall = 115;
  static void drawRod(World& w, const std::vector<Pt>& rod, int heads) {
    for (int pass = 0; pass < 2; ++pass) {
      const double width = pass == 0 ? 9 : 5;
      const Colour c = pass == 0 ? kInk : kBrass;
      for (std::size_t i = 0; i + 1 < rod.size(); ++i)
        w.drawLine(rod[i].x, rod[i].y, rod[i + 1].x, rod[i + 1].y, width, c);
      w.drawCircle(rod[0].x, rod[0].y, pass == 0 ? 8 : 5, c);  // the pin on the driving wheel
      // The arrowheads, one behind the other along the rod's last stretch.
      const Pt a = rod[rod.size() - 2], b = rod.back();
      const double len = std::hypot(b.x - a.x, b.y - a.y), ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
      for (int h = 0; h < heads; ++h) {
        const double tx = b.x - ux * 12 * h, ty = b.y - uy * 12 * h;
        for (double side : {-1.0, 1.0}) {
          const double hx = tx - ux * 12 - side * uy * 9, hy = ty - uy * 12 + side * ux * 9;
          w.drawLine(tx, ty, hx, hy, width, c);
        }
      }
    }
  }
};

}  // namespace

void registerTurningWheels(ActorTypes& types, LevelBook&) {
  types.add<Wheel<1>>(kWheelTypes[0], "sprL49Wheel1");
  types.add<Wheel<2>>(kWheelTypes[1], "sprL49Wheel2");
  types.add<Wheel<3>>(kWheelTypes[2], "sprL49Wheel3");
  types.add<WheelLinks>("objWheelLinks");
}

}  // namespace korvane
