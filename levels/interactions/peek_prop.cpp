/*
 * One flag drives the prop: a tap flips it and picks the picture, and each draw reads it to decide
 * whether the text goes over that picture. The start of the scene closes the prop again and reads
 * its placed depth, scale and picture.
 */
#include "levels/interactions/peek_prop.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

class PeekProp : public Actor {
 public:
  void onSceneStart() override {
    depth = setupNumber("depth", 0);
    xscale = yscale = setupNumber("scale", 1);
    open_ = false;
    setPicture(setupText("picture"));
  }

  void onTap() override {
    open_ = !open_;
    playSound(world(), sound::kSwitch);
    // Without an open picture the prop keeps its closed one, yet the flag still flips, so the text
    // alone can come and go.
    setPicture(open_ && hasSetup("open") ? setupText("open") : setupText("picture"));
  }

  void onDraw() override {
    drawSelf();
    if (!open_ || !hasSetup("text")) return;
    World& w = world();
    // The answer leaves the text style as it found it, so the frame's own texts keep their look.
    TextStyle before = w.textStyle();
    w.setFont(setupText("font", "fontA18"));
    std::string hex = setupText("colour", "2B2D42");
    // Read as base 16 up to the first character that is no hex digit; text that starts with none,
    // such as a leading '#', gives 0.
    w.setColour(Colour::fromHex(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x + setupNumber("dx", 0), y + setupNumber("dy", 0), setupText("text"));
    w.textStyle() = before;
  }

 private:
  bool open_ = false;
};

}  // namespace

void registerPeekProp(ActorTypes& types, LevelBook&) {
  types.add<PeekProp>("objPeekProp", "",
                      {{"picture", SetupKind::Picture},
                       {"open", SetupKind::Picture},
                       {"text", SetupKind::Text},
                       {"dx", SetupKind::Number},
                       {"dy", SetupKind::Number},
                       {"font", SetupKind::Text},
                       {"colour", SetupKind::Text},
                       {"depth", SetupKind::Number},
                       {"scale", SetupKind::Number}});
}

}  // namespace korvane
