// Speed of the things the game does every frame, and of starting up. Each figure carries its
// target as its label; bench/korvane_perf sets the game beside bare SDL programs.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_app.h"
#include "bench/bench_support.h"
#include "app/registry.h"
#include "engine/world.h"
#include "levels/numbers/names_faces.h"
#include "platform/house_banner.h"
#include "platform/ini_store.h"
#include "platform/sdl_backend.h"

using namespace korvane;

namespace {

using bench::BusyWorld;
using bench::TempFolder;

const std::string kContent = KORVANE_CONTENT_DIR;

void BM_Frame400(benchmark::State& state) {
  BusyWorld w(kContent, 400);
  state.SetLabel("target: well under a frame (33 ms)");
  for (auto _ : state) {
    w.world->pressAt(400, 300);
    w.world->releaseAt(400, 300);
    w.world->frame();
  }
}
BENCHMARK(BM_Frame400);

void BM_Frame400Rasterised(benchmark::State& state) {
  initSdl(true);
  BusyWorld w(kContent, 400);
  Screenshooter shot(kContent + "/fonts", 800, 600);
  w.world->frame();
  shot.paintOnly(w.world->lastFrame());  // the pictures turned into pixels before timing
  state.SetLabel("target: within 1.25 x bare SDL (korvane_perf)");
  for (auto _ : state) {
    w.world->frame();
    shot.paintOnly(w.world->lastFrame());
  }
}
BENCHMARK(BM_Frame400Rasterised)->Unit(benchmark::kMillisecond);

void BM_StoreGroupNoChange(benchmark::State& state) {
  TempFolder dir;
  IniStore store(dir.path());
  state.SetLabel("target: under 10 us (no system call)");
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
  TempFolder dir;
  IniStore store(dir.path());
  state.SetLabel("target: a safe write, under a frame (33 ms)");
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
  TempFolder dir;
  AppOptions o;
  o.contentDir = KORVANE_CONTENT_DIR;
  o.saveDir = dir.path();
  o.headless = true;
  GameApp app(o);
  World& w = app.world();
  state.SetLabel("target: under 1 ms a frame");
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
  TempFolder dir;
  state.SetLabel("target: within 1.5 x bare SDL (korvane_perf)");
  for (auto _ : state) {
    AppOptions o;
    o.contentDir = KORVANE_CONTENT_DIR;
    o.saveDir = dir.path();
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
