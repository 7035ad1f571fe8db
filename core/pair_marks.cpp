#include "core/pair_marks.h"

#include "engine/world.h"

namespace korvane {

namespace {

// The end a press began on, while the button is held; 0 when none.
struct PairPress {
  long serial = 0;
};

constexpr Colour kRing{0xF4, 0xA2, 0x61, 255};
constexpr Colour kInk{0x2B, 0x2D, 0x42, 255};
constexpr double kRingOut = 2;  // how far outside the picture the ring runs

}  // namespace

void pairPressed(const Actor& end) {
  end.world().values<PairPress>().serial = end.serial();
}

bool pairReleasedOnOther(const Actor& end) {
  PairPress& p = end.world().values<PairPress>();
  const bool other = p.serial != 0 && p.serial != end.serial();
  p.serial = 0;
  return other;
}

void pairStep(World& w) {
  if (!w.buttonDown()) w.values<PairPress>().serial = 0;
}

void drawChosenEnd(World& w, const Actor& end, double fromX, double fromY) {
  if (const PictureInfo* pic = end.picture()) {
    const double left = end.x - pic->originX * end.xscale - kRingOut,
                 top = end.y - pic->originY * end.yscale - kRingOut;
    const double right = left + pic->width * end.xscale + 2 * kRingOut,
                 bottom = top + pic->height * end.yscale + 2 * kRingOut;
    for (int pass = 0; pass < 2; ++pass) {
      const double width = pass == 0 ? 8 : 5;
      const Colour c = pass == 0 ? kInk : kRing;
      const double half = width / 2;  // the top and bottom reach over the sides' ends: square corners
      w.drawLine(left - half, top, right + half, top, width, c);
      w.drawLine(right, top, right, bottom, width, c);
      w.drawLine(right + half, bottom, left - half, bottom, width, c);
      w.drawLine(left, bottom, left, top, width, c);
    }
  }
  if (w.buttonDown() && w.values<PairPress>().serial == end.serial())
    w.drawLine(fromX, fromY, w.pointerX(), w.pointerY(), 5, kRing);
}

}  // namespace korvane
