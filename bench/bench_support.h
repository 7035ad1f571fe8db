#pragma once
// What the benchmarks share: a temporary folder that is removed again, and a world of 400 busy
// actors that sway in place (so every iteration draws the same amount, however many run).
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/world.h"
#include "platform/house_banner.h"
#include "platform/ini_store.h"

namespace korvane::bench {

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path_ = tmpl;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Sways ten pixels to one side and back, twenty frames each way, and keeps a timer running.
class Busy : public Actor {
 public:
  void onStep() override {
    x += step_;
    if (++count_ % 20 == 0) step_ = -step_;
  }
  void onTimer(int k) override { setTimer(k, 10); }
  void onSceneStart() override {
    step_ = serial() % 2 ? 0.5 : -0.5;
    setTimer(0, 10);
  }

 private:
  double step_ = 0.5;
  long count_ = 0;
};

struct BusyWorld {
  ActorTypes types;
  PictureBook pictures;
  SceneBook scenes;
  HouseBanner ads;
  TempFolder save;
  std::unique_ptr<IniStore> store;
  std::unique_ptr<World> world;
  BusyWorld(const std::string& contentDir, int actors) {
    pictures.loadFolder(contentDir + "/pictures");
    types.add<Busy>("objBusy", "sprBut1");
    SceneDef def;
    def.name = "rmBusy";
    def.backdrop = "sprRoomBack";
    for (int i = 0; i < actors; ++i) {
      Placement p;
      p.type = "objBusy";
      p.x = 20 + (i % 20) * 38;
      p.y = 20 + (i / 20) * 28;
      def.actors.push_back(p);
    }
    scenes.add(def);
    store = std::make_unique<IniStore>(save.path());
    WorldServices s{store.get(), &ads, nullptr};
    world = std::make_unique<World>(types, pictures, scenes, s);
    world->start("rmBusy");
  }
};

}  // namespace korvane::bench
