#include "levels/boards/block_queue.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

namespace bq = block_queue;

constexpr const char* kHidden = "sprBlockBlack";

std::string numberPicture(int n) {
  return "sprBlock" + std::to_string(n);
}

// The controller: hides the numbers when its timer runs out.
class QueueCtrl : public Actor {
 public:
  void onCreate() override { setTimer(0, bq::kShowFrames); }
  void onTimer(int k) override {
    if (k != 0) return;
    BlockQueueValues& v = world().values<BlockQueueValues>();
    v.showing = false;
    v.queue.taking = true;
  }
};

// One of the seven blocks; its number is block[cblock].
class QueueBlock : public Actor {
 public:
  void onSceneStart() override {
    if (blockNumber() == 0) world().warn(world().sceneName() + ": objBlock82 needs cblock 1 to 7");
  }

  void onRelease() override {
    World& w = world();
    BlockQueueValues& v = w.values<BlockQueueValues>();
    if (!v.queue.taking) return;
    int k = blockNumber();
    if (k < 1) return;
    found_ = true;
    playSound(w, sound::kTile);
    bq::Release r = bq::release(v.queue, v.block[k]);
    // A release in order runs the test; a wrong one ends the game and leaves the door as it is.
    if (r == bq::Release::Right || r == bq::Release::Won) showSolved(w, bq::solved(v.queue));
  }

  void onDraw() override {
    BlockQueueValues& v = world().values<BlockQueueValues>();
    int k = blockNumber();
    int n = k >= 1 ? v.block[k] : 0;
    bool shown = n >= 1 && (found_ || v.showing);
    setPicture(shown ? numberPicture(n) : std::string(kHidden));
    drawSelf();
    if (!shown) return;
    // The number itself, large, over the block's coloured face (the pips below repeat it).
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(Colour::fromHex(0x2B2D42));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y - 8, std::to_string(n), 1.5, 1.5);
  }

 private:
  // The block number 1 to 7 the scene gave it, or 0 for anything else.
  int blockNumber() const {
    double c = setupNumber("cblock", 0);
    int k = static_cast<int>(c);
    return k == c && k >= 1 && k <= bq::kBlocks ? k : 0;
  }
  bool found_ = false;  // released once: it shows its number from then on
};

// The little board beside the blocks: what to do now, and what went wrong.
class QueueSign : public Actor {
 public:
  void onDraw() override {
    drawSelf();
    World& w = world();
    const BlockQueueValues& v = w.values<BlockQueueValues>();
    std::string text;
    Colour c = Colour::fromHex(0xF4EBD9);
    if (v.showing) {
      drawCountdown(w);
      return;
    } else if (bq::solved(v.queue))
      text = "All in order. Well done!";
    else if (v.queue.taking)
      text = "Tap the blocks from 1 to 7";
    else {
      text = "Wrong order!#Tap the reset button#to try again";
      c = Colour::fromHex(0xF4A261);
    }
    w.setFont("fontA18");
    w.setColour(c);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, text);
  }

 private:
  // While the numbers show: the call to remember them, the whole seconds left before they hide
  // counting down, and a bar that shortens with the frames left.
  void drawCountdown(World& w) {
    const Actor* ctrl = w.find("obj82Queue");
    const int left = ctrl ? ctrl->timer(0) : 0;
    w.setFont("fontA18");
    w.setColour(Colour::fromHex(0xF4EBD9));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y - 22, "Remember the numbers!");
    w.setFont("fontA26B");
    w.setColour(Colour::fromHex(0xF7D154));
    w.drawText(x - 100, y + 16, std::to_string(bq::countdownNumber(left)));
    const double full = 160, bar = full * left / bq::kShowFrames;
    w.drawLine(x - 80, y + 16, x - 80 + full, y + 16, 10, Colour::fromHex(0x1E3A34));
    if (bar > 0) w.drawLine(x - 80, y + 16, x - 80 + bar, y + 16, 10, Colour::fromHex(0xF7D154));
  }
};

}  // namespace

void registerBlockQueue(ActorTypes& types, LevelBook& levels) {
  types.add<QueueCtrl>("obj82Queue");
  types.add<QueueBlock>("objBlock82", kHidden, {{"cblock", SetupKind::Number}});
  types.add<QueueSign>("objL82Sign", "sprL82Sign");
  // Every start: a new deal, the numbers showing, no release taken yet.
  levels.onStart(82, [](World& w) {
    BlockQueueValues& v = w.values<BlockQueueValues>();
    v = BlockQueueValues{};
    w.reseed();
    std::array<int, bq::kDealSwaps> draws{};
    for (int& d : draws) d = w.random(bq::kSwapKinds - 1) + 1;
    v.block = bq::deal(draws);
  });
}

}  // namespace korvane
