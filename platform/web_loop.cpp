#include "platform/web_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/world.h"
#include "platform/frame_loop.h"
#include "platform/sdl_painter.h"
#include "platform/web_storage.h"

namespace korvane {

namespace {

struct Loop {
  std::function<World*()> start;
  std::function<bool()> afterFirstFrame;  // emptied once called
  std::string fontDir;
  World* world = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  std::unique_ptr<FrameScreen> screen;
  std::unique_ptr<FramePacer> pacer;
  std::string shownScene;
  std::string homeScene;  // the scene the game starts in: the browser's Back leaves the page from it
  int backs = 0;          // the browser's Back presses not yet handed to the game
};

Loop* theLoop = nullptr;

constexpr const char* kStartRasters = "/page/rasters";
constexpr const char* kStartTexts = "/page/texts";
// The raster scale the start screen's pictures and texts are packed for (web/page_content.cpp).
constexpr double kPackedScale = 1.0;

// The content the first frame does not read comes after it (web/shell.html loads it); true once
// it is in the file system.
bool moreContentHere() {
  return EM_ASM_INT({
    Module.korvaneLoadMore();
    return Module.korvaneMoreReady() ? 1 : 0;
  }) != 0;
}

void stop(Loop& loop, const char* why) {
  emscripten_cancel_main_loop();
  loop.screen.reset();
  loop.painter.reset();
  if (loop.renderer) SDL_DestroyRenderer(loop.renderer);
  if (loop.window) SDL_DestroyWindow(loop.window);
  loop.renderer = nullptr;
  loop.window = nullptr;
  EM_ASM({ Module.korvaneEnded(UTF8ToString($0)); }, why);
}

// The canvas, its renderer and painter; made while the saved game is still being read back from
// storage, so that the first frame comes sooner.
bool open(Loop& loop) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Resizable: the canvas follows its page size (the whole window), the scene letterboxed in it;
  // until the page gives it that size it has the scenes' own.
  constexpr int kSceneWidth = 800, kSceneHeight = 600;
  loop.window =
      SDL_CreateWindow("Korvane", 0, 0, kSceneWidth, kSceneHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!loop.window) {
    std::cerr << "korvane: no canvas: " << SDL_GetError() << "\n";
    return false;
  }
  // With vsync SDL keeps the page's loop on the browser's animation frames (without it, SDL turns
  // the loop over to timers).
  loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!loop.renderer) loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_SOFTWARE);
  if (!loop.renderer) {
    std::cerr << "korvane: no renderer: " << SDL_GetError() << "\n";
    return false;
  }
  emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
  // The page's build checked the fonts; each is opened when a text first needs it.
  loop.painter = std::make_unique<SdlPainter>(loop.renderer, loop.fontDir, 1.0, false);
  // The start screen's pictures and text lines come made with the page (web/page_content.cpp),
  // for its usual scale; the folders are read for the first paint only.
  loop.painter->setDiskCache(kStartRasters);
  loop.painter->setTextFolder(kStartTexts);
  loop.screen = std::make_unique<FrameScreen>(loop.renderer, *loop.painter);
  return true;
}

// The page learns the live scene: its body's data-scene (for its own use and for tests), and
// whether the browser's Back has a screen to go back to (any scene but the first). After a Back
// the page is told again even when the scene stayed, so that the next Back has its entry too.
void tellScene(Loop& loop, bool afterBack) {
  if (loop.world->sceneName() == loop.shownScene && !afterBack) return;
  loop.shownScene = loop.world->sceneName();
  EM_ASM({ Module.korvaneScene(UTF8ToString($0), $1 != 0); }, loop.shownScene.c_str(),
         loop.shownScene == loop.homeScene ? 1 : 0);
}

void tick(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.world) {
    if (!loop.renderer && !open(loop)) {
      stop(loop, "failed");
      return;
    }
    if (!web::saveFolderReady()) return;  // the saved game is still being read back
    loop.world = loop.start();
    if (!loop.world) {
      stop(loop, "failed");
      return;
    }
    loop.homeScene = loop.world->sceneName();
    // The game's clock runs with its frames: a tab in the background gets no frames, and what is
    // timed (a held button) pauses with it and goes on when the tab comes back.
    loop.world->useFrameClock(true);
    loop.pacer = std::make_unique<FramePacer>(frameClockMs());
    loop.pacer->due(frameClockMs());  // this first frame
  } else if (loop.afterFirstFrame && loop.screen->paints() > 0) {
    // The first frame is shown: once the rest of the content has come (the page loads it after
    // the first frame), it is read in an animation frame of its own, before the game's next
    // frame takes the player's first input.
    if (!moreContentHere()) return;
    const bool ok = loop.afterFirstFrame();
    loop.afterFirstFrame = nullptr;
    if (!ok) stop(loop, "failed");
    return;
  } else if (!loop.pacer->due(frameClockMs())) {
    return;  // the browser calls at its display's rate; the game moves at its own
  }
  World& world = *loop.world;
  FrameScreen& screen = *loop.screen;
  screen.fit(world);
  // At another scale than the packed one the first frame makes its pictures and texts from their
  // SVGs and fonts, which come with the rest of the content.
  if (screen.paints() == 0 && rasterScaleFor(loop.renderer) != kPackedScale && !moreContentHere()) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) screen.handle(world, ev);
  const bool back = loop.backs > 0;
  for (; loop.backs > 0; --loop.backs) {
    SDL_Keysym key{};
    key.sym = SDLK_AC_BACK;
    world.keyPress(keyFor(key));
  }
  world.frame();
  if (world.ended()) {
    stop(loop, "ended");
    return;
  }
  tellScene(loop, back);
  if (screen.paint(world) && screen.paints() == 1) {
    EM_ASM({ Module.korvaneFirstFrame = performance.now(); });
    moreContentHere();  // on its way now
    // Their files are done with: what is painted later is kept in memory or made from its SVG,
    // and the cache files made at another scale than the packed ones' go too.
    loop.painter->setDiskCache("");
    loop.painter->setTextFolder("");
    std::error_code ec;
    std::filesystem::remove_all(kStartRasters, ec);
    std::filesystem::remove_all(kStartTexts, ec);
  }
}

}  // namespace

void runInBrowser(std::function<World*()> start, std::function<bool()> afterFirstFrame, const std::string& fontDir) {
  theLoop = new Loop;  // lives as long as the page
  theLoop->start = std::move(start);
  theLoop->afterFirstFrame = std::move(afterFirstFrame);
  theLoop->fontDir = fontDir;
  emscripten_set_main_loop_arg(tick, theLoop, 0, false);  // 0: the browser's animation frames
  // The canvas is made now rather than in the first frame, which then has only the game to build.
  if (!open(*theLoop)) stop(*theLoop, "failed");
}

}  // namespace korvane

// Called by the page (web/korvane_pre.js) and read by the browser test.
extern "C" {

// The browser's (or the phone's) Back: the game takes it as Escape in its next frame.
EMSCRIPTEN_KEEPALIVE void korvane_back() {
  if (korvane::theLoop) ++korvane::theLoop->backs;
}

// The game frames run and the frames painted so far.
EMSCRIPTEN_KEEPALIVE double korvane_frames() {
  return korvane::theLoop && korvane::theLoop->world ? static_cast<double>(korvane::theLoop->world->frameNumber()) : 0;
}
EMSCRIPTEN_KEEPALIVE double korvane_paints() {
  return korvane::theLoop && korvane::theLoop->screen ? static_cast<double>(korvane::theLoop->screen->paints()) : 0;
}
}
