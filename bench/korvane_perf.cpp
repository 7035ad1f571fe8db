// The performance report: each of the game's figures beside a bare SDL program doing the same
// work on the same machine in the same run, with its target and whether it is met. Every
// measurement runs in a child process of its own, so start-up and peak memory are its own.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/game_app.h"
#include "bench/bench_support.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_painter.h"

using namespace korvane;
using bench::TempFolder;

namespace {

const std::string kContent = KORVANE_CONTENT_DIR;
const std::string kGame = KORVANE_BINARY;
const std::string kBare = BARE_SDL_BINARY;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Runs fn in a child process and hands back the numbers it returns.
std::vector<double> inChild(const std::function<std::vector<double>()>& fn) {
  int fd[2];
  if (pipe(fd) != 0) return {};
  std::cout.flush();
  pid_t pid = fork();
  if (pid == 0) {
    close(fd[0]);
    std::vector<double> v = fn();
    ssize_t n = write(fd[1], v.data(), v.size() * sizeof(double));
    _exit(n < 0 ? 1 : 0);
  }
  close(fd[1]);
  std::vector<double> v;
  double d;
  while (read(fd[0], &d, sizeof d) == static_cast<ssize_t>(sizeof d)) v.push_back(d);
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return v;
}

// Starts a program; its output goes to /dev/null unless `out` is given.
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env = {}, int out = -1) {
  pid_t pid = fork();
  if (pid == 0) {
    for (const std::string& e : env) {
      std::size_t eq = e.find('=');
      if (eq == std::string::npos)
        unsetenv(e.c_str());  // a bare name: that variable is removed
      else
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    int null = open("/dev/null", O_WRONLY);
    dup2(out >= 0 ? out : null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Milliseconds of wall time for one run of a program, median of `runs`.
double medianRunMs(const std::vector<std::string>& args, int runs) {
  std::vector<double> t;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    if (waitFor(spawn(args)) != 0) return -1;
    t.push_back(msSince(start));
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

// CPU seconds used so far by a process (all its threads).
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  double utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stod(field);
    if (i == 15) stime = std::stod(field);
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Percent of one core a still window uses, measured over `seconds` after it has settled.
double idlePercent(pid_t pid, double settle, double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  double a = cpuSeconds(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  double b = cpuSeconds(pid);
  kill(pid, SIGTERM);
  waitFor(pid);
  return a < 0 || b < 0 ? -1 : (b - a) / seconds * 100;
}

long peakResidentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

std::string fmt(double v, const char* unit, int decimals = 1) {
  if (v < 0) return "failed";
  char b[64];
  std::snprintf(b, sizeof b, "%.*f %s", decimals, v, unit);
  return b;
}

struct Row {
  std::string what, game, bare, ratio, target;
  bool met;
};
std::vector<Row> rows;

void report(Row r) {
  std::printf("%-46s game %-12s bare SDL %-12s ratio %-6s target %s: %s\n", r.what.c_str(), r.game.c_str(),
              r.bare.c_str(), r.ratio.c_str(), r.target.c_str(), r.met ? "met" : "NOT MET");
  std::fflush(stdout);
  rows.push_back(r);
}

std::string ratio(double game, double bare) {
  if (game < 0 || bare <= 0) return "-";
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", game / bare);
  return b;
}

// A game with its save record in `saveDir`, at `level` when it is above zero; a windowed one has
// its sound, as when played.
std::unique_ptr<GameApp> makeGame(const std::string& saveDir, int level, bool headless = true) {
  AppOptions o;
  o.contentDir = kContent;
  o.saveDir = saveDir;
  o.headless = headless;
  auto app = std::make_unique<GameApp>(o);
  if (level > 0) {
    StoreGroup s(app->world().store());
    s->writeNumber("CurrentLevel", level);
  }
  return app;
}

// --- the rasterised 400-actor frame --------------------------------------------------------
// Game and bare SDL take turns, three runs each, and the fastest of each counts: on a shared
// machine the fastest run is the one least disturbed.
double gameFrame400(int frames) {
  std::vector<double> v = inChild([&] {
    initSdl(true);
    bench::BusyWorld w(kContent, 400);
    Screenshooter shot(kContent + "/fonts", 800, 600);
    w.world->frame();
    shot.paintOnly(w.world->lastFrame());  // pictures into pixels before timing
    auto start = Clock::now();
    for (int i = 0; i < frames; ++i) {
      w.world->frame();
      shot.paintOnly(w.world->lastFrame());
    }
    return std::vector<double>{msSince(start) / frames};
  });
  return v.empty() ? -1 : v[0];
}

double bareFrame400(int frames) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  pid_t pid = spawn({kBare, "frame400", kContent + "/pictures/sprRoomBack.svg", kContent + "/pictures/sprBut1.svg",
                     std::to_string(frames)},
                    {}, fd[1]);
  close(fd[1]);
  char buf[64] = {};
  ssize_t n = read(fd[0], buf, sizeof buf - 1);
  close(fd[0]);
  return waitFor(pid) == 0 && n > 0 ? std::atof(buf) : -1;
}

void frame400() {
  const int frames = 300;
  double g = 1e9, bare = 1e9;
  for (int run = 0; run < 3; ++run) {
    double a = gameFrame400(frames), b = bareFrame400(frames);
    if (a > 0) g = std::min(g, a);
    if (b > 0) bare = std::min(bare, b);
  }
  if (g == 1e9) g = -1;
  if (bare == 1e9) bare = -1;
  report({"rasterised 400-actor frame", fmt(g, "ms", 2), fmt(bare, "ms", 2), ratio(g, bare), "<= 1.25 x bare SDL",
          g > 0 && bare > 0 && g <= 1.25 * bare});
}

// --- a still window's CPU use under Xvfb ----------------------------------------------------
struct Xvfb {
  pid_t pid = -1;
  std::string display;
  Xvfb() {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    for (int n = 150 + static_cast<int>(getpid() % 50); n < 260; ++n) {
      std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
      if (access(sock.c_str(), F_OK) == 0) continue;
      display = ":" + std::to_string(n);
      pid = spawn({"Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
      for (int i = 0; i < 100 && access(sock.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (access(sock.c_str(), F_OK) == 0) return;
      kill(pid, SIGTERM);
      waitFor(pid);
      pid = -1;
    }
  }
  ~Xvfb() {
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitFor(pid);
    }
  }
};

void idleWindow() {
  Xvfb x;
  if (x.pid < 0) {
    std::printf("window idle: skipped (Xvfb could not start)\n");
    return;
  }
  const double settle = 3, span = 10;
  auto gameWindow = [&](const std::string& scene, int level) {
    TempFolder save, cache;
    std::cout.flush();
    pid_t pid = fork();
    if (pid == 0) {
      setenv("DISPLAY", x.display.c_str(), 1);
      setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
      unsetenv("SDL_VIDEODRIVER");
      // Without a sound card SDL's dummy audio driver stands in, so the open mixer is counted too.
      if (system("aplay -l 2>/dev/null | grep -q '^card'") != 0) setenv("SDL_AUDIODRIVER", "dummy", 1);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      if (!initSdl(false)) _exit(1);
      auto app = makeGame(save.path(), level, false);
      app->world().start(scene);
      runWindow(app->world(), kContent + "/fonts");
      quitSdl();
      _exit(0);
    }
    return idlePercent(pid, settle, span);
  };
  std::string disp = "DISPLAY=" + x.display;
  double bare = idlePercent(spawn({kBare, "idle", kContent + "/pictures/sprStartBack.svg"}, {disp, "SDL_VIDEODRIVER"}),
                            settle, span);
  double start = gameWindow(kFirstScene, 0);
  report({"window idle on the start screen (% of a core)", fmt(start, "%", 2), fmt(bare, "%", 2), ratio(start, bare),
          "< 2 %", start >= 0 && start < 2});
  double level = gameWindow("rm05", 5);
  report({"window idle on level 5 (% of a core)", fmt(level, "%", 2), fmt(bare, "%", 2), ratio(level, bare), "< 2 %",
          level >= 0 && level < 2});
}

// --- entering every scene in a window-sized painter, cold and warm -------------------------
// The longest of the first five frames of each scene entry (the world's frame and the paint),
// with the disk cache empty (cold) and then filled (warm, a fresh painter as at a new start).
std::vector<double> sceneEntries(const std::string& cacheDir) {
  initSdl(true);
  TempFolder save;
  auto app = makeGame(save.path(), 0);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  double worst = 0, total = 0;
  int scenes = 0;
  std::string worstScene;
  {
    SdlPainter painter(r, kContent + "/fonts", 1.0);
    painter.setDiskCache(cacheDir);
    World& w = app->world();
    w.fixSeed(1);
    for (const auto& [name, def] : app->scenes().all()) {
      w.start(name);
      double longest = 0;
      for (int f = 0; f < 5; ++f) {
        auto t = Clock::now();
        w.frame();
        painter.paint(w.lastFrame());
        SDL_RenderPresent(r);
        longest = std::max(longest, msSince(t));
      }
      total += longest;
      ++scenes;
      worst = std::max(worst, longest);
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  return {worst, total / std::max(scenes, 1)};
}

void sceneEntry() {
  TempFolder cache;
  std::vector<double> cold = inChild([&] { return sceneEntries(cache.path()); });
  std::vector<double> warm = inChild([&] { return sceneEntries(cache.path()); });
  if (cold.size() < 2 || warm.size() < 2) {
    std::printf("scene entry: failed\n");
    return;
  }
  report({"longest scene entry, cold (mean " + fmt(cold[1], "ms") + ")", fmt(cold[0], "ms"), "-", "-",
          "(figure only)", true});
  report({"longest scene entry, warm (mean " + fmt(warm[1], "ms") + ")", fmt(warm[0], "ms"), "-", "-",
          "<= 33 ms (one frame)", warm[0] <= kFrameMs});
}

// --- peak memory after visiting every scene --------------------------------------------------
std::vector<double> visitEverything(double scale, std::size_t budget) {
  initSdl(true);
  TempFolder save;
  auto app = makeGame(save.path(), 0);
  int w = static_cast<int>(800 * scale), h = static_cast<int>(600 * scale);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_RenderSetLogicalSize(r, 800, 600);
  std::size_t most = 0;
  {
    SdlPainter painter(r, kContent + "/fonts", scale);
    painter.setPictureBudget(budget);
    World& world = app->world();
    world.fixSeed(1);
    for (const auto& [name, def] : app->scenes().all()) {
      world.start(name);
      for (int f = 0; f < 3; ++f) {
        world.frame();
        painter.paint(world.lastFrame());
        SDL_RenderPresent(r);
        most = std::max(most, painter.pictureBytes());
      }
    }
  }
  return {static_cast<double>(peakResidentKiB()) / 1024, static_cast<double>(most) / (1 << 20)};
}

void peakMemory() {
  for (double scale : {1.0, 2.5}) {
    std::vector<double> v = inChild([&] { return visitEverything(scale, kDefaultPictureBudget); });
    if (v.size() < 2) continue;
    char what[96];
    std::snprintf(what, sizeof what, "peak memory, every scene at scale %.1f (pictures %.0f MiB)", scale, v[1]);
    report({what, fmt(v[0], "MiB", 0), "-", "-", "< 120 MiB", v[0] < 120});
  }
}

// --- start-up to a first frame written as PNG ------------------------------------------------
void startup() {
  TempFolder dir;
  std::string script = dir.path() + "/shot.txt";
  std::ofstream(script) << "frames 1\nshot " << dir.path() << "/game.png\n";
  double game = medianRunMs({kGame, "--headless", "--save-dir", dir.path() + "/save", "--script", script}, 5);
  double bare = medianRunMs({kBare, "startup", kContent + "/pictures/sprStartBack.svg",
                             kContent + "/fonts/DejaVuSans-Bold.ttf", dir.path() + "/bare.png"},
                            5);
  report({"start-up to a first frame written as PNG", fmt(game, "ms"), fmt(bare, "ms"), ratio(game, bare),
          "<= 1.5 x bare SDL", game > 0 && bare > 0 && game <= 1.5 * bare});
}

// --- screenshots of every scene ---------------------------------------------------------------
void shots() {
  TempFolder dir;
  auto start = Clock::now();
  int rc = waitFor(spawn({kGame, "--headless", "--shots", dir.path()}));
  double ms = rc == 0 ? msSince(start) : -1;
  int n = 0;
  for (auto& f : std::filesystem::directory_iterator(dir.path())) n += f.path().extension() == ".png";
  double each = n > 0 && ms > 0 ? ms / n : -1;
  // Before: 60-77 ms a scene (75 ms on the machine these targets were set on); half is the target.
  report({"--shots, a scene (" + std::to_string(n) + " scenes, " + fmt(ms / 1000, "s", 2) + ")", fmt(each, "ms"), "-",
          "-", "<= 37 ms (half of before)", each > 0 && each <= 37});
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> only(argv + 1, argv + argc);
  auto want = [&](const char* name) { return only.empty() || std::find(only.begin(), only.end(), name) != only.end(); };
  std::printf("Korvane performance report (each in a child process of its own)\n");
  if (want("frame400")) frame400();
  if (want("idle")) idleWindow();
  if (want("entry")) sceneEntry();
  if (want("memory")) peakMemory();
  if (want("startup")) startup();
  if (want("shots")) shots();
  int missed = 0;
  for (const Row& r : rows) missed += !r.met;
  std::printf("%d of %zu targets met\n", static_cast<int>(rows.size()) - missed, rows.size());
  return missed == 0 ? 0 : 1;
}
