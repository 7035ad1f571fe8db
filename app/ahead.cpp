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
  if (levelOfScene(scene) > 0) return {"rmKeyPad", "rmInterLevel"};
  return {};
}

void PicturesAhead::step(GameApp& app, SdlPainter& painter) {
  const std::string& now = app.world().sceneName();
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
