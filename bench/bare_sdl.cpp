// Bare SDL programs doing the same work as the game, for the benchmark report to set beside the
// game's figures. No game code: SDL, SDL_image and SDL_ttf only.
//   bare_sdl idle BACKDROP.svg              a window: paint the backdrop once, then poll and sleep
//   bare_sdl startup BACKDROP.svg FONT OUT  the backdrop into pixels, one text, one PNG written
//   bare_sdl frame400 BACKDROP.svg SPRITE.svg FRAMES
//                                           milliseconds per frame of a backdrop and 400 sprites
//                                           on an 800 x 600 software renderer
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Texture* load(SDL_Renderer* r, const char* file) {
  SDL_Surface* s = IMG_Load(file);
  if (!s) {
    std::fprintf(stderr, "bare_sdl: %s: %s\n", file, IMG_GetError());
    std::exit(1);
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  return t;
}

int idle(const char* backdrop) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* back = load(r, backdrop);
  bool paint = true, running = true;
  while (running) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running = false;
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) paint = true;
    }
    if (paint) {
      SDL_RenderClear(r);
      SDL_RenderCopy(r, back, nullptr, nullptr);
      SDL_RenderPresent(r);
      paint = false;
    }
    SDL_Delay(33);
  }
  SDL_Quit();
  return 0;
}

int startup(const char* backdrop, const char* font, const char* out) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* back = load(r, backdrop);
  TTF_Font* f = TTF_OpenFont(font, 28);
  SDL_Surface* text = TTF_RenderUTF8_Blended(f, "Korvane", SDL_Color{43, 45, 66, 255});
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, text);
  SDL_Rect at{300, 40, text->w, text->h};
  SDL_RenderCopy(r, back, nullptr, nullptr);
  SDL_RenderCopy(r, t, nullptr, &at);
  SDL_RenderPresent(r);
  int rc = IMG_SavePNG(target, out);
  TTF_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}

int frame400(const char* backdrop, const char* sprite, int frames) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* back = load(r, backdrop);
  SDL_Texture* spr = load(r, sprite);
  SDL_SetTextureBlendMode(back, SDL_BLENDMODE_NONE);  // the backdrop covers the frame, as in the game
  SDL_SetTextureBlendMode(spr, SDL_BLENDMODE_BLEND);
  int sw = 0, sh = 0;
  SDL_QueryTexture(spr, nullptr, nullptr, &sw, &sh);
  Uint64 start = SDL_GetPerformanceCounter();
  for (int n = 0; n < frames; ++n) {
    SDL_RenderClear(r);
    SDL_RenderCopy(r, back, nullptr, nullptr);
    for (int i = 0; i < 400; ++i) {
      // The same places as the game's 400 actors, swaying by up to ten pixels.
      float sway = static_cast<float>((n % 40 < 20 ? n % 20 : 20 - n % 20) - 10) * 0.5f * (i % 2 ? 1.f : -1.f);
      SDL_FRect dst{20.f + static_cast<float>(i % 20) * 38.f + sway, 20.f + static_cast<float>(i / 20) * 28.f,
                    static_cast<float>(sw), static_cast<float>(sh)};
      SDL_RenderCopyF(r, spr, nullptr, &dst);
    }
    SDL_RenderPresent(r);
  }
  double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
              static_cast<double>(SDL_GetPerformanceFrequency()) / frames;
  std::printf("%.3f\n", ms);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "idle") == 0) return idle(argv[2]);
  if (argc >= 5 && std::strcmp(argv[1], "startup") == 0) return startup(argv[2], argv[3], argv[4]);
  if (argc >= 5 && std::strcmp(argv[1], "frame400") == 0) return frame400(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(stderr, "usage: bare_sdl idle SVG | startup SVG FONT OUT | frame400 SVG SPRITE FRAMES\n");
  return 2;
}
