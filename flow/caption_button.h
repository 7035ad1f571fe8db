#pragma once
// A menu button: its picture, with its caption drawn in the game's font over the plain part.
#include <string>

#include "engine/world.h"

namespace korvane {

class CaptionButton : public Actor {
 public:
  explicit CaptionButton(std::string caption) : caption_(std::move(caption)) {}
  void onCreate() override { depth = -100; }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA18");
    w.setColour(Colour::fromHex(0x2B2D42));
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x - 64, y, caption_);
  }

 private:
  std::string caption_;
};

}  // namespace korvane
