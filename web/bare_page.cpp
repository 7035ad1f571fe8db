// A bare SDL page for the browser test to set beside the game's: SDL and SDL_image only, in the
// game's own page. It paints the start screen's backdrop once, at the scene's size, and notes
// when that first frame was shown (Module.korvaneFirstFrame, milliseconds since the page began).
#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

namespace {

SDL_Renderer* renderer = nullptr;
SDL_Texture* backdrop = nullptr;
bool shown = false;

void tick() {
  if (shown) return;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  shown = true;
  EM_ASM({
    Module.korvaneFirstFrame = performance.now();
    document.body.dataset.scene = "bare";
  });
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 800, 600, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_RenderSetLogicalSize(renderer, 800, 600);
  SDL_Surface* s = IMG_Load("/backdrop.svg");
  if (!s) return 1;
  backdrop = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  emscripten_set_main_loop(tick, 0, false);
  return 0;
}
