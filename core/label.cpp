#include "core/label.h"

#include <cstdlib>

#include "engine/world.h"

namespace korvane {

namespace {

class Label : public Actor {
 public:
  void onDraw() override {
    World& w = world();
    w.setFont(setupText("font", "fontA18"));
    std::string hex = setupText("colour", "2B2D42");
    w.setColour(Colour::fromHex(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))));
    std::string a = setupText("align", "centre");
    w.setAlign(a == "left" ? HAlign::Left : a == "right" ? HAlign::Right : HAlign::Centre, VAlign::Middle);
    double s = setupNumber("scale", 1);
    w.drawText(x, y, setupText("text"), s, s);
  }
};

}  // namespace

void registerLabel(ActorTypes& types) { types.add<Label>("objLabel"); }

}  // namespace korvane
