#include "app/ahead.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/game_app.h"
#include "core/game_values.h"
#include "core/save_keys.h"
#include "platform/sdl_painter.h"

namespace korvane {

std::vector<const PictureInfo*> scenePictures(const GameApp& app, const std::string& scene) {
  std::vector<const PictureInfo*> out;
  const SceneDef* def = app.scenes().find(scene);
  if (!def) return out;
  auto add = [&](const std::string& name) {
    const PictureInfo* p = name.empty() ? nullptr : app.pictures().find(name);
    if (p && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  add(def->backdrop);
  for (const Placement& placed : def->actors) {
    if (const ActorTypeInfo* type = app.types().find(placed.type)) add(type->picture);
    for (const auto& [name, value] : placed.setup)  // a set-up value naming a picture (piece=sprP72_1)
      if (!value.isNumber) add(value.text);
  }
  return out;
}

std::vector<std::string> scenesAhead(GameApp& app, const std::string& scene) {
  const int level = app.world().values<GameValues>().level;
  auto levelScene = [](int n) { return n >= 1 && n <= kLastLevel ? levelSceneName(n) : std::string("rmEnding"); };
  if (scene == "rmInterLevel") return {levelScene(level)};  // the praise screen leads to the level saved as current
  if (scene == kFirstScene) return {levelScene(level), "rmLevelSelect"};
  // A level leads to its keypad, then to the praise screen and on to the next level: the next
  // level's pictures are begun here, so that the praise screen's half second need not make them all.
  if (int n = levelOfScene(scene); n > 0) return {"rmKeyPad", "rmInterLevel", levelScene(n + 1)};
  return {};
}

int pressedLevel(World& world) {
  if (world.sceneName() != "rmLevelSelect" || !world.buttonDown()) return 0;
  for (int k = 0; Actor* a = world.find("objLevelButton", k); ++k)
    if (a->visible && a->pictureName() == "sprLevelSelect" && a->covers(world.pointerX(), world.pointerY()))
      return static_cast<int>(a->setupNumber("lev", 0));
  return 0;
}

PicturesAhead::PicturesAhead() {
#ifdef __GLIBC__
  // Large blocks (picture pixels) always get pages of their own, given back as soon as freed,
  // instead of glibc raising the threshold after the first ones are freed and keeping later
  // ones in a heap that frays as scenes come and go.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void PicturesAhead::step(GameApp& app, SdlPainter& painter) {
  const std::string& now = app.world().sceneName();
  // A level select tile held down: its level's pictures go first, ready when it is let go.
  if (int level = pressedLevel(app.world()); level != pressed_) {
    pressed_ = level;
    if (level > 0 && now == scene_) painter.prepareInBackground(scenePictures(app, levelSceneName(level)), true);
  }
  if (now == scene_) return;
  scene_ = now;
#ifdef __GLIBC__
  // What the last scene freed goes back to the system, so memory stays flat from scene to scene.
  malloc_trim(0);
#endif
  std::vector<const PictureInfo*> pictures;
  for (const std::string& next : scenesAhead(app, now))
    for (const PictureInfo* p : scenePictures(app, next)) pictures.push_back(p);
  painter.prepareInBackground(pictures);
}

}  // namespace korvane
