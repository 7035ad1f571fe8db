#include "levels/boards/sliding_blocks.h"

#include <cmath>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr double kBlockDepth = 10;
constexpr Colour kInk{0x2B, 0x2D, 0x42, 255};

bool whole(double v, int lo, int hi) { return v == std::floor(v) && v >= lo && v <= hi; }

class Block : public Actor {
 public:
  void onCreate() override { depth = kBlockDepth; }

  // Every start: back on the starting place, written into the array the frame has just made.
  void onSceneStart() override {
    double n = setupNumber("dblock", -1), p = setupNumber("poss", -1);
    if (!whole(n, 1, blocks::kBlocks) || !whole(p, 1, blocks::kPlaces)) {
      world().warn("objBlock at " + std::to_string(int(x)) + "," + std::to_string(int(y)) +
                   ": dblock must be 1 to 15 and poss 1 to 16; the block does not move");
      return;
    }
    number_ = int(n);
    place_ = int(p);
    blocks::Places& places = world().values<SlidingBlocksValues>().blockPos;
    blocks::ensurePlaces(places);  // the frame has made it already; a block never writes past its end
    places[static_cast<std::size_t>(place_)] = number_;
    // Two looks in a checker, as the blocks stand when in order.
    int home = number_ - 1;
    setPicture((home / 4 + home % 4) % 2 == 0 ? "sprL26BlockA" : "sprL26BlockB");
  }

  void onTap() override {
    if (place_ == 0 || doorOpen(world())) return;
    blocks::Slide s = blocks::slide(world().values<SlidingBlocksValues>().blockPos, place_);
    if (!s.moved()) return;
    place_ = s.to;
    playSound(world(), sound::kPlace);
    x += s.dx * blocks::kStep;
    y += s.dy * blocks::kStep;
  }

  void onDraw() override {
    drawSelf();
    if (number_ == 0) return;
    double cx, cy;
    pictureCentre(cx, cy);
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(kInk);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(cx, cy, std::to_string(number_), 1.6, 1.6);
  }

 private:
  int number_ = 0;
  int place_ = 0;
};

// Draws no picture: writes the code on the brass plate of the corner place while the blocks
// stand in order (the text style is its own, so the blocks' centred numbers don't move it).
class Level26 : public Actor {
 public:
  void onDraw() override {
    World& w = world();
    if (!blocks::inOrder(w.values<SlidingBlocksValues>().blockPos)) return;
    w.setFont("fontA26B");
    w.setColour(kInk);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(416, 448, blocks::kCode);
  }
};

}  // namespace

void registerSlidingBlocks(ActorTypes& types, LevelBook& levels) {
  types.add<Block>("objBlock", "sprL26BlockA", {{"dblock", SetupKind::Number}, {"poss", SetupKind::Number}});
  types.add<Level26>("objLevel26");
  levels.onStart(26, [](World& w) { blocks::makePlaces(w.values<SlidingBlocksValues>().blockPos); });
}

}  // namespace korvane
