// The performance report: each of the game's figures beside a bare SDL program doing the same
// work on the same machine in the same run, with its target and whether it is met. Every
// measurement runs in a child process of its own, so start-up and peak memory are its own.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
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

#include "app/ahead.h"
#include "app/game_app.h"
#include "bench/bench_support.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_painter.h"
#include "platform/window_place.h"
#include "core/save_keys.h"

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

// A line of /proc/self/status in KiB: "VmHWM:" (the peak resident memory) or "VmRSS:" (now).
long statusKiB(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
  return -1;
}
long peakResidentKiB() { return statusKiB("VmHWM:"); }
long residentKiB() { return statusKiB("VmRSS:"); }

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
  explicit Xvfb(int w = 1280, int h = 800) {
    if (system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    for (int n = 150 + static_cast<int>(getpid() % 50); n < 260; ++n) {
      std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
      if (access(sock.c_str(), F_OK) == 0) continue;
      display = ":" + std::to_string(n);
      pid = spawn({"Xvfb", display, "-screen", "0", std::to_string(w) + "x" + std::to_string(h) + "x24", "-nolisten", "tcp"});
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

// Milliseconds of CPU time so far: this thread's, or the whole process's.
double cpuMs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}
double threadCpuMs() { return cpuMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return cpuMs(CLOCK_PROCESS_CPUTIME_ID); }

// The painter of the window being driven (for the walk's notes on slow entries).
SdlPainter* windowPainter = nullptr;
// The main thread's time: its CPU time, and the time it waited for a picture a background thread
// was making (asleep, so not in its CPU time).
double mainThreadMs() { return threadCpuMs() + (windowPainter ? windowPainter->counts().waitedMs : 0); }
// Pictures made so far on the main thread (not taken ready from the background threads).
int madeOnMainThread() {
  if (!windowPainter) return 0;
  const SdlPainter::Counts& c = windowPainter->counts();
  return c.rasterised + c.fromDisk - c.preparedAhead;
}

// The game in a real window of w x h under the Xvfb, its pictures cached in cacheRoot, driven
// frame by frame by `step` (the window's hook: false ends it). Runs in a child process.
std::vector<double> inWindow(const Xvfb& x, int w, int h, const std::string& cacheRoot,
                             const std::function<bool(GameApp&, std::vector<double>&)>& step) {
  return inChild([&] {
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("XDG_CACHE_HOME", cacheRoot.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    // Without a sound card SDL's dummy audio driver stands in, so the open mixer is counted too.
    if (system("aplay -l 2>/dev/null | grep -q '^card'") != 0) setenv("SDL_AUDIODRIVER", "dummy", 1);
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 2);
    std::vector<double> out;
    if (!initSdl(false)) return out;
    TempFolder save;
    auto app = makeGame(save.path(), 0, false);
    WindowPlace place;
    place.width = w, place.height = h, place.placed = true;
    writeWindowPlace(app->world().settings(), place);
    // As in play: the pictures of the scenes that may come next are made ready in the background.
    PicturesAhead ahead;
    runWindow(app->world(), kContent + "/fonts", [&](SdlPainter& painter) {
      windowPainter = &painter;
      ahead.step(*app, painter);
      return step(*app, out);
    });
    app.reset();
    quitSdl();
    return out;
  });
}

// A player's walk through the game: each level, its keypad, back to the level, the praise
// screen. Hands back, for each level, the main thread's time for the first two frames of each
// of the four entries (level, keypad, return, praise), then the peak resident memory after
// levels 15, 30, 45, 60, 75 and 90 and the resident memory then.
constexpr int kWalkFields = 4;
constexpr std::size_t steps() { return static_cast<std::size_t>(kLastLevel) * kWalkFields; }
const int kCheckpoints[] = {15, 30, 45, 60, 75, 90};
std::vector<double> walk(const Xvfb& x, int w, int h, const std::string& cacheRoot) {
  struct Step {
    std::string scene;
    int frames;
  };
  std::vector<Step> steps;
  for (int n = 1; n <= kLastLevel; ++n) {
    // Half a second on the level and on the praise screen: a quick player.
    steps.push_back({levelSceneName(n), 15});
    steps.push_back({"rmKeyPad", 5});
    steps.push_back({levelSceneName(n), 3});
    steps.push_back({"rmInterLevel", 15});
  }
  std::size_t at = 0;
  int frame = -1;
  double last = 0;
  std::vector<double> entries(steps.size(), 0), memory;
  int madeBefore = 0;
  return inWindow(x, w, h, cacheRoot, [=](GameApp& app, std::vector<double>& out) mutable {
    double now = mainThreadMs();
    if (frame == 0 || frame == 1) entries[at] = std::max(entries[at], now - last);  // that frame's work
    if (frame == 2 && entries[at] > kFrameMs) {  // a slow entry: how many pictures it made itself
      std::printf("    slow entry at %d x %d: %s after %s, %.1f ms, %d pictures made on the main thread\n", w, h,
                  steps[at].scene.c_str(), at ? steps[at - 1].scene.c_str() : "the start", entries[at],
                  madeOnMainThread() - madeBefore);
      std::fflush(stdout);
    }
    if (frame == -1 || ++frame == steps[at].frames) {
      madeBefore = madeOnMainThread();
      if (frame != -1) {
        int level = static_cast<int>(at / kWalkFields) + 1;
        if (at % kWalkFields == kWalkFields - 1 && std::find(std::begin(kCheckpoints), std::end(kCheckpoints), level) != std::end(kCheckpoints)) {
          memory.push_back(static_cast<double>(peakResidentKiB()) / 1024);
          memory.push_back(static_cast<double>(residentKiB()) / 1024);
        }
        if (++at == steps.size()) {
          out = entries;
          out.insert(out.end(), memory.begin(), memory.end());
          return false;
        }
      }
      frame = 0;
      if (steps[at].scene == "rmInterLevel") {  // solved: the record leads on to the next level
        StoreGroup s(app.world().store());
        s->writeNumber("CurrentLevel", static_cast<double>(at / kWalkFields) + 2);
      }
      last = mainThreadMs();
      app.world().start(steps[at].scene);
      return true;
    }
    last = now;
    return true;
  });
}

// Every scene still in the window: hands back, scene by scene, the percent of a core used over
// 45 frames after 15 to settle.
std::vector<double> stillScenes(const Xvfb& x, const std::vector<std::string>& scenes, const std::string& cacheRoot) {
  std::size_t at = 0;
  int frame = -1;
  double cpu = 0;
  Clock::time_point wall;
  std::vector<double> percents;
  return inWindow(x, 800, 600, cacheRoot, [=](GameApp& app, std::vector<double>& out) mutable {
    if (frame == 15) {
      cpu = processCpuMs();
      wall = Clock::now();
    }
    if (frame == 60) {
      percents.push_back((processCpuMs() - cpu) / msSince(wall) * 100);
      if (++at == scenes.size()) {
        out = percents;
        return false;
      }
      frame = -1;
    }
    if (frame == -1) app.world().start(scenes[at]);
    ++frame;
    return true;
  });
}

double bareNumber(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  pid_t pid = spawn(args, env, fd[1]);
  close(fd[1]);
  char buf[64] = {};
  ssize_t n = read(fd[0], buf, sizeof buf - 1);
  close(fd[0]);
  return waitFor(pid) == 0 && n > 0 ? std::atof(buf) : -1;
}

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

std::uintmax_t folderBytes(const std::string& folder, int& files) {
  std::uintmax_t bytes = 0;
  files = 0;
  std::error_code ec;
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) bytes += it->file_size(ec), ++files;
  return bytes;
}

// `small`: the walks alone (no still scenes, no warm walk), at the sizes `only` names (W x H
// written WxH; none: 800 x 600), for a quick look.
void windowFigures(bool small, const std::vector<std::string>& only = {}) {
  Xvfb x(2600, 1500);
  if (x.pid < 0) {
    std::printf("window: skipped (Xvfb could not start)\n");
    return;
  }
  std::string disp = "DISPLAY=" + x.display;
  const std::string backdrop = kContent + "/pictures/sprStartBack.svg";
  TempFolder cache;  // one cache folder for every walk, as one player's machine has
  const std::string pictures = cache.path() + "/Korvane/pictures";
  struct Size {
    int w, h;
  };
  bool first = true;
  std::vector<Size> sizes = {Size{800, 600}, Size{1920, 1080}, Size{2560, 1440}};
  if (small) {
    std::vector<Size> picked;
    for (const std::string& a : only)
      if (int w = 0, h = 0; std::sscanf(a.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) picked.push_back(Size{w, h});
    sizes = picked.empty() ? std::vector<Size>{sizes[0]} : picked;
  }
  for (Size z : sizes) {
    std::string size = std::to_string(z.w) + " x " + std::to_string(z.h);
    std::vector<double> v = walk(x, z.w, z.h, cache.path());
    if (v.size() != steps() + 12) {
      std::printf("walk at %s: failed\n", size.c_str());
      continue;
    }
    double bareGl = bareNumber({kBare, "memory", backdrop, std::to_string(z.w), std::to_string(z.h)},
                               {disp, "SDL_VIDEODRIVER"}) / 1024;
    double bareSw = bareNumber({kBare, "memory", backdrop, std::to_string(z.w), std::to_string(z.h), "software"},
                               {disp, "SDL_VIDEODRIVER"}) / 1024;
    const double* mem = v.data() + steps();
    double peak = mem[10];
    std::string levels, resident;
    for (int i = 0; i < 6; ++i) {
      levels += (i ? " > " : "") + std::to_string(std::lround(mem[2 * i]));
      resident += (i ? " > " : "") + std::to_string(std::lround(mem[2 * i + 1]));
    }
    std::printf("  (resident then: %s MiB)\n", resident.c_str());
    // Bare SDL with its own renderer (a GL one under Xvfb) is the window a player would otherwise
    // get; with the software renderer, as the game now paints, it is the floor of any window.
    report({"peak memory after every scene, " + size + " window (" + ratio(peak, bareSw) + " x bare sw)",
            fmt(peak, "MiB", 0), fmt(bareGl, "MiB", 0) + " / sw " + fmt(bareSw, "MiB", 0), ratio(peak, bareGl),
            "<= 1.3 x bare SDL", peak > 0 && bareGl > 0 && peak <= 1.3 * bareGl});
    report({"  peak after levels 15 30 45 60 75 90: " + levels + " MiB", fmt(mem[10], "MiB", 0), "-",
            ratio(mem[10], mem[0]), "after 90 <= 1.1 x after 15", mem[10] <= 1.1 * mem[0]});
    int files = 0;
    std::uintmax_t bytes = folderBytes(pictures, files);
    report({"  picture disk cache after this walk (" + std::to_string(files) + " files)",
            fmt(static_cast<double>(bytes) / 1e6, "MB"), "-", "-", "<= 64 MB", bytes <= kDiskCacheCap});
    // The entries: the first walk is cold (empty disk cache), and so is each later size's, whose
    // raster scale has no files yet.
    std::vector<std::pair<double, int>> levelEntries;
    std::vector<double> all, keypad, praiseToNext;
    for (int n = 1; n <= kLastLevel; ++n) {
      const double* e = v.data() + (n - 1) * kWalkFields;
      levelEntries.push_back({e[0], n});
      all.insert(all.end(), e, e + kWalkFields);
      keypad.push_back(e[1]);
      if (n > 1) praiseToNext.push_back(e[0]);  // level n entered from level n-1's praise screen
    }
    std::sort(levelEntries.rbegin(), levelEntries.rend());
    std::string worst;
    for (int i = 0; i < 5; ++i) worst += (i ? ", " : "") + std::to_string(levelEntries[static_cast<std::size_t>(i)].second);
    report({"  level entry cold, worst (levels " + worst + "; median " + fmt(median(all), "ms") + ")",
            fmt(levelEntries[0].first, "ms"), "-", "-", "(figure only)", true});
    double worstNext = *std::max_element(praiseToNext.begin(), praiseToNext.end());
    double worstKeypad = *std::max_element(keypad.begin(), keypad.end());
    // The levels of the three slowest entries of a kind (`from`: the level of the first entry).
    auto slowest = [](const std::vector<double>& e, int from) {
      std::vector<std::pair<double, int>> byLevel;
      for (std::size_t i = 0; i < e.size(); ++i) byLevel.push_back({e[i], static_cast<int>(i) + from});
      std::sort(byLevel.rbegin(), byLevel.rend());
      std::string out;
      for (std::size_t i = 0; i < 3 && i < byLevel.size(); ++i) out += (i ? ", " : "") + std::to_string(byLevel[i].second);
      return out;
    };
    report({"  praise screen to next level, cold, worst (levels " + slowest(praiseToNext, 2) + ")", fmt(worstNext, "ms"),
            "-", "-", "<= 33 ms (one frame)", worstNext <= kFrameMs});
    report({"  keypad entry, cold, worst (levels " + slowest(keypad, 1) + "; median " + fmt(median(keypad), "ms") + ")",
            fmt(worstKeypad, "ms"), "-", "-", "<= 33 ms (one frame)", worstKeypad <= kFrameMs});
    if (first && !small) {
      std::vector<double> warm = walk(x, z.w, z.h, cache.path());
      if (warm.size() == steps() + 12) {
        double worstWarm = *std::max_element(warm.begin(), warm.begin() + static_cast<std::ptrdiff_t>(steps()));
        std::vector<double> w(warm.begin(), warm.begin() + static_cast<std::ptrdiff_t>(steps()));
        report({"  any entry, warm (disk cache filled), worst (median " + fmt(median(w), "ms") + ")", fmt(worstWarm, "ms"),
                "-", "-", "<= 33 ms (one frame)", worstWarm <= kFrameMs});
      }
      double bareSvg = median({bareNumber({kBare, "svg", backdrop}), bareNumber({kBare, "svg", backdrop}),
                               bareNumber({kBare, "svg", backdrop})});
      report({"  bare SDL turning a backdrop SVG into a texture", "-", fmt(bareSvg, "ms"), "-", "(figure only)", true});
      first = false;
    }
  }
  if (small) return;
  // Every scene still in the window.
  TempFolder save;
  std::vector<std::string> scenes;
  {
    initSdl(true);
    auto app = makeGame(save.path(), 0);
    for (const auto& [name, def] : app->scenes().all()) scenes.push_back(name);
  }
  std::vector<double> still = stillScenes(x, scenes, cache.path());
  double bareIdle = idlePercent(spawn({kBare, "idle", backdrop}, {disp, "SDL_VIDEODRIVER"}), 3, 10);
  double bareRepaint = idlePercent(spawn({kBare, "repaint", backdrop}, {disp, "SDL_VIDEODRIVER"}), 3, 10);
  if (still.size() != scenes.size()) {
    std::printf("still window: failed\n");
    return;
  }
  std::size_t worst = static_cast<std::size_t>(std::max_element(still.begin(), still.end()) - still.begin());
  double level42 = -1;
  for (std::size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == levelSceneName(42)) level42 = still[i];
  report({"still window, every scene, worst (" + scenes[worst] + "; median " + fmt(median(still), "%", 2) + ")",
          fmt(still[worst], "%", 2), fmt(bareIdle, "%", 2), ratio(still[worst], bareIdle), "< 2 %", still[worst] < 2});
  report({"still window, level 42 (bouncing balls)", fmt(level42, "%", 2), fmt(bareRepaint, "%", 2) + " (full 30 fps)",
          ratio(level42, bareRepaint), "< 2 %", level42 >= 0 && level42 < 2});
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
  if (want("window")) windowFigures(false);
  if (std::find(only.begin(), only.end(), "walk") != only.end()) windowFigures(true, only);
  if (want("startup")) startup();
  if (want("shots")) shots();
  int missed = 0;
  for (const Row& r : rows) missed += !r.met;
  std::printf("%d of %zu targets met\n", static_cast<int>(rows.size()) - missed, rows.size());
  return missed == 0 ? 0 : 1;
}
