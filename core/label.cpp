/*
 * Draws scene-placed texts and pictures from their set-up values. A text reads its depth once at
 * scene start and the rest again at each draw, while a picture takes all of its values at scene
 * start.
 */
#include "core/label.h"

#include <cstdlib>

#include "engine/world.h"

namespace korvane {

void Label::onSceneStart() { depth = setupNumber("depth", -10); }

void Label::onDraw() {
  World& w = world();
  w.setFont(setupText("font", "fontA18"));
  // Parsed as base 16 with no prefix, so 2B2D42 gives 0x2B2D42; a leading '#' would stop strtoul
  // at once and give 0.
  std::string hex = setupText("colour", "2B2D42");
  w.setColour(Colour::fromHex(static_cast<std::uint32_t>(std::strtoul(hex.c_str(), nullptr, 16))));
  std::string a = setupText("align", "centre");
  // Any word other than left or right, misspelt ones included, falls back to centre.
  w.setAlign(a == "left" ? HAlign::Left : a == "right" ? HAlign::Right : HAlign::Centre, VAlign::Middle);
  double s = setupNumber("scale", 1);
  w.drawText(x, y, setupText("text"), s, s);
}

SetupDecls labelSetups() {
  return {{"text", SetupKind::Text},    {"font", SetupKind::Text},    {"colour", SetupKind::Text},
          {"align", SetupKind::Text},   {"scale", SetupKind::Number}, {"depth", SetupKind::Number}};
}

namespace {

class Prop : public Actor {
 public:
  void onSceneStart() override {
    setPicture(setupText("picture"));
    depth = setupNumber("depth", 0);
    xscale = yscale = setupNumber("scale", 1);
    angle = setupNumber("angle", 0);
  }
};

}  // namespace

void registerLabel(ActorTypes& types) {
  types.add<Label>("objLabel", "", labelSetups());
  types.add<Prop>("objProp", "",
                  {{"picture", SetupKind::Picture},
                   {"depth", SetupKind::Number},
                   {"scale", SetupKind::Number},
                   {"angle", SetupKind::Number}});
}

}  // namespace korvane
