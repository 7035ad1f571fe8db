#include "platform/web_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include "engine/world.h"
#include "platform/sdl_painter.h"
#include "platform/web_storage.h"

namespace korvane {

KeyEvent keyFor(const SDL_Keysym& k);                                                  // sdl_backend.cpp
void feedButton(World& world, const SDL_MouseButtonEvent& b, bool down, int sw, int sh);  // sdl_backend.cpp

namespace {

struct Loop {
  std::function<World*()> start;
  std::string fontDir;
  World* world = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlPainter> painter;
  double next = 0;  // when the next frame is due, in milliseconds
  std::string shownScene;
  // A still screen is painted once: only a frame that differs from the last one painted, or a
  // canvas that changed size, is painted again.
  DisplayList painted;
  bool repaint = true;
};

void stop(Loop& loop, const char* why) {
  emscripten_cancel_main_loop();
  loop.painter.reset();
  if (loop.renderer) SDL_DestroyRenderer(loop.renderer);
  if (loop.window) SDL_DestroyWindow(loop.window);
  loop.renderer = nullptr;
  loop.window = nullptr;
  EM_ASM({ Module.korvaneEnded(UTF8ToString($0)); }, why);
}

bool open(Loop& loop) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  int sw = loop.world->sceneWidth(), sh = loop.world->sceneHeight();
  // Resizable: the canvas follows its page size (the whole window), the scene letterboxed in it.
  loop.window = SDL_CreateWindow("Korvane", 0, 0, sw, sh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!loop.window) {
    std::cerr << "korvane: no canvas: " << SDL_GetError() << "\n";
    return false;
  }
  loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_ACCELERATED);
  if (!loop.renderer) loop.renderer = SDL_CreateRenderer(loop.window, -1, SDL_RENDERER_SOFTWARE);
  if (!loop.renderer) {
    std::cerr << "korvane: no renderer: " << SDL_GetError() << "\n";
    return false;
  }
  loop.painter = std::make_unique<SdlPainter>(loop.renderer, loop.fontDir, 1.0);
  return true;
}

void handleEvents(Loop& loop, World& world, int sw, int sh) {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
            ev.window.event == SDL_WINDOWEVENT_SHOWN)
          loop.repaint = true;
        break;
      case SDL_RENDER_TARGETS_RESET: loop.repaint = true; break;
      case SDL_RENDER_DEVICE_RESET:
        loop.painter->dropCaches();  // the textures went with the WebGL context
        loop.repaint = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        feedButton(world, ev.button, ev.type == SDL_MOUSEBUTTONDOWN, sw, sh);
        break;
      case SDL_MOUSEMOTION: world.moveTo(ev.motion.x, ev.motion.y); break;
      case SDL_KEYDOWN: world.keyPress(keyFor(ev.key.keysym)); break;
      default: break;
    }
  }
}

void tick(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (!loop.world) {
    if (!web::saveFolderReady()) return;  // the saved game is still being read back
    loop.world = loop.start();
    if (!loop.world || !open(loop)) {
      stop(loop, "failed");
      return;
    }
    loop.next = emscripten_get_now();
  }
  // The browser calls at its display's rate; the game moves at its own.
  const double now = emscripten_get_now();
  const double frameMs = 1000.0 / kFramesPerSecond;
  if (now + 1.0 < loop.next) return;
  loop.next += frameMs;
  if (now - loop.next > 4 * frameMs) loop.next = now + frameMs;  // back from the background: no racing

  World& world = *loop.world;
  const int sw = world.sceneWidth(), sh = world.sceneHeight();
  SDL_RenderSetLogicalSize(loop.renderer, sw, sh);
  handleEvents(loop, world, sw, sh);
  world.frame();
  if (world.ended()) {
    stop(loop, "ended");
    return;
  }
  if (world.sceneName() != loop.shownScene) {
    // The page knows the live scene (its body's data-scene), for its own use and for tests.
    loop.shownScene = world.sceneName();
    EM_ASM({ document.body.dataset.scene = UTF8ToString($0); }, loop.shownScene.c_str());
  }
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(loop.renderer, &ow, &oh);
  double scale = std::min(static_cast<double>(ow) / sw, static_cast<double>(oh) / sh);
  const double raster = std::max(1.0, std::min(3.0, std::ceil(scale * 2) / 2));
  if (raster != loop.painter->rasterScale()) loop.repaint = true;
  loop.painter->setRasterScale(raster);
  if (!loop.repaint && world.lastFrame() == loop.painted) return;
  SDL_SetRenderDrawColor(loop.renderer, 0, 0, 0, 255);
  SDL_RenderClear(loop.renderer);
  loop.painter->paint(world.lastFrame());
  SDL_RenderPresent(loop.renderer);
  loop.painted = world.lastFrame();
  loop.repaint = false;
}

}  // namespace

void runInBrowser(std::function<World*()> start, const std::string& fontDir) {
  auto* loop = new Loop;  // lives as long as the page
  loop->start = std::move(start);
  loop->fontDir = fontDir;
  emscripten_set_main_loop_arg(tick, loop, 0, false);  // 0: the browser's animation frames
}

}  // namespace korvane
