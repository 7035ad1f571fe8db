// Speed of the things the game does every frame, and of starting up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/game_app.h"
#include "app/registry.h"
#include "engine/world.h"
#include "levels/numbers/names_faces.h"
#include "platform/house_banner.h"
#include "platform/ini_store.h"
#include "platform/sdl_backend.h"

using namespace korvane;

namespace {

std::string tempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
  return mkdtemp(tmpl.data());
}

class Busy : public Actor {
 public:
  void onStep() override { x += (serial() % 2 ? 0.5 : -0.5); }
  void onTimer(int k) override { setTimer(k, 10); }
  void onSceneStart() override { setTimer(0, 10); }
};

struct BusyWorld {
  ActorTypes types;
  PictureBook pictures;
  SceneBook scenes;
  HouseBanner ads;
  std::unique_ptr<IniStore> store;
  std::unique_ptr<World> world;
  explicit BusyWorld(int actors) {
    pictures.loadFolder(std::string(KORVANE_CONTENT_DIR) + "/pictures");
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
    store = std::make_unique<IniStore>(tempDir());
    WorldServices s{store.get(), &ads, nullptr};
    world = std::make_unique<World>(types, pictures, scenes, s);
    world->start("rmBusy");
  }
};

void BM_Frame400(benchmark::State& state) {
  BusyWorld w(400);
  for (auto _ : state) {
    w.world->pressAt(400, 300);
    w.world->releaseAt(400, 300);
    w.world->frame();
  }
}
BENCHMARK(BM_Frame400);

void BM_Frame400Rasterised(benchmark::State& state) {
  initSdl(true);
  BusyWorld w(400);
  Screenshooter shot(std::string(KORVANE_CONTENT_DIR) + "/fonts", 800, 600);
  for (auto _ : state) {
    w.world->frame();
    shot.paintOnly(w.world->lastFrame());
  }
}
BENCHMARK(BM_Frame400Rasterised)->Unit(benchmark::kMillisecond);

void BM_StoreGroupNoChange(benchmark::State& state) {
  IniStore store(tempDir());
  store.open();
  store.writeNumber("CurrentLevel", 5);
  store.close();
  for (auto _ : state) {
    store.open();
    store.writeNumber("CurrentLevel", 5);
    store.writeText("CurrentCode", "        ");
    store.close();
  }
}
BENCHMARK(BM_StoreGroupNoChange);

void BM_StoreGroupChange(benchmark::State& state) {
  IniStore store(tempDir());
  int n = 0;
  for (auto _ : state) {
    store.open();
    store.writeNumber("CurrentLevel", ++n);
    store.close();
  }
}
BENCHMARK(BM_StoreGroupChange)->Unit(benchmark::kMicrosecond);

// Level 84 while solved: each of the nine portraits opens the door and writes the same solved
// values every frame; a group that changes nothing must not reach the disk.
void BM_Level84SolvedFrame(benchmark::State& state) {
  AppOptions o;
  o.contentDir = KORVANE_CONTENT_DIR;
  o.saveDir = tempDir();
  o.headless = true;
  GameApp app(o);
  World& w = app.world();
  {
    StoreGroup s(w.store());
    s->writeNumber("CurrentLevel", 84);
  }
  w.start("rm84");
  for (int& m : w.values<NamesFacesValues>().board.matched) m = 1;
  w.frame();
  for (auto _ : state) w.frame();
}
BENCHMARK(BM_Level84SolvedFrame)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
  initSdl(true);
  std::string dir = tempDir();
  for (auto _ : state) {
    AppOptions o;
    o.contentDir = KORVANE_CONTENT_DIR;
    o.saveDir = dir;
    o.headless = true;
    GameApp app(o);
    app.world().start(kFirstScene);
    app.world().frame();
    // Drawn for real: every picture of the start screen rasterised from its SVG, every text.
    Screenshooter shot(std::string(KORVANE_CONTENT_DIR) + "/fonts", 800, 600);
    shot.paintOnly(app.world().lastFrame());
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
