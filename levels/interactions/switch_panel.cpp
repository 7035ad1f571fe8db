/*
 * The five switches share one array of on/off values held by the world. A tap flips the switch's
 * own entry, then sets the backdrop from the whole array. The label keeps no state of its own: on
 * each draw it compares the name of the current backdrop with the lit one.
 */
#include "levels/interactions/switch_panel.h"

#include <string>

#include "core/label.h"
#include "core/level_book.h"
#include "engine/world.h"
#include "levels/interactions/switch_panel_rules.h"

namespace korvane {

namespace {

std::string plainBackdrop(const World& w) {
  // With no scene the name is empty, and the matching name is then just "Lit".
  return w.scene() ? w.scene()->backdrop : "";
}
std::string matchingBackdrop(const World& w) {
  return plainBackdrop(w) + "Lit";
}

// Switch K of the five (1 to 5).
template <int K>
class PanelSwitch : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    World& w = world();
    panel::Switches& on = w.values<panel::Switches>();
    // K counts from 1 and the array from 0, so switch 3 flips on[2]. The reference writes into the
    // shared array, so the test below sees the new state.
    bool& mine = on[static_cast<std::size_t>(K - 1)];
    mine = !mine;
    setPicture(panel::picture(mine));
    w.setBackdrop(panel::solved(on) ? matchingBackdrop(w) : plainBackdrop(w), w.backdropXScale(),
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

void registerSwitchPanel(ActorTypes& types, LevelBook& levels) {
  const SetupDecls setups = {{"depth", SetupKind::Number}};
  types.add<PanelSwitch<1>>("objSwitch1", panel::kOff, setups);
  types.add<PanelSwitch<2>>("objSwitch2", panel::kOff, setups);
  types.add<PanelSwitch<3>>("objSwitch3", panel::kOff, setups);
  types.add<PanelSwitch<4>>("objSwitch4", panel::kOff, setups);
  types.add<PanelSwitch<5>>("objSwitch5", panel::kOff, setups);
  levels.onStart(44, [](World& w) { w.values<panel::Switches>() = {}; });
  types.add<LitLabel>("objPanelLabel", "", labelSetups());
}

}  // namespace korvane
