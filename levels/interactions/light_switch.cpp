#include "levels/interactions/light_switch.h"

#include <string>

#include "core/label.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kSwitchOff = "sprLightSwitch";
constexpr const char* kSwitchOn = "sprLightSwitchOn";

double readLight(World& w) {
  StoreGroup s(w.store());
  return s->readNumber(kLevel2Light, 0);
}

// The room as the light leaves it: the backdrop, and the safe with its door only in the light.
// The backdrop is stretched to the scene on each axis where the picture's size differs from it.
void showRoom(World& w, bool lit) {
  const char* room = lit ? kLevel2LitRoom : kLevel2DarkRoom;
  for (const char* type : {"objSafe", "objSafeDoor"})
    if (Actor* a = w.find(type)) a->visible = lit;
  double xs = w.backdropXScale(), ys = w.backdropYScale();
  if (const PictureInfo* p = w.picture(room)) {
    if (p->width > 0 && w.sceneWidth() != p->width) xs = w.sceneWidth() / p->width;
    if (p->height > 0 && w.sceneHeight() != p->height) ys = w.sceneHeight() / p->height;
  }
  w.setBackdrop(room, xs, ys);
}

class LightSwitch : public Actor {
 public:
  void onSceneStart() override {
    // Only 1 is light; the frame has already put the record back to 0 on a fresh start.
    showRoom(world(), readLight(world()) == 1);
  }

  void onTap() override {
    World& w = world();
    int light;
    {
      StoreGroup s(w.store());
      light = s->readNumber(kLevel2Light, 0) == 0 ? 1 : 0;
      s->writeNumber(kLevel2Light, light);
    }
    playSound(w, sound::kSwitch);
    showRoom(w, light == 1);
    setPicture(light == 1 ? kSwitchOn : kSwitchOff);
  }
};

// A text of the lit room: in the dark it cannot be seen.
class LitLabel : public Label {
 public:
  void onDraw() override {
    if (world().backdrop() == kLevel2LitRoom) Label::onDraw();
  }
};

}  // namespace

void registerLightSwitch(ActorTypes& types, LevelBook& levels) {
  levels.keep(2, kLevel2Light, kClearOnFreshStart | kClearOnReset | kClearOnNewGame);
  types.add<LightSwitch>("objLightSwitch2", kSwitchOff);
  types.add<LitLabel>("objLitLabel2", "", labelSetups());
}

}  // namespace korvane
