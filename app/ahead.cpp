#include "app/ahead.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/code_pictures.h"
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
  // A set-up value that picks the actor's picture by a key (face=person7 for sprFacePerson7): the
  // pictures whose name is a stem of the type's own picture's name followed by the key.
  auto keyed = [&](const std::string& own, const std::string& key) {
    if (own.empty() || key.empty()) return;
    for (const auto& [name, info] : app.pictures().all()) {
      if (name.size() < key.size() + 4) continue;
      const std::size_t stem = name.size() - key.size();
      bool same = std::equal(key.begin(), key.end(), name.begin() + static_cast<std::ptrdiff_t>(stem), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
      });
      if (same && own.compare(0, stem, name, 0, stem) == 0) add(name);
    }
  };
  add(def->backdrop);
  // The pictures the code of the scene's frame names (the level frame's buttons, the keypad's
  // keys and stars; not the hint card, seldom opened); a name that is a picture's stem stands for
  // every picture it begins.
  const bool level = levelOfScene(scene) > 0;
  for (const NamedPicture& named : picturesNamedInCode()) {
    const std::string file = named.file;
    bool ours = (level && file == "core/level_frame.cpp") ||
                (scene == scene::kKeyPad && file.rfind("flow/keypad.", 0) == 0) ||
                (scene == scene::kInterLevel && file.rfind("flow/praise.", 0) == 0);
    if (!ours) continue;
    if (app.pictures().find(named.name)) {
      add(named.name);
      continue;
    }
    const std::string stem = named.name;
    for (auto it = app.pictures().all().lower_bound(stem); it != app.pictures().all().end() && it->first.rfind(stem, 0) == 0; ++it)
      add(it->first);
  }
  // A type whose own picture is numbered (sprPicture1) shows one of the numbered set, picked by
  // its code from a set-up value (level 58's animals): the whole set.
  auto numbered = [&](const std::string& own) {
    std::size_t stem = own.size();
    while (stem > 0 && std::isdigit(static_cast<unsigned char>(own[stem - 1]))) --stem;
    if (stem == own.size() || stem == 0) return;
    const std::string prefix = own.substr(0, stem);
    for (auto it = app.pictures().all().lower_bound(prefix); it != app.pictures().all().end() && it->first.rfind(prefix, 0) == 0; ++it)
      if (std::all_of(it->first.begin() + static_cast<std::ptrdiff_t>(stem), it->first.end(),
                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        add(it->first);
  };
  for (const Placement& placed : def->actors) {
    const ActorTypeInfo* type = app.types().find(placed.type);
    if (type) add(type->picture);
    if (type) numbered(type->picture);
    for (const auto& [name, value] : placed.setup) {
      if (!value.isNumber) add(value.text);  // a set-up value naming a picture (piece=sprP72_1)
      std::string key = value.isNumber && value.number == std::floor(value.number) && std::fabs(value.number) < 1e9
                            ? std::to_string(static_cast<long long>(value.number))
                            : value.text;
      if (type) keyed(type->picture, key);
    }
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
  // A new raster scale (the window was resized) drops what was made and what waited: asked anew.
  if (now == scene_ && painter.rasterScale() == scale_) return;
#ifdef __GLIBC__
  // What the last scene freed goes back to the system, so memory stays flat from scene to scene.
  if (now != scene_) malloc_trim(0);
#endif
  scene_ = now;
  scale_ = painter.rasterScale();
  painter.prepareInBackground(picturesAheadOf(app, now));
}

std::vector<const PictureInfo*> picturesAheadOf(GameApp& app, const std::string& scene) {
  std::vector<const PictureInfo*> pictures;
  for (const std::string& next : scenesAhead(app, scene))
    for (const PictureInfo* p : scenePictures(app, next)) pictures.push_back(p);
  return pictures;
}

}  // namespace korvane
