#include "levels/interactions/switch_panel.h"

#include <array>
#include <string>

#include "core/label.h"
#include "engine/world.h"
#include "levels/interactions/switch_panel_rules.h"

namespace korvane {

namespace {

constexpr const char* kSwitchTypes[5] = {"objSwitch1", "objSwitch2", "objSwitch3", "objSwitch4", "objSwitch5"};

std::string plainBackdrop(const World& w) {
  return w.scene() ? w.scene()->backdrop : "";
}
std::string matchingBackdrop(const World& w) {
  return plainBackdrop(w) + "Lit";
}

class PanelSwitch : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    setPicture(panel::flip(pictureName()));
    World& w = world();
    std::array<std::string, 5> pictures;
    for (int k = 0; k < 5; ++k)
      if (Actor* s = w.find(kSwitchTypes[k])) pictures[static_cast<std::size_t>(k)] = s->pictureName();
    w.setBackdrop(panel::matches(pictures) ? matchingBackdrop(w) : plainBackdrop(w), w.backdropXScale(),
                  w.backdropYScale());
  }
};

class LitLabel : public Label {
 public:
  void onDraw() override {
    if (world().backdrop() == matchingBackdrop(world())) Label::onDraw();
  }
};

}  // namespace

void registerSwitchPanel(ActorTypes& types, LevelBook&) {
  for (const char* type : kSwitchTypes) types.add<PanelSwitch>(type, panel::kOff, {{"depth", SetupKind::Number}});
  types.add<LitLabel>("objPanelLabel", "", labelSetups());
}

}  // namespace korvane
